/*
 * Drives the HUD as a player would and checks what is shown, heard and stored. Most tests resume a
 * small Progress built by quietRoom, act by taps, presses and waits, and read the result from the
 * objects on screen, the state keys or the sounds taken since the last look. Those about starting
 * and erasing write the save files first and launch on them. Many checks rest on sums of the
 * seconds waited, so the steps of a test depend on their order.
 */
#include "interface/hints.h"
#include "interface/hud/main_ui.h"
#include "interface/inventory.h"
#include "shell/audio_manager.h"
#include "shell/scene_change.h"
#include "story/talk.h"
#include "support/play.h"

namespace {

/// The dream room with its tutorial behind it: a scene that leaves the HUD alone.
Progress quietRoom(std::vector<HeldTool> tools = {}, std::vector<std::pair<SaveKey, int>> keys = {}) {
    keys.insert(keys.end(), {{Key::Scene01OpenTalkFinishCondition, 1}, {Key::GuideTipsClickCondition, 1}});
    return {"Scene01", keys, tools};
}

}  // namespace

TEST_F(Play, ATalkIsTypedFinishedByATapAndThenMovedOn) {
    Game& game = resume(quietRoom());
    int finished = 0;
    Subscriptions listening;
    listening.add(Event::TestSetting, this, [&] { ++finished; });
    game.takeSounds();
    // The second talk is asked for while the first is on screen and has to queue behind it. The
    // event belongs to the first talk, so it is counted once, after both of its lines are read.
    say({{cast::lin, "一二三四五六七八", "hro1"}, {cast::auntie, "九"}}, Event::TestSetting);
    say({{cast::narrator, "十", "woman1"}});

    // At 0.07 s a character, 0.25 s shows three: the third is due at 0.21 s and the fourth at 0.28
    // s.
    game.wait(0.25);
    EXPECT_EQ(game.find("MainUI/n6/n2").text(), "一二三");
    EXPECT_FALSE(game.reachable("MainUI/n3/n4"));
    // A tap during typing completes the line. The next one moves on only after a short pause, so a
    // double tap does not skip what was just completed.
    game.tap("MainUI/n8");
    game.tap("MainUI/n8");
    EXPECT_EQ(game.find("MainUI/n6/n2").text(), "一二三四五六七八") << "the second tap came too soon";
    game.wait(0.25);
    game.tap("MainUI/n8");
    EXPECT_EQ(game.talk()->portrait, "npc_dm_zc");
    EXPECT_THAT(game.takeSounds(), ElementsAre("hro1"));
    EXPECT_EQ(finished, 0);

    EXPECT_THAT(game.readTalk(), ElementsAre("九", "十"));
    EXPECT_THAT(game.takeSounds(), ElementsAre("woman1"));
    EXPECT_EQ(finished, 1);
}

TEST_F(Play, ALineIsTypedWithEveryCharacterWhereItStandsOnceTheLineIsWhole) {
    Game& game = resume(quietRoom());
    // Twenty characters fill the box's first line, and the comma after them may not begin the next one.
    const std::string line = "山路上一盏灯也没有，只能摸黑往前走到村口，再看看。";
    say({{cast::lin, line}});
    // The 25 characters need 1.75 s, so 2.5 s of frames ends well after the last one, and the
    // final frame can serve as the measure for the earlier ones.
    const auto typing = game.watchText("MainUI/n6/n2", 2.5);
    const std::vector<ui::Glyph>& whole = typing.back();
    ASSERT_EQ(whole.size(), ui::characterCount(line));
    ASSERT_EQ(whole[20].code, U'，');
    ASSERT_EQ(whole[19].at.x, whole[0].at.x) << "the comma takes the character before it to the second line";

    EXPECT_TRUE(typing.front().empty());
    const auto typed = std::ranges::find(typing, whole.size(), &std::vector<ui::Glyph>::size);
    EXPECT_NEAR((typed - typing.begin()) / 60.0, whole.size() * 0.07, 1 / 60.0) << "a character every 0.07 s";
    EXPECT_TRUE(lettersStayPut(typing));
}

