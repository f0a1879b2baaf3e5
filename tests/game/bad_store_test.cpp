/*
 * Starts the game on stores that are damaged or cannot be written, and checks that it plays on. A
 * real store is made once by playing into chapter 2, and small helpers spoil single entries of it
 * as JSON text. The table test restarts on each spoilt copy and compares the kept values, the log
 * and what a later commit writes. The second test blocks writing, lifts the block and sets it
 * again, counting how often the player is told.
 */
#include "support/walkthrough.h"

namespace {

/// Played from an empty store into chapter 2: a few tools held, hints of both chapters done.
const std::string& storeInChapter2() {
    // The walkthrough is long, so it runs at the first call and both tests share its result. The
    // folder is declared before the game and thus outlives it.
    static const std::string store = [] {
        const TempFolder folder;
        Game game(folder);
        game.reachTitle();
        game.pressStart();
        game.settle();
        walkthrough::play(game, 0, 38);
        return folder.read("prefs.json");
    }();
    return store;
}

Json::Record recordOf(const std::string& store) {
    return Json::parse(store).asRecord();
}

// Salvages instead of parsing strictly, so it can also read a spoilt store. A missing key gives
// null, which makes two missing values equal.
Json valueIn(const std::string& store, const std::string& key) {
    for (const auto& [name, value] : Json::salvageObject(store).members)
        if (name == key) return value;
    return nullptr;
}

/// The store with one entry's value replaced by raw JSON text.
std::string withValue(const std::string& store, const std::string& key, const std::string& json) {
    Json::Record entries = recordOf(store);
    // The old entry has to go first, or the key would stand in the store twice.
    std::erase_if(entries, [&](const auto& entry) { return entry.first == key; });
    std::string text = Json(entries).dump();
    // Position 1 is just behind the opening brace: {"a":1,"PlayerHp":5} becomes
    // {"PlayerHp":-3,"a":1}. The value goes in as raw text, so it may be a number like 1e400 that
    // no integer or double can hold. The comma relies on another entry being left.
    return text.insert(1, "\"" + key + "\":" + json + ",");
}

// Stores a JSON string whatever the text looks like: 7 arrives as "7" in quotes.
std::string withText(const std::string& store, const std::string& key, const std::string& text) {
    return withValue(store, key, Json(text).dump());
}

// The tool list is JSON text inside a JSON string, so it is parsed a second time here and dumped
// twice on the way back.
std::string withToolRecords(const std::string& store, const std::function<void(Json::List&)>& edit) {
    Json::List list = Json::parse(valueIn(store, "ToolDataList").asString()).asList();
    edit(list);
    return withText(store, "ToolDataList", Json(list).dump());
}

// Counts lines, not occurrences: a line that holds the part twice adds one.
int countContaining(const std::vector<std::string>& lines, const std::string& part) {
    return std::ranges::count_if(lines,
                                 [&](const std::string& line) { return line.find(part) != line.npos; });
}

}  // namespace

