/*
 * Checks the shell around the scenes: event delivery, view registration and set-up, stored values,
 * music, volume, camera and hint texts. The first two tests work on a bus or a world of their own;
 * the others use the Play fixture and call launch() first, which starts a game on the test's own
 * folder. They then let time pass with game.wait and compare what was saved, logged or played.
 * takeLog and takeSounds hand over what has gathered since the last call, so an early call also
 * clears the slate.
 */
#include "app/boot.h"
#include "shell/audio_manager.h"
#include "shell/camera_control.h"
#include "shell/texts.h"
#include "shell/views.h"
#include "support/play.h"

namespace {

struct Ear {
    std::string heard;
    void first() { heard += "1"; }
    void second() { heard += "2"; }
};

// Outlives the views that write to it, so the test has to empty it before each round.
std::vector<std::string> steps;

struct Probe : BaseUI {
    Probe() : BaseUI("Assembly", "Component_CKDJ", kTop) {}
    void ClassAwake() override {
        talkneedwait = true;
        listen(Event::TestSetting, [] { steps.push_back("event"); });
    }
    void ConfigUI() override { steps.push_back(data.has_value() ? "config with data" : "config"); }
    void SceneTalkPlay() override { steps.push_back("talk"); }
};

}  // namespace

TEST(Events, DeliverInOrderToThoseWhoListenedWhenTheSendBegan) {
    EventSender<int, int> bus;
    Ear ear;
    bus.AddListener(7, {&ear, &Ear::first});
    // Removes a listener in the middle of a send. The first send of 7 still gives "121", since
    // both entries of `first` were listening when it began; the second gives only "2", since one
    // removal drops both.
    bus.AddListener(7, {&bus, [&] { bus.RemoveListener(7, {&ear, &Ear::first}); }});
    bus.AddListener(7, {&ear, &Ear::second});
    bus.AddListener(7, {&ear, &Ear::first});
    bus.SendMessage(7, 0);
    bus.SendMessage(8, 0);
    bus.SendMessage(7, 0);
    EXPECT_EQ(ear.heard, "1212");
}

TEST(Views, AreEachRegisteredOnceByTheirClassNames) {
    engine::World world(1, [] { return 0; });
    // A name given twice would let one view stand in for another: start-up refuses it.
    ASSERT_NO_THROW(registerClasses());
    std::vector<std::string> names{"StateView",          "LoadingView", "StartView", "MainUI",
                                   "SettingView",        "ClearSave",   "TipsView",  "CheckToolView",
                                   "HpEmptyWatchAd",     "SectionEnd",  "GameOver",  "Scene01",
                                   "Scene02Car",         "Scene02Town", "Scene51",   "SectionTransition",
                                   "Section2Transition", "Section2End"};
    // Chapter 1 counts from scene 0 and the others from 1: Scene10 to Scene15, then Scene21 to
    // Scene25, and so on up to Scene45.
    for (const int chapter : {1, 2, 3, 4})
        for (int scene = chapter == 1 ? 0 : 1; scene <= 5; ++scene)
            names.push_back("Scene" + std::to_string(chapter * 10 + scene));
    for (const std::string& name : names) EXPECT_TRUE(world.knowsClass(name)) << name;
    EXPECT_THROW(world.registerClass("Scene15", [] { return nullptr; }), std::logic_error);
}

TEST_F(Play, ViewsAreSetUpInOrderAndStopWhenClosed) {
    Game& game = launch();
    engine::World::current().registerClass("Probe", [] { return std::make_unique<Probe>(); });
    steps.clear();
    views().openUI("Probe", 3);
    game.wait(0.75);
    // The talk follows ConfigUI after a delay: it has not come at 0.75 s, but has by 0.85 s.
    EXPECT_THAT(steps, ElementsAre("config with data"));
    game.wait(0.1);
    views().closeUI("Probe");
    views().closeUI("Probe");
    EXPECT_EQ(views().getUI("Probe"), nullptr);
    // The closed view is no longer found, yet a message sent at once still reaches its listener.
    // The next round waits a second after closing, and by then the listener is gone.
    EventUtil::SendMessage(Event::TestSetting);
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("config with data", "talk", "event"));

    views().openUI("Probe");
    // 47 frames, about 0.78 s, end just before the talk is due, so closing has to cancel it.
    game.wait(47 / 60.0);
    views().closeUI("Probe");
    game.wait(1);
    EXPECT_THAT(steps, ElementsAre("config"));
    EXPECT_FALSE(EventUtil::HasListener(Event::TestSetting));
    // A closed view gives null, but a name that was never opened throws.
    EXPECT_THROW(views().getUI("NeverOpened"), std::logic_error);
}

