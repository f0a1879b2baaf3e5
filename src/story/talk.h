/*
 * Describes a talk as plain data: lines with a speaker, a text and perhaps a voice, plus a set of
 * constant speakers to build them from. Equality between speakers decides where say() begins a new
 * speaker entry.
 */
#pragma once

#include <string>
#include <vector>

struct Speaker {
    // Views own nothing, so the characters must outlive the speaker. The literals below last as
    // long as the program.
    std::string_view portrait, name;

    // Compares both fields by content: lin and linCalm share a name and still differ, so say()
    // switches the portrait between them.
    bool operator==(const Speaker&) const = default;
};

struct TalkLine {
    Speaker speaker;
    std::string text;
    std::string voice = {};
};

using Talk = std::vector<TalkLine>;

/// Hands the talk to the HUD, which sends `finishEvent` once its last line has been tapped away.
void say(const Talk& talk, std::string_view finishEvent = {});

namespace cast {

inline constexpr Speaker narrator{"", ""};
inline constexpr Speaker lin{"npc_hro_zcbb", "林守一"};
inline constexpr Speaker linCalm{"npc_hro_zc", "林守一"};
inline constexpr Speaker linStartled{"npc_hro_jh", "林守一"};
inline constexpr Speaker linAngry{"npc_hro_sq", "林守一"};
inline constexpr Speaker linResolute{"npc_hro_ystmj", "林守一"};
// Has lin's name but an empty portrait, which makes it a speaker of its own.
inline constexpr Speaker linUnseen{"", "林守一"};
inline constexpr Speaker xu{"npc_kue_zc", "许念秋"};
inline constexpr Speaker xuAngry{"npc_kue_sq", "许念秋"};
inline constexpr Speaker xuCold{"npc_kue_lgsq", "许念秋"};
inline constexpr Speaker xuSorrowful{"npc_kue_bs", "许念秋"};
inline constexpr Speaker xuUnseen{"", "许念秋"};
inline constexpr Speaker strangeVoice{"npc_vom_zchei", "神秘声音"};
inline constexpr Speaker maAfraid{"npc_vom_hp", "马德贵"};
inline constexpr Speaker maTerrified{"npc_vom_jk", "马德贵"};
inline constexpr Speaker taoist{"npc_xdr_tx", "老道士"};
inline constexpr Speaker taoistTerrified{"npc_xdr_jk", "老道士"};
inline constexpr Speaker auntie{"npc_dm_zc", "好心大妈"};
inline constexpr Speaker oldMan{"npc_gltzdy_zc", "老大爷"};
inline constexpr Speaker mother{"npc_kuem_zc", "许母"};
inline constexpr Speaker father{"npc_kuef_zc", "许父"};

}  // namespace cast