TEST_F(Play, TheToolBarScrollsSelectsAndUsesUp) {
    std::vector<HeldTool> tools(8, tool::Pliers);
    tools.push_back({tool::Hammer, 2});
    Game& game = resume(quietRoom(tools));
    game.tap("tool:106");
    EXPECT_EQ(game.selectedTool(), tool::Hammer);
    EXPECT_TRUE(game.reachable("MainUI/n4/n5/n0"));
    game.tap("tool:106");
    EXPECT_EQ(game.selectedTool(), tool::None);
    game.press("tool:100", 2);
    EXPECT_EQ(game.selectedTool(), tool::Pliers);

    ToolUse::UseToolTimes(tool::Saw);
    EXPECT_EQ(game.selectedTool(), tool::Pliers);
    ToolUse::UseToolTimes(tool::Hammer);
    EXPECT_TRUE(inInventory(tool::Hammer));
    ToolUse::UseToolTimes(tool::Hammer);
    EXPECT_EQ(game.find("MainUI/n4/n2").children().size(), 8u);
}

TEST_F(Play, TheToolBarsArrowsTurnAPageOfSlotsAndGreyOutAtTheEnds) {
    constexpr const char *kBack = "MainUI/n4/n1", *kOn = "MainUI/n4/n3";
    // Each arrow takes the whole strip beside the slots: these are its far corners, away from its picture.
    constexpr Vec2 kBackCorner{3, 1281}, kOnCorner{747, 1177};
    // Taps in turn on the arrows, and the first slot that shows whole after each.
    const std::tuple<int, std::vector<Vec2>, std::vector<int>> cases[]{
        {3, {}, {}},
        {7, {kOnCorner, kBackCorner}, {1, 0}},
        {15, {kOnCorner, kOnCorner, kBackCorner, kBackCorner}, {6, 9, 6, 0}},
    };
    // Pages begin at every sixth slot, and the last one stops at held - 6. Fifteen tools go from
    // slot 0 to 6 and then to 9, and back from 9 to 6 rather than to 3. Seven tools can move by
    // one slot only, and three fit without scrolling, so neither arrow lights.
    for (const auto& [held, taps, firstSlots] : cases) {
        SCOPED_TRACE(testing::Message() << held << " tools");
        Game& game = resume(quietRoom(std::vector<HeldTool>(held, tool::Pliers)));
        const ui::Object list = game.find("MainUI/n4/n2");
        const auto lit = [&] {
            std::vector<bool> arrows;
            for (const char* arrow : {kBack, kOn})
                arrows.push_back(game.reachable(arrow) && game.find(arrow).page() == 0);
            return arrows;
        };
        EXPECT_EQ(lit(), (std::vector{false, held > 6}));
        for (size_t i = 0; i < taps.size(); ++i) {
            game.tap(taps[i]);
            game.settle();
            EXPECT_EQ(list.value() / 112, firstSlots[i]) << "after tap " << i;
            const bool atStart = firstSlots[i] == 0, atEnd = firstSlots[i] == held - 6;
            EXPECT_EQ(lit(), (std::vector{!atStart, !atEnd})) << "after tap " << i;
        }
        if (held > 6) {
            // The taps of each case end back at slot 0. Seven tools leave 112 to scroll, so a drag
            // of 60 stops between the ends even there.
            game.drag("MainUI/n4/n2", {-60, 0});
            EXPECT_EQ(lit(), (std::vector{true, true})) << "a drag into the middle lights both";
        }
    }
}