TEST_F(Play, SavesKeepTheirStoredFormsAndSurviveBadValues) {
    Game& game = launch();
    LocalSave::SaveData(Key::ToolDataList, std::vector<Tooldata>{{100, "钳", "c", "i", 1, false}});
    LocalSave::SaveData(Key::TipsAlreadyFinish, std::vector{3, 11});
    save(Key::Scene41WallBoxCoinCondition, 2);
    EXPECT_EQ(game.saved("ToolDataList"),
              R"([{"id":100,"name":"钳","clue":"c","introduce":"i","times":1,"watchad":false}])");
    EXPECT_EQ(game.saved("TipsAlreadyFinish"), "[3,11]");
    // The stored name has a small b in "Wallbox", unlike its constant. Changing it would lose the
    // value in existing saves.
    EXPECT_EQ(game.saved("Scene41WallboxCoinCondition"), 2);

    game.takeLog();
    EXPECT_EQ(LocalSave::LoadData<int>(Key::PlayerHp), 0);
    // "[3,11]" is valid JSON of the wrong shape. Read as a list of tools, each element is dropped
    // with a log line of its own; read as a TipsModel, the whole value gives way to an empty one.
    EXPECT_THAT(LocalSave::LoadData<std::vector<Tooldata>>(Key::TipsAlreadyFinish), IsEmpty());
    EXPECT_THAT(LocalSave::LoadData<TipsModel>(Key::TipsAlreadyFinish).alltipsnumberlist, IsEmpty());
    EXPECT_THAT(game.takeLog(), ElementsAre("Use default data: PlayerHp",
                                            HasSubstr("TipsAlreadyFinish: the record 3 is left out"),
                                            HasSubstr("TipsAlreadyFinish: the record 11 is left out"),
                                            HasSubstr("读取配置错误, key = TipsAlreadyFinish, ")));
}

TEST_F(Play, ConditionQueriesMapEachStoredState) {
    Game& game = launch();
    using C = ControlItemCon;
    const struct {
        Condition (*query)(SaveKey);
        int firstSaved;
        std::vector<Condition> forStored0To4;
    } cases[]{
        {C::ControlvisibleTwoTypeShow, 0, {{false, 0}, {true, 1}, {false, 0}, {false, 0}, {false, 0}}},
        {C::ControlvisibleTwoTypeHide, 1, {{true, 1}, {true, 1}, {false, 2}, {true, 1}, {true, 1}}},
        {C::ControlvisibleThreeType, 0, {{false, 0}, {true, 1}, {false, 2}, {false, 0}, {false, 0}}},
        {C::ControlvisibleVariedType, 0, {{false, 0}, {true, 1}, {false, 2}, {true, 3}, {false, 4}}},
    };
    constexpr SaveKey key = Key::Scene01BoxCondition;
    for (const auto& [query, firstSaved, expected] : cases) {
        // The row before left 4 under this key. With nothing stored, a query saves its first state
        // and answers for it: ControlvisibleTwoTypeHide saves 1 and gives {true, 1}.
        LocalSave::ClearAllData();
        EXPECT_EQ(query(key), expected[firstSaved]);
        EXPECT_EQ(game.saved(key.name), firstSaved);
        for (int stored = 0; stored <= 4; ++stored) {
            save(key, stored);
            EXPECT_EQ(query(key), expected[stored]);
        }
    }
}

TEST_F(Play, TheTwoPiecesOfMusicTakeTurnsUnlessPausedOrStopped) {
    Game& game = launch();
    const double first = engine::Resources::current().secondsOf("Audio/BGM/ingame1.ogg");
    sound().startplaybgmgroup();
    sound().playbgm("bgm");
    sound().pauseorresumebgm(true);
    // Longer than the piece itself. Paused time must not count, so `first` - 1 seconds after
    // resuming, ingame1 is still the only piece played.
    game.wait(first + 5);
    sound().pauseorresumebgm(false);
    game.wait(first - 1);
    EXPECT_THAT(game.takeSounds(), ElementsAre("ingame1"));
    game.wait(2);
    // By now ingame2 has taken over. Stopping just the piece passes the turn to ingame1; stopping
    // the loop as well means that no other piece follows.
    sound().stopbgm();
    game.wait(0.5);
    sound().stopbgmloop();
    game.wait(5);
    EXPECT_THAT(game.takeSounds(), ElementsAre("ingame2", "ingame1"));
}

TEST_F(Play, UnreadableVolumesCountAsFull) {
    // Has to be written before launch, which reads it. The missing bracket spoils the whole value,
    // so the readable 0.2 is not kept either.
    saves.write("prefs.json", R"({"SettingVolume":"[0.2"})");
    Game& game = launch();
    EXPECT_THAT(game.takeLog(), Contains(HasSubstr("初始化音量值失败：")));
    sound().setEffectvolume(0.4f);
    EXPECT_EQ(game.saved("SettingVolume"), "[1.0,0.4]");
    EXPECT_EQ(engine::find("AudioManager/Sounddubbing")->behaviour<audio::Source>()->volume(), 0.4f);
}

TEST_F(Play, TheCameraShakesWithinItsMagnitudeAndComesBack) {
    Game& game = launch();
    engine::GameObject& camera = *engine::find("Stage Camera");
    float furthest = 0;
    game.onFrame = [&] {
        // Looks at every frame, because the final position alone would not show that the camera
        // had moved.
        furthest = std::max({furthest, std::abs(camera.position.x), std::abs(camera.position.y)});
    };
    camera.behaviour<CameraControl>()->start(camera.behaviour<CameraControl>()->Shake(0.6f, 0.05f));
    // Slightly more than the 0.6 s of the shake, so that it is over when the position is compared.
    game.wait(0.7);
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.02f), testing::Le(0.05f)));
    EXPECT_EQ(camera.position, Vec2{});
}

TEST_F(Play, HintBracketsTurnRed) {
    launch();
    EXPECT_THAT(ReadTipstext::gettipstext(0), HasSubstr("[color=#FF0000]柜子[/color]"));
    EXPECT_THAT(ReadTipstext::gettipstext(85), HasSubstr("依次转：\n红顺2")) << "a bar starts a new line";
    EXPECT_THROW(ReadTipstext::gettipstext(100), std::out_of_range);
}
