/*
 * Plays the cellar and finds the answer to its peg puzzle by search. solve() tries jumps on copies
 * of the board and collects the holes to tap, and jumpThePegs() then taps them in the game. The
 * remaining steps press nodes, turn dials or use a tool, in turns with scene35: 69 opens the way
 * here, 69.5 to 71 are played there, and 72 goes on here.
 */
#include <unordered_set>

#include "scenes/chapter3/peg_board.h"
#include "support/walkthrough.h"

namespace {

using Hole = PegBoard::Hole;

/// Appends the holes to tap, from and to in turn, that leave one peg.
bool solve(const PegBoard& board, std::vector<Hole>& taps, std::unordered_set<uint64_t>& tried) {
    if (board.won()) return true;
    // A board met before, by whatever order of jumps, has already failed, so it isn't searched
    // again.
    if (!tried.insert(board.bits()).second) return false;
    for (int y = 0; y < PegBoard::kSide; ++y)
        for (int x = 0; x < PegBoard::kSide; ++x)
            for (const Hole to : {Hole{x, y - 2}, {x + 2, y}, {x, y + 2}, {x - 2, y}}) {
                // Each jump is tried on a copy, so a failed branch leaves the board as it was.
                PegBoard next = board;
                // The target can lie up to two holes off the board, from -2 to kSide + 1, so this
                // relies on jump() to refuse such holes.
                if (!next.jump({x, y}, to)) continue;
                taps.insert(taps.end(), {{x, y}, to});
                if (solve(next, taps, tried)) return true;
                // Drops the from and to of the failed jump, so that on a false result taps is as
                // long as it was at the call.
                taps.resize(taps.size() - 2);
            }
    return false;
}

void jumpThePegs(Game& game) {
    std::vector<Hole> taps;
    std::unordered_set<uint64_t> tried;
    // The empty braces build a board in its default state, the start of the search.
    solve({}, taps, tried);
    game.press("Scene34/n6");
    // The node's name is x followed by y without a separator: the hole with x 3 and y 1 is
    // top/n1/31.
    for (const Hole hole : taps) game.press("top/n1/" + std::to_string(hole.x) + std::to_string(hole.y));
}

const walkthrough::Scene cellar{
    "Scene34",
    {{"Scene33", "n20"}, {"Scene35", "n2"}},
    {
        {67.5, Key::Scene34IronBoxCondition, 1,
         [](Game& game) {
             game.press("Scene34/n8");
             game.turnDials({{"n4", 1}, {"n5", 4}, {"n6", 4}, {"n7", 3}});
         }},
        {68, Key::Scene34IronBoxAxeCondition, 2,
         [](Game& game) {
             game.press({"Scene34/n8", "top/n3"});
         }},
        {69, Key::Scene34IronGateCondition, 1,
         [](Game& game) {
             game.press("Scene34/n2");
             game.use(tool::Axe, "top");
         }},
        {72, Key::Scene34TorchPaperCondition, 1,
         [](Game& game) {
             game.press("Scene34/n11");
             game.use(tool::BlankNote, "top");
         }},
        {73, Key::Scene34IronWallCondition, 1,
         [](Game& game) {
             // The sequence is n2 twice, then n4, n5 and n3; the repeat is part of it.
             game.press({"Scene34/n0", "top/n2", "top/n2", "top/n4", "top/n5", "top/n3"});
         }},
        {75.3, Key::Scene34ChessComCondition, 1, jumpThePegs,
         [](Game& game) {
             game.press({"Scene34/n6", "top/n10"});
         }},
        {75.6, Key::Scene34ChessComBoxCondition, 1,
         [](Game& game) {
             game.press({"Scene34/n6", "top/n3"});
             game.turnDials({{"n14", 9}, {"n15", 4}, {"n16", 2}, {"n17", 5}, {"n18", 3}, {"n19", 8}});
         }},
        {76, Key::Scene34ChessComBoxKeyCondition, 2,
         [](Game& game) {
             game.press({"Scene34/n6", "top/n3/n5"});
         }},
    }};

}  // namespace
