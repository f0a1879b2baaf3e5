#include "support/walkthrough.h"

TEST_F(Play, ABadStoreIsLoggedAndLosesNothingThatWasReadable) {
    const std::string readable = R"("Scene12DoorCondition":1,"NowOpenScene":"Scene12")";
    const struct {
        std::string store, logged, scene;
    } cases[]{
        {"{" + readable.substr(0, 30), "cannot read", "Scene12"},
        {std::string("\0\xff\x17garbage", 10), "the damaged store is kept as", "Scene12"},
        {"{" + readable + R"(,"PlayerHp":"five","SectionEndValue":[1]})", "key = PlayerHp", "Scene12"},
        {"{" + readable + R"(,"ToolDataList":"[{\"id\":","TipsProgress":"null","TipsAlreadyFinish":7})",
         "key = TipsProgress", "Scene12"},
        {R"({"Scene12DoorCondition":1,"NowOpenScene":"Scene99"})", "names no scene", "Scene01"},
        {R"({"Scene12DoorCondition":1,"NowOpenScene":"TipsView"})", "names no scene", "Scene01"},
        {R"({"Scene12DoorCondition":1,"NowOpenScene":12})", "key = NowOpenScene", "Scene01"},
    };
    for (const auto& [store, logged, scene] : cases) {
        SCOPED_TRACE(store);
        saves.write("prefs.json", store);
        saves.write("prefs.previous.json", "{" + readable + "}");
        Game& game = restart();
        EXPECT_THAT(game.views(), ElementsAre("MainUI", scene));
        EXPECT_EQ(game.state(Key::Scene12DoorCondition), 1);
        if (scene == "Scene12") game.press({"MainUI/n3/n5", "TipsView/n8"});
        EXPECT_THAT(game.takeLog(), Contains(HasSubstr(logged)));
    }
}

TEST_F(Play, AFolderThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
    // Rights would not stop root, so a folder stands where the draft has to go.
    std::filesystem::create_directory(saves.path("prefs.json.new"));
    Game& game = restart();
    walkthrough::play(game, 0, 1);
    EXPECT_THAT(game.takeLog(), Contains("Set default data: ToolDataList"));

    std::filesystem::remove(saves.path("prefs.json.new"));
    walkthrough::play(game, 2, 2);
    EXPECT_EQ(restart().state(Key::Scene01BoxPliersCondition), 2);
}
