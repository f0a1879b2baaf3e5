#include <fstream>
#include <random>

#include "interface/hints.h"
#include "support/walkthrough.h"

using walkthrough::kChapters;
using walkthrough::Puzzles;

namespace {

void finishChapter(Game& game, int chapter, Puzzles puzzles = Puzzles::Solve) {
    walkthrough::play(game, chapter > 0 ? kChapters[chapter - 1].lastStep : 0, kChapters[chapter].lastStep,
                      puzzles);
    ASSERT_EQ(game.currentHint(), kChapters[chapter].nextHint);
    ASSERT_THAT(game.tools(), testing::UnorderedElementsAreArray(kChapters[chapter].toolsKept));
}

/// The clips that the sound tools render as loops, and check as loops, such as "Audio/BGM/bgm".
std::set<std::string> listedLoops() {
    std::ifstream list(LOOP_LIST);
    std::set<std::string> loops;
    for (std::string line; std::getline(list, line);)
        if (line = line.substr(0, line.find('#')); line.find_first_not_of(' ') != std::string::npos)
            loops.insert("Audio/" + line.substr(0, line.find_last_not_of(' ') + 1));
    return loops;
}

class WholeGame : public Play,
                  public testing::WithParamInterface<std::tuple<Puzzles, walkthrough::Ending>> {};

TEST_P(WholeGame, RunsFromAnEmptyStoreToTheTitleMenu) {
    const auto [puzzles, ending] = GetParam();
    Game& game = restart();
    for (int chapter = 0; chapter < 4; ++chapter)
        ASSERT_NO_FATAL_FAILURE(finishChapter(game, chapter, puzzles));
    walkthrough::playEnding(game, ending);
    game.press("GameOver/n7");
    EXPECT_THAT(game.views(), ElementsAre("StartView"));

    // Every route loops the same clips, and the sound tools must make exactly those as loops.
    EXPECT_THAT(game.loopedSounds(), testing::ContainerEq(listedLoops()));

    const auto log = game.takeLog();
    EXPECT_THAT(log, Not(Contains(HasSubstr("no clip"))));
    const int chapterCards = 4, ads = std::ranges::count(log, "WatchAdResult1 <<<<<<<");
    EXPECT_EQ(ads > chapterCards, puzzles == Puzzles::Skip) << ads << " ads";
}

std::string nameOf(const testing::TestParamInfo<WholeGame::ParamType>& test) {
    return std::array{"Law", "Revenge", "Skipping"}[test.index];
}

INSTANTIATE_TEST_SUITE_P(, WholeGame,
                         testing::Values(std::tuple(Puzzles::Solve, walkthrough::Ending::Law),
                                         std::tuple(Puzzles::Solve, walkthrough::Ending::Revenge),
                                         std::tuple(Puzzles::Skip, walkthrough::Ending::Law)),
                         nameOf);

/// A chapter, and which share of the work on it, so that the shares can run side by side.
class FromEverySave : public Play, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    static constexpr int kShares = 2;
    const int chapter = std::get<0>(GetParam()), share = std::get<1>(GetParam());

    /// Every file that playing the chapter leaves on disk at some moment.
    std::vector<std::string> recordSaves() {
        Game& game = restart();
        for (int earlier = 0; earlier < chapter; ++earlier) finishChapter(game, earlier);
        std::vector<std::string> stores{saves.read("prefs.json")};
        game.onFrame = [&] {
            if (auto store = saves.read("prefs.json"); store != stores.back())
                stores.push_back(std::move(store));
        };
        finishChapter(game, chapter);
        if (chapter == 3) walkthrough::goTo(game, "Scene51");
        game.onFrame = {};
        return stores;
    }

    Game& launchOn(const std::string& store) {
        saves.write("prefs.json", store);
        Game& game = launch();
        game.pressStart();
        return game;
    }

    /// The card that closes a chapter may already have led into the next one, which has tools of its own.
    void expectNoDeadEnd(Game& game) {
        game.tidyUp();
        if (game.currentHint() > kChapters[chapter].nextHint ||
            walkthrough::playedBeyond(game, kChapters[chapter].lastStep))
            return;
        finishChapter(game, chapter);
        if (chapter == 3) walkthrough::goTo(game, "Scene51");
    }
};

const auto kEveryShare = testing::Combine(testing::Range(0, 4), testing::Range(0, 2));

using QuitAnywhere = FromEverySave;

TEST_P(QuitAnywhere, AndTheChapterCanStillBeFinished) {
    const auto stores = recordSaves();
    for (size_t i = share; i < stores.size() && !HasFailure(); i += kShares) {
        SCOPED_TRACE(stores[i].substr(0, stores[i].find("\"TipsAlreadyFinish")));
        EXPECT_NO_THROW(expectNoDeadEnd(launchOn(stores[i])));
    }
}

INSTANTIATE_TEST_SUITE_P(, QuitAnywhere, kEveryShare);

/// The store without those entries.
std::string without(const std::string& store, const std::vector<std::string>& lost) {
    Json::Record entries = Json::parse(store).asRecord();
    std::erase_if(entries, [&](const auto& entry) { return std::ranges::count(lost, entry.first) > 0; });
    return Json(entries).dump();
}

/// Hints whose step leaves nothing lasting behind for a while after the hint is done: without the hints done,
/// the rebuilt progress may offer one again until the key reaches the state.
const struct {
    int hint;
    SaveKey key;
    int state;
    const char* why;
} kUntraced[]{
    {0, Key::Scene01CupboardFirstClickCondition, 1, "done as the cupboard first opens, before its talk ends"},
    {22, Key::Scene15DogStatueFirstClickCondition, 1,
     "done as the shrine opens, before the statue is tapped"},
    {50, Key::Scene21LastPlotFinisCondition, 1,
     "drawing water leaves no key; only the chapter's end shows it"},
    {78, Key::Scene41DiaryFirstPageFinish, 1, "done as the diary opens, before it is read to its last page"},
};

