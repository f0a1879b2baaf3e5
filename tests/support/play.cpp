/*
 * Lets a test play as a person would and start from a chosen point of the story. Play owns a
 * temporary folder and at most one running Game; Progress produces the prefs.json that the next
 * launch reads. Game builds on single taps: press lets things settle after each, open also clears
 * the talks and inspect views that follow, and use selects a tool before that. tidyUp combines
 * these to get back to the bare scene.
 */
#include "support/play.h"

#include <fstream>

#include "interface/hints.h"
#include "interface/inventory.h"
#include "platform/ui/stage.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "yeguiren-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path, and no two tests
    // share a folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    root_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code, a failed removal is reported rather than thrown; an exception leaving a
    // destructor would end the program.
    fs::remove_all(root_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    fs::create_directories((root_ / name).parent_path());
    // The temporary stream closes at the end of this statement, so a game started next finds the
    // whole file.
    std::ofstream(root_ / name, std::ios::binary) << bytes;
}

std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    // A missing file reads as an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Progress::store() const {
    Json::List held, done, pending;
    for (const auto& [id, uses] : tools)
        held.push_back(Json::Record{{"id", id},
                                    {"name", "道具"},
                                    {"clue", ""},
                                    {"introduce", ""},
                                    {"times", uses},
                                    {"watchad", false}});
    // With hintsDone at 33, id 32 counts as finished and 33 as pending. The order is kept, because
    // currentHint() takes the first one pending.
    for (int id : InitGamedata::firstHintProgress().alltipsnumberlist)
        (id < hintsDone ? done : pending).push_back(id);
    // Lists and records are stored as JSON text within the JSON, hence the inner dump() calls;
    // plain states go in as numbers.
    Json::Record values{
        {"NowOpenScene", scene},
        {"ToolDataList", Json(held).dump()},
        {"TipsAlreadyFinish", Json(done).dump()},
        {"TipsProgress",
         Json(Json::Record{{"alltipsnumberlist", pending}, {"nowtipsalreadywatchad", false}}).dump()}};
    for (const auto& [key, state] : keys) values.emplace_back(key.name, state);
    return Json(values).dump();
}

void Game::reachTitle() {
    tap("StateView/n1");
    wait(3.4);
}

void Game::pressStart() {
    if (isOpen("StateView")) reachTitle();
    tap("StartView/n6");
}

void Game::press(const std::string& target, int times) {
    for (; times > 0; --times) {
        tap(target);
        settle();
    }
}

void Game::press(std::initializer_list<const char*> targets) {
    for (const char* target : targets) press(target);
}

void Game::open(const std::string& target) {
    press(target);
    dismissPopUps();
}

void Game::select(int tool) {
    if (selectedTool() != tool) tap("tool:" + std::to_string(tool));
}

void Game::use(int tool, const std::string& target) {
    select(tool);
    open(target);
}

void Game::turnDials(const std::vector<std::pair<std::string, int>>& dials) {
    for (const auto& [dial, taps] : dials) press("top/" + dial, taps);
}

std::vector<std::string> Game::readTalk() {
    std::vector<std::string> lines;
    // Stops at an inspect view as well, which dismissPopUps closes before it reads on.
    for (settle(); talk() && !isOpen("CheckToolView"); settle()) {
        lines.push_back(talk()->line);
        // A line that is not fully shown yet takes one tap more than a complete one.
        if (find("MainUI/n6/n2").text() != lines.back()) tap("MainUI/n8");
        settle();
        tap("MainUI/n8");
    }
    return lines;
}

void Game::dismissPopUps() {
    for (readTalk(); isOpen("CheckToolView"); readTalk()) tap("CheckToolView/n2");
}

void Game::tidyUp() {
    // Closes one thing per pass and then looks again, since closing it may bring up a talk or
    // another view.
    for (dismissPopUps();; dismissPopUps()) {
        if (isOpen("HpEmptyWatchAd"))
            tap("HpEmptyWatchAd/n1");
        else if (isOpen("SectionEnd"))
            tap("SectionEnd/n4");
        else if (!closeUps().empty())
            back();
        else
            return;
    }
}

std::vector<std::vector<ui::Glyph>> Game::watchText(const std::string& target, double seconds) {
    ui::Fonts fonts;
    const ui::Object text = find(target);
    std::vector<std::vector<ui::Glyph>> frames;
    // Frame 0 is taken before any time passes, so half a second gives 31 frames.
    for (int frame = 0; frame <= std::lround(seconds * 60); ++frame) {
        if (frame > 0) wait(1 / 60.0);
        frames.push_back(ui::Stage::current().layout().glyphsOf(fonts, *text.node()));
    }
    return frames;
}

testing::AssertionResult lettersStayPut(const std::vector<std::vector<ui::Glyph>>& frames) {
    const auto& last = frames.back();
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        const auto& shown = frames[frame];
        // The size is compared first because std::equal reads as many letters from `last` as
        // `shown` has. `frames` must hold at least one frame.
        if (shown.size() > last.size() || !std::equal(shown.begin(), shown.end(), last.begin()))
            return testing::AssertionFailure()
                   << "letters stand elsewhere in frame " << frame << ", with " << shown.size() << " shown";
    }
    return testing::AssertionSuccess();
}

std::string Game::scene() const {
    for (const auto& view : views())
        if (view.starts_with("Scene")) return view;
    return "";
}

int Game::state(SaveKey key) const {
    const Json value = saved(key.name);
    // A key that was never saved counts as state 0.
    return value.isNull() ? 0 : value.asInt();
}

std::vector<int> Game::tools() const {
    std::vector<int> ids;
    for (const Tooldata& tool : inventory()) ids.push_back(tool.id);
    return ids;
}

int Game::currentHint() const {
    // Needs at least one hint still pending.
    return hintProgress().alltipsnumberlist.front();
}

bool Game::hintIsDone(int id) const {
    return std::ranges::count(finishedHints(), id) > 0;
}

Game& Play::resume(const Progress& progress) {
    // The running game has to go first, or it could still save over the new file.
    game_.reset();
    saves.write("prefs.json", progress.store());
    return restart();
}

Game& Play::restart() {
    launch().pressStart();
    game_->settle();
    return *game_;
}

Game& Play::launch() {
    // emplace destroys the old game before it builds the next one on the same folder.
    return game_.emplace(saves);
}