// Each row spoils the store left after playing into chapter 2, and starts the real game on it from the boot
// notice. The game must come to its scene with touch on, keep every value that it could read, say once what
// it lost, and play on.
TEST_F(Play, AStoreTheGameDidNotWriteKeepsWhatCanBeReadAndPlaysOn) {
    const std::string& played = storeInChapter2();
    saves.write("prefs.json", played);
    // A start on the unspoilt store gives the tools, hint and scene that the rows must come back
    // to.
    Game& asPlayed = restart();
    const std::vector<int> tools = asPlayed.tools();
    const int hint = asPlayed.currentHint();
    const std::string scene = asPlayed.scene();
    ASSERT_EQ(scene, "Scene22");
    // The row with the foreign tool inserts at the second place, and later play starts behind step
    // 38. Stopping here keeps the rows from testing nothing.
    ASSERT_GT(tools.size(), 1u);
    ASSERT_GT(hint, 38);

    // Complete in its fields, but 999 lies outside the tool ids, which end at 173. The game must
    // not show it and still has to write it back.
    const Json::Record newTool{{"id", 999},       {"name", "新"}, {"clue", ""},
                               {"introduce", ""}, {"times", 1},   {"watchad", false}};
    // Both pieces end with the comma before the first key of that scene, so they break off in the
    // middle of the object. The keys must be present: npos + 1 wraps to 0 and would leave an empty
    // text.
    const std::string beforeScene21 = played.substr(0, played.find(",\"Scene21") + 1),
                      beforeScene22 = played.substr(0, played.find(",\"Scene22") + 1);
    const struct {
        const char* spoilt;
        // The second text becomes prefs.previous.json; if empty, no such file is written.
        std::string store, previous;
        std::vector<std::string> lost;  ///< keys whose values may change; all others are kept
        std::string logged;             ///< said once
        // Where the game must open. It differs from the played scene when the stored scene itself
        // is spoilt.
        std::string scene;
        std::function<void(Game&, const std::vector<std::string>& log)> check;
        // Also marks the row as damaged, which ends it before the further play.
        std::string readable = {};  ///< for a damaged file: what comes before the damage
    } rows[]{
        {"a tool this build has not got, and a record without a field",
         withToolRecords(played,
                         [&](Json::List& list) {
                             // Placed between good records, so the ones behind it must still be
                             // read.
                             list.insert(list.begin() + 1, newTool);
                             // Its id is a known one, but clue, introduce, times and watchad are
                             // absent, so the record is dropped and logged.
                             list.push_back(Json::Record{{"id", 106}, {"name", "锤"}});
                         }),
         "",
         {"ToolDataList"},
         "the record {\"id\":999",
         scene,
         [&](Game& game, const auto& log) {
             EXPECT_EQ(game.tools(), tools);
             EXPECT_EQ(countContaining(log, "the record {\"id\":106,\"name\":\"锤\"}"), 1);
         }},
        {"hint progress that is a number",
         withText(played, "TipsProgress", "7"),
         "",
         {"TipsProgress", "TipsAlreadyFinish"},
         "key = TipsProgress",
         scene,
         [&](Game& game, const auto&) { EXPECT_EQ(game.currentHint(), hint); }},
        {"hint progress with no hint pending, and the hints done lost",
         withText(
             withText(played, "TipsProgress", R"({"alltipsnumberlist":[],"nowtipsalreadywatchad":false})"),
             "TipsAlreadyFinish", "[-4,"),
         "",
         {"TipsProgress", "TipsAlreadyFinish"},
         "key = TipsProgress",
         scene,
         [&](Game& game, const auto&) { EXPECT_EQ(game.currentHint(), hint); }},
        {"hint ids out of range",
         withText(played, "TipsProgress", R"({"alltipsnumberlist":[600],"nowtipsalreadywatchad":false})"),
         "",
         {"TipsProgress", "TipsAlreadyFinish"},
         "a hint id is out of range",
         scene,
         [&](Game& game, const auto&) { EXPECT_EQ(game.currentHint(), hint); }},
        {"cut short, without a copy before it",
         beforeScene22,
         "",
         {"TipsProgress", "TipsAlreadyFinish"},
         "entries of",
         scene,
         // The first hint whose trace was cut away: the oil on the cart in scene 2-2.
         [](Game& game, const auto&) { EXPECT_EQ(game.currentHint(), 34); },
         beforeScene22},
        {"garbled, with a copy before it that is cut short too",
         beforeScene21 + "\x01\xff garbage" + played.substr(beforeScene22.size()),
         played.substr(0, 200),
         {"TipsProgress", "TipsAlreadyFinish"},
         "entries of",
         scene,
         [](Game&, const auto&) {},
         beforeScene21},
        {"hit points too large for any integer",
         withValue(played, "PlayerHp", "9223372036854775808"),
         "",
         {"PlayerHp"},
         "key = PlayerHp",
         scene,
         [](Game& game, const auto&) { EXPECT_EQ(game.state(Key::PlayerHp), 5); }},
        {"hit points too large for any number",
         withValue(played, "PlayerHp", "1e400"),
         "",
         {"PlayerHp"},
         "cannot read PlayerHp",
         scene,
         [](Game& game, const auto&) { EXPECT_EQ(game.state(Key::PlayerHp), 5); }},
        {"hit points below none",
         withValue(played, "PlayerHp", "-3"),
         "",
         {"PlayerHp"},
         "PlayerHp = -3",
         scene,
         [](Game& game, const auto&) { EXPECT_EQ(game.state(Key::PlayerHp), 5); }},
        {"a scene's state of the wrong type",
         withText(played, "Scene22CartOilCondition", "2"),
         "",
         {"Scene22CartOilCondition"},
         "key = Scene22CartOilCondition",
         scene,
         // Lying on the cart, as at first.
         [](Game& game, const auto&) { EXPECT_EQ(game.state(Key::Scene22CartOilCondition), 1); }},
        {"a scene that does not exist",
         withText(played, "NowOpenScene", "Scene29"),
         "",
         {"NowOpenScene"},
         "names no scene",
         "Scene21",
         [](Game&, const auto&) {}},
        {"a scene of the wrong type",
         withValue(played, "NowOpenScene", "12"),
         "",
         {"NowOpenScene"},
         "key = NowOpenScene",
         "Scene21",
         [](Game&, const auto&) {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.spoilt);
        // A row that throws fails alone.
        try {
            // The lambda gives each row a return of its own, so a damaged row can stop early
            // without ending the loop.
            [&] {
                // Clears the folder, or a copy written for an earlier row could rescue this one.
                std::filesystem::remove_all(saves.path());
                std::filesystem::create_directories(saves.path());
                saves.write("prefs.json", row.store);
                if (!row.previous.empty()) saves.write("prefs.previous.json", row.previous);
                Game& game = restart();
                EXPECT_THAT(game.views(), ElementsAre("MainUI", row.scene));
                EXPECT_TRUE(game.touchOn());
                // Taken once and passed on to the check, since taking the log empties it.
                const auto log = game.takeLog();
                EXPECT_EQ(countContaining(log, row.logged), 1) << testing::PrintToString(log);
                row.check(game, log);

                const bool damaged = !row.readable.empty();
                // A damaged row is measured by its readable part, closed with a brace so that it
                // can be salvaged. The others are measured by the store as played, so a value
                // harmed along with the spoilt one would show up.
                for (const auto& [key, value] :
                     Json::salvageObject(damaged ? row.readable + "}" : played).members) {
                    if (std::ranges::count(row.lost, key) == 0) {
                        EXPECT_EQ(game.saved(key), value) << key;
                    }
                }
                if (damaged) return;

                // Playing on commits, and the value that gave way goes from the file; the rest stays.
                walkthrough::play(game, 38.5, 39);
                EXPECT_EQ(game.state(Key::Scene22CartKeyCondition), 2);
                const std::string written = saves.read("prefs.json");
                // The bad value must not survive the commit. Two keys are left out of this
                // comparison.
                for (const std::string& key : row.lost) {
                    if (key != "NowOpenScene" && key != "TipsAlreadyFinish") {
                        EXPECT_NE(valueIn(written, key), valueIn(row.store, key)) << key;
                    }
                }
                if (row.logged.starts_with("the record")) {
                    // The tool that this build does not know is still in the file, with all its
                    // fields.
                    EXPECT_THAT(Json::parse(valueIn(written, "ToolDataList").asString()).asList(),
                                Contains(Json(newTool)));
                }
            }();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(Play, AFolderThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
    const std::string notice = "存档无法写入，当前进度暂时不能保存";
    saves.write("prefs.json", storeInChapter2());
    // Rights would not stop root, so a folder stands where the draft has to go.
    const auto block = [&] { std::filesystem::create_directory(saves.path("prefs.json.new")); };
    // Blocked before the restart, so no commit of this run can get through.
    block();
    Game& game = restart();
    int told = 0;
    std::string shown;
    game.onFrame = [&] {
        // exchange() gives back the banner of the frame before and stores the present one. A
        // notice is counted in the frame where it appears, so one that stays up for 100 frames
        // adds 1.
        if (std::exchange(shown, game.banner()) != notice && shown == notice) ++told;
    };
    walkthrough::play(game, 38.5, 40);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(game.scene(), "Scene22");
    EXPECT_TRUE(game.touchOn());
    const auto log = game.takeLog();
    // Both counts are 1: the failure goes into the log once, with its path and cause, however
    // often saving is tried.
    EXPECT_EQ(countContaining(log, "progress is not saved: cannot create "), 1);
    EXPECT_EQ(countContaining(log, "prefs.json.new: Is a directory"), 1);
    EXPECT_THAT(log, Contains("Set default data: Scene22HallDoorCondition"));
    // The draft is a separate file, so a failed commit leaves the old store as it was.
    EXPECT_EQ(saves.read("prefs.json"), storeInChapter2());

    // Saving works again, and all that was kept in memory reaches the file with the next commit.
    std::filesystem::remove(saves.path("prefs.json.new"));
    walkthrough::play(game, 41, 41);
    // The log above shows this key being set while saving failed. Finding it in the file proves
    // that the value waited in memory.
    EXPECT_EQ(valueIn(saves.read("prefs.json"), "Scene22HallDoorCondition"), Json(1));
    // Saving that works again brings no further notice.
    EXPECT_EQ(told, 1);

    // It fails again: the player hears of it once more, and the log has said it already.
    block();
    walkthrough::play(game, 41.2, 42);
    EXPECT_EQ(told, 2);
    // The log was emptied above, so a repeated message would show here.
    EXPECT_EQ(countContaining(game.takeLog(), "progress is not saved"), 0);
    // The hook refers to locals and to a game that the restart is about to replace.
    game.onFrame = nullptr;
    // Comes from the commit at step 41, which the later failure did not undo.
    EXPECT_EQ(restart().state(Key::Scene22HallDoorCondition), 1);
}