TEST_F(Play, AToolsClueCostsAWatchedAdAndStaysUnlocked) {
    Game& game = resume(quietRoom({tool::Hammer}));
    game.press({"tool:106", "MainUI/n4/n5/n0"});
    game.setAdAnswer("0");
    game.press("CheckToolView/n3");
    EXPECT_EQ(game.find("CheckToolView").page(), 0);
    game.setAdAnswer("1");
    game.press({"CheckToolView/n3", "CheckToolView/n2", "MainUI/n4/n5/n0"});
    EXPECT_EQ(game.find("CheckToolView").page(), 1);
    EXPECT_TRUE(inventory()[0].watchad);
}

TEST_F(Play, TheThirtySixthWrongTapCostsAHitPointAndThenSparesThePlayer) {
    Game& game = resume(quietRoom({}, {{Key::PlayerHp, 2}}));
    const auto tapWrongly = [&](int times) {
        while (times-- > 0) hud::wrongTap();
        game.settle();
        return game.state(Key::PlayerHp);
    };
    // Thirty taps and then thirty-five make 65, enough to cost a hit point had the forgiving not
    // started the count again. The one tap after them is the thirty-sixth.
    tapWrongly(30);
    hud::forgiveWrongTaps();
    EXPECT_EQ(tapWrongly(35), 2);
    EXPECT_EQ(tapWrongly(1), 1);
    EXPECT_THAT(game.takeSounds(), Contains("shock"));
    // A lost hit point is followed by about 300 s in which wrong taps are free: 36 of them cost
    // nothing after 295 s, and 36 more cost the last point 5 s later.
    game.wait(295);
    EXPECT_EQ(tapWrongly(36), 1);
    game.wait(5);
    EXPECT_EQ(tapWrongly(36), 0);

    // Asks for the pop-up again although the last hit point has just gone; a single press must
    // still be enough to get back to the scene.
    EventUtil::SendMessage(Event::MenuUIHPShow);
    game.press("HpEmptyWatchAd/n1");
    EXPECT_EQ(game.find("MainUI/n3").page(), 4);
    EXPECT_TRUE(game.reachable("Scene01/n17")) << "no second pop-up is left";
}

TEST_F(Play, HintsAreCoveredUntilPaidForAndDoneOnesCanBePagedThrough) {
    Game& game = resume(quietRoom());
    // Hints may be done out of order and more than once. The view pages back through them in the
    // order they were done, without the repeat: from pending hint 3 over 1 and 0 to 2, which is
    // why three steps end on tips3, the picture of hint 2.
    for (int id : {2, 0, 0, 1}) TipsFinish::removenowfinishtips(id);
    const auto shown = [&] {
        return game.find("TipsView/n6").url() + (game.find("TipsView").page() ? " open" : " covered");
    };
    game.wait(8);
    EXPECT_TRUE(game.find("MainUI/n3/n5/n1").visible()) << "the button blinks for an idle player";
    game.press("MainUI/n3/n5");
    EXPECT_EQ(shown(), "ui://Tips-Xiansuo/tips4 covered");
    game.press("TipsView/n9", 3);
    EXPECT_EQ(shown(), "ui://Tips-Xiansuo/tips3 open");
    EXPECT_FALSE(game.reachable("TipsView/n9"));
    // Three steps forward return to hint 3. Paying for it lasts beyond closing the view but covers
    // that hint alone: hint 4, offered next, is covered again.
    game.press("TipsView/n10", 3);
    game.press({"TipsView/n8", "TipsView/n2", "MainUI/n3/n5"});
    EXPECT_EQ(shown(), "ui://Tips-Xiansuo/tips4 open");

    TipsFinish::removenowfinishtips(3);
    game.press({"TipsView/n2", "MainUI/n3/n5"});
    EXPECT_EQ(shown(), "ui://Tips-Xiansuo/tips5 covered");
    for (int id = 0; id < kHintCount; ++id) TipsFinish::removenowfinishtips(id);
    game.press({"TipsView/n2", "MainUI/n3/n5"});
    EXPECT_EQ(game.find("TipsView/n14").text(), "当前已无更多提示");
    EXPECT_FALSE(game.reachable("TipsView/n8"));
}

