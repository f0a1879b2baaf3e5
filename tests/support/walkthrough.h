#pragma once

#include "support/play.h"

/// The game's solution, as small steps that each know whether they are done, so that it can be played on from
/// any saved game. The files of tests/walkthrough each add a scene's share.
namespace walkthrough {

struct Step {
    /// Its place in the whole game: the hint that it completes, or a number between two hints.
    double order;
    /// Done once the key has reached the state; without a key, once the hint `order` is done.
    SaveKey key;
    int state;
    /// Starts and may end anywhere in its scene: close-ups and talks are cleared away before and after.
    std::function<void(Game&)> play;
    /// The same by the puzzle's rewarded skip, where it has one.
    std::function<void(Game&)> skip;
};

/// The commonest step: opens the close-up of a hotspot, and uses the tool on a part of it.
inline auto use(int tool, std::string hotspot, std::string part = "top") {
    return [=](Game& game) {
        game.open(hotspot);
        game.use(tool, part);
    };
}

struct Way {
    std::string to;
    std::string child;           ///< what to tap in the scene
    std::string inCloseUp = {};  ///< and then in the close-up that this opens, if it does
};

struct Scene {
    Scene(std::string name, std::vector<Way> ways, std::vector<Step> steps);
};

/// Walks there along the scenes' ways.
void goTo(Game& game, const std::string& scene);

enum class Puzzles { Solve, Skip };
/// Plays every step from `first` up to and including `last` that is not done yet.
void play(Game& game, double first, double last, Puzzles puzzles = Puzzles::Solve);
/// Whether any step that comes after `order` is done already.
bool playedBeyond(Game& game, double order);
/// Plays all the steps of the scene that the game is in, up to and including `last`.
void playScene(Game& game, double last = 1000, Puzzles puzzles = Puzzles::Solve);

struct Chapter {
    double lastStep;
    int nextHint;
    std::vector<int> toolsKept;
};

/// The first includes the prologue.
inline const std::array<Chapter, 4> kChapters{{{32.9, 33, {tool::Hammer, tool::Lighter, tool::Knife}},
                                               {53.5, 54, {}},
                                               {77.9, 78, {tool::TenguEye}},
                                               {1000, 100, {tool::TenguEye}}}};

enum class Ending { Law, Revenge };
/// From the last tap on the coffin to the closing screen.
void playEnding(Game& game, Ending ending);

}  // namespace walkthrough