/// What the lantern offers after the rebuild and before, and the first hint on which the two disagree.
std::string difference(const std::vector<int>& rebuilt, const std::vector<int>& pending) {
    std::string told = "the lantern offers hint " + std::to_string(rebuilt.front()) + " where it offered " +
                       std::to_string(pending.front());
    for (int id = 0; id < kHintCount; ++id)
        if (const bool inRebuilt = std::ranges::count(rebuilt, id) > 0;
            inRebuilt != (std::ranges::count(pending, id) > 0))
            return told + "; hint " + std::to_string(id) +
                   (inRebuilt ? " was done, but no trace of its step is known"
                              : " was pending, but a trace marks it done");
    return told;
}

using LostHintProgress = FromEverySave;

// The rebuild's table of what each hint's step leaves behind is kept by hand beside the walkthrough. Every
// store that playing the chapter leaves, without its hint progress and then without the hints done as well,
// must start the game with the hints pending that it has on the store as it was: the first is the one the
// lantern offers.
TEST_P(LostHintProgress, IsMadeAgainWithTheSameHintsPending) {
    const auto stores = recordSaves();
    for (size_t i = share; i < stores.size(); i += kShares) {
        // Starting may finish a hint, as when the player quit while the engine of scene 2-1 was starting.
        Game& asSaved = launchOn(stores[i]);
        asSaved.settle();
        const std::vector<int> pending = hintProgress().alltipsnumberlist;
        const std::string scene = asSaved.scene();

        for (const bool hintsDoneLost : {false, true}) {
            std::vector<std::string> lost{"TipsProgress"};
            if (hintsDoneLost) lost.emplace_back("TipsAlreadyFinish");
            Game& game = launchOn(without(stores[i], lost));
            game.settle();
            EXPECT_EQ(std::ranges::count_if(game.takeLog(),
                                            [](const std::string& line) {
                                                return line.find("TipsProgress is made again") != line.npos;
                                            }),
                      1);
            std::vector<int> rebuilt = hintProgress().alltipsnumberlist;
            for (const auto& untraced : kUntraced)
                if (hintsDoneLost && game.state(untraced.key) < untraced.state &&
                    std::ranges::count(pending, untraced.hint) == 0)
                    std::erase(rebuilt, untraced.hint);
            EXPECT_TRUE(rebuilt == pending)
                << "save " << i << " of " << stores.size() << ", in " << scene << ", without "
                << testing::PrintToString(lost) << ": " << difference(rebuilt, pending);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, LostHintProgress, kEveryShare);

/// An ending leads back to the title menu; just after the start button, the menu is still fading out.
bool backAtTheTitle(Game& game) {
    return game.isOpen("StartView") && !game.isOpen("MainUI");
}

/// Taps, drags and waits at random, and never lets an animation finish on purpose. Returns how many it made.
int thrash(Game& game, std::mt19937& random, int actions) {
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    Vec2 point{375, 667};
    int made = 0;
    for (; made < actions && !backAtTheTitle(game); ++made) {
        const float what = between(0, 100);
        if (what > 20) point = {between(0, 750), between(260, 1170)};
        if (what < 58)
            game.tap(point);
        else if (what < 62)
            game.tap(Vec2{between(0, 750), between(0, 1334)});
        else if (what < 68)
            game.tap(Vec2{between(40, 710), 1230});
        else if (what < 72)
            game.tap(Vec2{80, 220});
        else if (what < 82)
            game.drag(point, {between(-260, 260), between(-260, 260)});
        else
            game.wait(between(0, 1.2f));
        // It would hardly ever find their close buttons.
        for (const char* popUp : {"CheckToolView/n2", "TipsView/n2", "SettingView/n2"})
            if (const std::string button = popUp; game.isOpen(button.substr(0, button.find('/'))) &&
                                                  between(0, 4) < 1 && game.reachable(button))
                game.tap(button);
    }
    return made;
}

using Monkey = FromEverySave;

// YEGUIREN_MONKEY_ACTIONS sets how many actions each of the eight shares makes.
TEST_P(Monkey, BreaksNothingAndLeavesNoDeadEnd) {
    constexpr int kActionsPerStart = 250;
    const char* wanted = std::getenv("YEGUIREN_MONKEY_ACTIONS");
    const int starts = (wanted ? std::atoi(wanted) : 5000) / kActionsPerStart;
    const auto stores = recordSaves();

    // First each scene as it is when first entered, and then any moment at all.
    std::vector<size_t> entries;
    std::set<std::string> seen;
    for (size_t i = 0; i < stores.size(); ++i)
        if (seen.insert(Json::parse(stores[i])["NowOpenScene"].asString()).second) entries.push_back(i);

    long made = 0;
    for (int start = 0; start < starts && !HasFailure(); ++start) {
        std::mt19937 random(start * kShares + share);
        const size_t from = start < std::ssize(entries) ? entries[start] : random() % stores.size();
        SCOPED_TRACE("start " + std::to_string(start) + " from save " + std::to_string(from));
        EXPECT_NO_THROW({
            Game& game = launchOn(stores[from]);
            made += thrash(game, random, kActionsPerStart);
            game.settle();
            expectNoDeadEnd(restart());
        });
    }
    std::printf("%ld actions from %d starts on %zu saves\n", made, starts, stores.size());
}

INSTANTIATE_TEST_SUITE_P(, Monkey, kEveryShare);

}  // namespace