TEST_F(Play, ABannerIgnoresItsOwnRepeatUntilItBeginsToFade) {
    Game& game = resume(quietRoom());
    hud::banner("甲");
    game.wait(1);
    // This repeat is ignored, so the fade is timed from the first call: 3.6 s after it the text is
    // already fading. Had the repeat started the banner afresh, only 2.6 s would have passed. The
    // third call comes during the fade and does start it again, at half opacity.
    hud::banner("甲");
    game.wait(2.6);
    EXPECT_LT(game.find("MainUI/n7/n1").alpha(), 1);
    hud::banner("甲");
    EXPECT_EQ(game.find("MainUI/n7/n1").alpha(), 0.5f);
    game.wait(4.6);
    EXPECT_EQ(game.banner(), "");
}

TEST_F(Play, APendingChapterCardOutlastsADeclinedAdAndARestart) {
    // This first start only puts the pending card into the save; the card under test is the one
    // that the restart brings back.
    resume(quietRoom({}, {{Key::SectionEndValue, 1}}));
    Game& game = restart();
    game.setAdAnswer("0");
    game.press("SectionEnd/n4");
    EXPECT_EQ(game.find("SectionEnd/n5").url(), "ui://Start&End/js_01");
    game.setAdAnswer("1");
    game.press("SectionEnd/n4");
    EXPECT_THAT(game.views(), ElementsAre("MainUI", "Scene01"));
    EXPECT_EQ(game.state(Key::SectionEndValue), 0);
}

TEST_F(Play, APendingChapterCardShowsThoughTheSavedSceneCannotBeRead) {
    saves.write("prefs.json", R"({"NowOpenScene":12,"SectionEndValue":1,"Scene12SealExistCondition":2})");
    Game& game = restart();
    EXPECT_THAT(game.views(), ElementsAre("MainUI", "Scene21", "SectionEnd"));
}

TEST_F(Play, ErasingKeepsOnlyTheVolumes) {
    saves.write("prefs.json", R"({"SettingVolume":"[0.4,1.0]","NowOpenScene":"Scene12"})");
    saves.write("prefs.previous.json", R"({"NowOpenScene":"Scene11"})");
    Game& game = launch();
    game.tap("StateView/n1");
    game.reachTitle();
    game.press({"StartView/n7", "StartView/Start_Component_Remind/n2", "StartView/n4", "ClearSave/n3"});
    EXPECT_EQ(game.saved("NowOpenScene"), "Scene12");
    // The previous copy has to be wiped along with the main file, or Scene11 would still be on
    // disk after the erasing.
    game.press({"StartView/n4", "ClearSave/n2"});
    EXPECT_EQ(saves.read("prefs.json"), R"({"SettingVolume":"[0.4,1.0]"})");
    EXPECT_EQ(saves.read("prefs.previous.json"), saves.read("prefs.json"));
    EXPECT_THAT(game.views(), ElementsAre("StartView"));
}

