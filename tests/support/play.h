#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "playtest/player.h"
#include "shell/saves.h"
#include "story/tool.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// An empty folder that is removed again.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    std::string path(const std::string& name = "") const { return root_ / name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    std::filesystem::path root_;
};

struct HeldTool {
    HeldTool(int id, int uses = 1) : id(id), uses(uses) {}
    int id, uses;
};

/// A game saved part of the way through.
struct Progress {
    std::string scene;
    std::vector<std::pair<SaveKey, int>> keys;
    std::vector<HeldTool> tools;
    int hintsDone = 0;  ///< every hint below this id

    std::string store() const;
};

/// A player who knows the interface.
class Game : public playtest::Player {
public:
    using Player::Player;
    explicit Game(const TempFolder& saves, uint32_t seed = 1)
        : Player({.saveFolder = saves.path(), .seed = seed, .printLog = false}) {}

    /// From the boot notice to the title menu, and on through its start button, without waiting for the
    /// scene.
    void reachTitle();
    void pressStart();

    /// Taps each in turn, and lets things settle after each.
    void press(const std::string& target, int times = 1);
    void press(std::initializer_list<const char*> targets);
    /// Presses it, and then reads and closes whatever talks and inspect views follow.
    void open(const std::string& target);
    void select(int tool);
    /// Selects the tool and `open`s the target with it.
    void use(int tool, const std::string& target);
    /// Taps each dial of the top close-up so many times.
    void turnDials(const std::vector<std::pair<std::string, int>>& dials);
    /// Taps through the talk on screen and any that follow; returns their lines.
    std::vector<std::string> readTalk();
    void dismissPopUps();
    void back() { press("MainUI/n3/n3"); }
    /// Until only the scene is left; a chapter's end card leads on.
    void tidyUp();

    /// What shows of that text field frame by frame, for so long: its letters, and where each is drawn.
    std::vector<std::vector<ui::Glyph>> watchText(const std::string& target, double seconds);

    std::string scene() const;
    int state(SaveKey key) const;
    std::vector<int> tools() const;
    int currentHint() const;
    bool hintIsDone(int id) const;
};

/// Whether each frame shows the beginning of the last one, every letter where it stands there.
testing::AssertionResult lettersStayPut(const std::vector<std::vector<ui::Glyph>>& frames);

/// The fixture of every test that plays.
class Play : public testing::Test {
protected:
    /// Starts the game on that progress and lets the scene settle.
    Game& resume(const Progress& progress);
    /// Quits, and starts the game again from what is on disk.
    Game& restart();
    /// The same, stopping at the boot notice.
    Game& launch();

    TempFolder saves;

private:
    std::optional<Game> game_;
};
