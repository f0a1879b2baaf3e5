/*
 * Code picks a UI package by constant, and the value is the package's real name, so renaming a
 * package means changing its value here. The constants are plain C strings that turn into
 * std::string where a function such as cover() takes one. Comparing two of them with == would
 * compare addresses, not text.
 */
#pragma once

/// The UI packages, each loaded from "lumo/" and its name.
namespace LumoPkgName {

// The smoke, the dark transition and the note sheet in set_pieces.cpp come from this package.
inline constexpr const char* ShareResourcePkgname = "Assembly";
inline constexpr const char* ClearSavePkgname = "Delete";
inline constexpr const char* LoadingPkgname = "Loading";
inline constexpr const char* MainUIPkgname = "Main";
inline constexpr const char* SettingPkgname = "Site";
inline constexpr const char* StartPkgname = "Start";
inline constexpr const char* SectionEndname = "Start&End";
inline constexpr const char* StatePkgname = "Statement";
inline constexpr const char* ToolCheckPkgname = "Tips-Daoju";
inline constexpr const char* TipsPkgname = "Tips-Xiansuo";
// Scene names follow their digits, as 01 gives "0-1" and 45 gives "4-5".
inline constexpr const char* Scene01Pkgname = "changjing0-1";
// This scene breaks that pattern with two packages, so a name should be taken from the constant
// and not built from the scene's number.
inline constexpr const char* Scene02_1Pkgname = "changjing0-2cg01";
inline constexpr const char* Scene02_2Pkgname = "changjing0-2cg02";
inline constexpr const char* Scene10Pkgname = "changjing1-0";
inline constexpr const char* Scene11Pkgname = "changjing1-1";
inline constexpr const char* Scene12Pkgname = "changjing1-2";
inline constexpr const char* Scene13Pkgname = "changjing1-3";
inline constexpr const char* Scene14Pkgname = "changjing1-4";
inline constexpr const char* Scene15Pkgname = "changjing1-5";
inline constexpr const char* Scene21Pkgname = "changjing2-1";
inline constexpr const char* Scene22Pkgname = "changjing2-2";
inline constexpr const char* Scene23Pkgname = "changjing2-3";
inline constexpr const char* Scene24Pkgname = "changjing2-4";
inline constexpr const char* Scene25Pkgname = "changjing2-5";
inline constexpr const char* Scene31Pkgname = "changjing3-1";
inline constexpr const char* Scene32Pkgname = "changjing3-2";
inline constexpr const char* Scene33Pkgname = "changjing3-3";
inline constexpr const char* Scene34Pkgname = "changjing3-4";
inline constexpr const char* Scene35Pkgname = "changjing3-5";
inline constexpr const char* Scene41Pkgname = "changjing4-1";
inline constexpr const char* Scene42Pkgname = "changjing4-2";
inline constexpr const char* Scene43Pkgname = "changjing4-3";
inline constexpr const char* Scene44Pkgname = "changjing4-4";
inline constexpr const char* Scene45Pkgname = "changjing4-5";
inline constexpr const char* Scene52Pkgname = "changjing5-2";

}  // namespace LumoPkgName

namespace Package = LumoPkgName;
