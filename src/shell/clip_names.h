/*
 * These constants tie the names used in code to the clip names that AudioManager joins to a
 * folder. The value must match the audio asset, while the constant's own name matters only to the
 * code that uses it. Views of string literals stay valid for the whole run, so handlers may keep
 * them.
 */
#pragma once

#include <string_view>

/// The clips that scenes ask for by name.
namespace AudioPathName {

// Constant and clip can differ: passed to playeffect(), this one loads
// "Audio/Effect/dieselenginepower".
inline constexpr std::string_view dieselengineeffect = "dieselenginepower";
inline constexpr std::string_view movestoneeffect = "movestone";
inline constexpr std::string_view lighterfireeffect = "lighterfire";
inline constexpr std::string_view yanmoeffect = "yanmo";
inline constexpr std::string_view shovelsoileffect = "shovelsoil";
inline constexpr std::string_view cutsackeffcet = "cutsack";
inline constexpr std::string_view chiselstoneeffect = "chiselstone";
// The value does not make a clip repeat; the method does. playloopeffect() uses the loop source,
// whereas playeffect() plays one shot.
inline constexpr std::string_view busloopeffect = "bus";
inline constexpr std::string_view windeffect = "wind";
inline constexpr std::string_view openboxeffect = "openbox";
inline constexpr std::string_view gettooleffect = "gettool";
inline constexpr std::string_view tvloopeffect = "tv";
inline constexpr std::string_view shockeffect = "shock";
inline constexpr std::string_view zhenfabrokeneffect = "zhenfabroken";
inline constexpr std::string_view birdeffect = "bird";
// Music names belong with playbgm() or changeSceneBgm(), which look in "Audio/BGM/". Given to
// playeffect(), the same name would be sought in "Audio/Effect/".
inline constexpr std::string_view hallbgm = "hallbgm";
inline constexpr std::string_view cemeterybgm = "cemeterybgm";
inline constexpr std::string_view endbgm = "endbgm";
inline constexpr std::string_view composeeffect = "compose";
// buttonClick() plays this one, so a new value changes the sound of each button that calls it.
inline constexpr std::string_view buttonclickeffect = "buttonclick";
inline constexpr std::string_view marketloopeffect = "market";
inline constexpr std::string_view movegrasseffect = "movegrass";
inline constexpr std::string_view scene33boardeffect = "scene33board";
inline constexpr std::string_view unlockwelleffect = "unlockwell";
inline constexpr std::string_view scene34futoueffect = "scene34futou";
inline constexpr std::string_view scissorseffect = "scissors";
inline constexpr std::string_view scene35unlockeffect = "scene35unlock";
inline constexpr std::string_view scene43gamebtn = "scene43gamebtn";
inline constexpr std::string_view pushwalleffect = "pushwall";
inline constexpr std::string_view lightballeffect = "lightball";
inline constexpr std::string_view scene45boardgameeffect = "scene45boardgame";
inline constexpr std::string_view scene45toothgameeffect = "scene45toothgame";
inline constexpr std::string_view addwatereffect = "addwater";
inline constexpr std::string_view mofazheneffect = "mofazhen";

}  // namespace AudioPathName

namespace Clip = AudioPathName;
