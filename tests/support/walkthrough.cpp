/*
 * Plays the game from the steps and ways that the Scene constants enter in one shared chart. play
 * and playScene pick steps by order and hand them to playStep, which clears the screen, walks to
 * the step's scene, performs it and throws unless it is then done. Steps already done are passed
 * over, so a run can begin from any saved game.
 */
#include "support/walkthrough.h"

#include <deque>

namespace walkthrough {
namespace {

struct Chart {
    std::map<std::string, std::vector<Way>> ways;
    // Sorted by order, so steps are played in story sequence whatever order the scenes' files
    // register in.
    std::multimap<double, std::pair<std::string, Step>> steps;
};

Chart& chart() {
    // Built on first use: Scene constants in other files register during static initialisation,
    // whose order across files is not fixed.
    static Chart all;
    return all;
}

/// The first way of a shortest walk, leaving by one that is open now.
Way firstWay(Game& game, const std::string& goal) {
    std::deque<std::pair<std::string, Way>> frontier;
    std::set<std::string> seen{game.scene()};
    // Only the ways out of the present scene can be tested for being open; later ones are taken on
    // trust, and goTo plans again after each move.
    for (const Way& way : chart().ways[game.scene()])
        if (game.reachable(game.scene() + "/" + way.child)) frontier.emplace_back(way.to, way);
    for (; !frontier.empty(); frontier.pop_front()) {
        const auto [scene, first] = frontier.front();
        if (scene == goal) return first;
        if (seen.insert(scene).second)
            for (const Way& way : chart().ways[scene]) frontier.emplace_back(way.to, first);
    }
    throw std::runtime_error("no way from " + game.scene() + " to " + goal);
}

bool isDone(Game& game, const Step& step) {
    // Later states count too: a key at 2 also completes the step that asks for 1.
    return step.key ? game.state(step.key) >= step.state : game.hintIsDone(static_cast<int>(step.order));
}

void playStep(Game& game, const std::string& scene, const Step& step, Puzzles puzzles) try {
    const auto done = [&] { return isDone(game, step); };
    game.tidyUp();
    // Asked again before each stage, since clearing the screen or arriving may already complete
    // the step.
    if (!done()) goTo(game, scene);
    if (!done()) (puzzles == Puzzles::Skip && step.skip ? step.skip : step.play)(game);
    game.tidyUp();
    if (!done()) throw std::runtime_error("it was played, but is not done");
} catch (const std::runtime_error& error) {
    throw std::runtime_error("step " + std::string(step.key.name) + " = " + std::to_string(step.state) +
                             ": " + error.what());
}

}  // namespace

Scene::Scene(std::string name, std::vector<Way> ways, std::vector<Step> steps) {
    chart().ways[name] = std::move(ways);
    for (Step& step : steps) chart().steps.emplace(step.order, std::pair(name, step));
}

void goTo(Game& game, const std::string& scene) {
    for (int walked = 0; game.scene() != scene; ++walked) {
        if (walked > 12) throw std::runtime_error("lost on the way to " + scene);
        const Way way = firstWay(game, scene);
        game.press(game.scene() + "/" + way.child);
        if (!way.inCloseUp.empty()) game.press("top/" + way.inCloseUp);
        game.tidyUp();
    }
}

void play(Game& game, double first, double last, Puzzles puzzles) {
    for (const auto& [order, entry] : chart().steps)
        if (order >= first && order <= last) playStep(game, entry.first, entry.second, puzzles);
}

bool playedBeyond(Game& game, double order) {
    return std::any_of(chart().steps.upper_bound(order), chart().steps.end(),
                       [&](const auto& entry) { return isDone(game, entry.second.second); });
}

void playScene(Game& game, double last, Puzzles puzzles) {
    // Taken once, so a step that ends in another scene does not change whose steps are played.
    const std::string scene = game.scene();
    for (const auto& [order, entry] : chart().steps)
        if (order <= last && entry.first == scene) playStep(game, scene, entry.second, puzzles);
}

void playEnding(Game& game, Ending ending) {
    goTo(game, "Scene51");
    game.press(std::string("Scene51/Component_xz/n1/") + (ending == Ending::Law ? "n3" : "n5"));
    for (int taps = 0; !game.isOpen("GameOver"); ++taps) {
        if (taps > 100) throw std::runtime_error("the ending does not end");
        game.tap(kDesignSize * 0.5f);
        game.settle();
    }
}

}  // namespace walkthrough
