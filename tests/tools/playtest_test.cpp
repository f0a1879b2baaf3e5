/*
 * Sends text commands to a running game and compares the answers, including refusals for targets
 * that are hidden, absent, covered or locked. The commands form one session, so their order
 * matters: n8 opens the settings, which cover n6 until SettingView/n2 is tapped.
 */
#include "playtest/protocol.h"
#include "support/play.h"

TEST_F(Play, PlaytestAnswersEachCommandAndRefusesWhatNoFingerCouldDo) {
    Game& game = launch();
    const std::pair<const char*, const char*> script[]{
        {"tap StateView/n1", R"({"ok":true})"},
        {"wait 3.4", R"({"ok":true})"},
        {"state",
         R"("views":["StartView"],"closeups":[],"touch":true,"talk":null,"banner":"","tool":0,"sounds":["bgm"])"},
        {"tap StartView/n5", R"({"ok":false,"error":"StartView/n5 is hidden"})"},
        {"tap StartView/n99", "has no child n99"},
        {"tap StartView/n8", R"({"ok":true})"},
        {"tap StartView/n6", "is covered by Site_Component_window"},
        {"get StartView/n6", R"("visible":true,"reachable":false)"},
        {"drag SettingView/n5/grip -2000 0", R"({"ok":true})"},
        {"saved SettingVolume", R"({"ok":true,"value":"[0.0,1.0]"})"},
        {"saved Nothing", R"({"ok":true,"value":null})"},
        {"tap SettingView/n2", R"({"ok":true})"},
        {"tap StartView/n6", R"({"ok":true})"},
        {"tap Scene01/n17", "touch is off"},
        {"dance", R"({"ok":false,"error":"unknown command dance"})"},
    };
    for (const auto& [command, expected] : script)
        ASSERT_THAT(playtest::answer(game, command), HasSubstr(expected)) << command;
}