TEST_F(Play, CloseUpsCloseFromTheTopAndTakeTheirOwnSoundAlong) {
    Game& game = resume(quietRoom());
    int emptied = 0, unlocked = 0;
    Subscriptions listening;
    listening.add(Event::Scene01BackBtnDreamPrefabOrderChange, this, [&] { ++emptied; });
    listening.add(Event::Scene45FirstColumnUnlock, this, [&] {
        ++unlocked;
        EXPECT_FALSE(game.touchOn()) << "what the unlock starts is still under the close's hold";
    });
    const auto openBoth = [&] {
        for (const auto& [package, window] : {std::pair{"changjing1-4", "CJ1-4_Component_2031_lv02"},
                                              std::pair{"changjing2-3", "CJ2-3_Component_2062_lv02"}}) {
            ui::loadPackage(std::string("lumo/") + package);
            PartWindow::OpenPartWindow(package, window, viewOf("Scene01"));
        }
        game.settle();
        EXPECT_EQ(game.find("MainUI/n3").page("c2"), 1);
    };
    const auto loopPlays = [] {
        return engine::find("AudioManager/Soundloop")->behaviour<audio::Source>()->isPlaying();
    };

    openBoth();
    sound().playloopeffect(Clip::tvloopeffect);
    game.takeSounds();
    // Going back closes the window opened last, the one from 2-3. The loop belongs to the 1-4
    // window beneath, so it must keep playing until that one closes too.
    game.back();
    EXPECT_THAT(game.closeUps(), ElementsAre("CJ1-4_Component_2031_lv02"));
    EXPECT_EQ(game.find("MainUI/n3").page("c2"), 1);
    EXPECT_THAT(game.takeSounds(), Contains("ingame1")) << "the cemetery's music gives way to the game's";
    EXPECT_TRUE(loopPlays());
    // A second hold on touch, taken before the close: the fade may release its own hold only, and
    // touch returns once setPiece is reset.
    std::optional<TouchHold> setPiece = holdTouch();
    hud::closeCloseUp();
    game.wait(0.4);
    EXPECT_THAT(game.closeUps(), IsEmpty());
    EXPECT_FALSE(loopPlays()) << "the television goes quiet with its close-up";
    EXPECT_FALSE(game.touchOn()) << "the end of the fade leaves a set piece's hold";
    EXPECT_EQ(game.find("MainUI/n3").page("c2"), 0);
    EXPECT_EQ(emptied, 1);

    setPiece.reset();
    openBoth();
    // One message closes both windows, but one after the other: after 0.4 s one is left, and the
    // unlock is announced only when the second has gone.
    EventUtil::SendMessage(Event::PartWindowNoticeMenuCloseIt, std::string("Scene45OneCloumn"));
    game.wait(0.4);
    EXPECT_EQ(game.closeUps().size(), 1u);
    EXPECT_EQ(unlocked, 0);
    game.wait(0.4);
    EXPECT_THAT(game.closeUps(), IsEmpty());
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(game.touchOn());

    hud::closeCloseUp();
    EXPECT_TRUE(game.touchOn()) << "with nothing to close, touch is left alone";
    EXPECT_EQ(emptied, 3);
}

TEST_F(Play, EachScreenBeforeTheGameMovesOnOnceAndTheSettingsShowTheSavedVolumes) {
    saves.write("prefs.json", R"({"SettingVolume":"[0.4,1.0]"})");
    Game& game = launch();
    const auto made = [](const std::string& item) {
        return std::ranges::count(ui::root().children(), item, &ui::Object::item);
    };
    game.tap("StateView/n1");
    game.tap("StateView/n1");
    // Both taps fall on the first screen, and the second must not make another loading view. The
    // waits add up to 3.45 s by the time the title menu is expected.
    game.wait(0.75);
    EXPECT_EQ(made("Load_Component_window"), 1);
    EXPECT_EQ(game.find("LoadingView/n2").value(), 0) << "the bar waits for its view to be in place";
    game.wait(0.8);
    EXPECT_GT(game.find("LoadingView/n2").value(), 20);
    EXPECT_LT(game.find("LoadingView/n2").value(), 80);
    game.wait(1.9);
    EXPECT_THAT(game.views(), ElementsAre("StartView"));

    game.press("StartView/n8");
    EXPECT_EQ(game.find("SettingView/n5").value(), 40);
    EXPECT_EQ(game.find("SettingView/n6").value(), 100);
    // Far more than the width of the screen, so the grip stops at its left end: the first volume
    // becomes 0.0 and the second keeps its 1.0.
    game.drag("SettingView/n5/grip", {-2000, 0});
    EXPECT_EQ(game.saved("SettingVolume"), "[0.0,1.0]");
    game.press("SettingView/n2");

    game.press("StartView/n6");
    EXPECT_THAT(game.views(), ElementsAre("MainUI", "Scene01"));
}
