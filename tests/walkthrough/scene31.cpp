/*
 * Plays the old lane, and works out the sliding-block puzzle with the game's own board rules
 * instead of a stored list of moves. solve() searches from the starting board, and slideOut()
 * turns the result into swipes on the blocks. The other steps are plain presses, or tools used on
 * the stall through useOnStall(). Steps of scene32 come between the stall's steps: 55 here, 56
 * there, 57 here.
 */
#include <deque>

#include "scenes/chapter3/sliding_board.h"
#include "support/walkthrough.h"

namespace {

using namespace sliding;

// One move in the solution: an index into the board, counted from 0, and the way the block goes.
struct Slide {
    size_t block;
    chessmovedirection direction;
};

/// Blocks of one shape may stand in for each other, so a position is only which shape begins in which cell.
uint64_t positionOf(const Board& board) {
    uint64_t position = 0;
    // Three bits per cell hold the shape: 1 by 1 gives 3, 2 by 2 gives 6, and an empty cell stays
    // 0. Sides of 1 and 2 keep the codes apart and below 8, and 64 bits have room for 21 such
    // cells.
    for (const auto& [x, y, width, height] : board)
        position |= static_cast<uint64_t>(width * 2 + height) << 3 * (y * kColumns + x);
    return position;
}

/// A shortest way to the gate, by a search in breadth.
std::vector<Slide> solve() {
    using enum chessmovedirection;
    std::deque<std::pair<Board, std::vector<Slide>>> frontier{{initdataarr, {}}};
    std::set<uint64_t> seen{positionOf(initdataarr)};
    for (; !frontier.empty(); frontier.pop_front()) {
        // These references stay valid while the loop adds to the back, since a deque doesn't move
        // its elements then. They end with pop_front(), after the body is done.
        const auto& [board, slides] = frontier.front();
        // Positions leave the queue in order of their number of slides, so the first one that
        // succeeds has the fewest.
        if (judgesuccess(board[0])) return slides;
        const FreeCells free = getobstaclearr(board);
        for (size_t block = 0; block < board.size(); ++block)
            for (const chessmovedirection direction : {up, down, left, right}) {
                if (!judgemoveobstacle(free, direction, board[block])) continue;
                Board next = board;
                next[block] = moved(board[block], direction);
                // A position is marked when it is queued, not when it is taken out, so it can't be
                // queued twice.
                if (seen.insert(positionOf(next)).second)
                    frontier.emplace_back(next, slides).second.push_back({block, direction});
            }
    }
    throw std::runtime_error("the sliding blocks have no solution");
}

void slideOut(Game& game) {
    // The search runs on the first call only; later calls reuse its result.
    static const std::vector<Slide> solution = solve();
    // Indexed by the enum's value, so the entries must keep the order in which chessmovedirection
    // declares its directions.
    const std::array<Vec2, 4> swipes{{{0, -100}, {0, 100}, {-100, 0}, {100, 0}}};
    game.press({"Scene31/n3", "top/n2"});
    // Blocks count from 0 and nodes from 1, so block 0 is top/n1.
    for (const auto& [block, direction] : solution)
        game.drag("top/n" + std::to_string(block + 1), swipes[static_cast<size_t>(direction)]);
    // The search stops once block 0 is at the gate; this last drag takes it further along y.
    game.drag("top/n1", {0, 100});
    game.settle();
}

void useOnStall(Game& game, int tool, const char* thing) {
    game.press({"Scene31/n2", thing});
    game.use(tool, "top");
}

const walkthrough::Scene oldLane{
    "Scene31",
    {{"Scene32", "n10"}},
    {
        {53.6, Key::Scene31TelegraphpoleGetClueCondition, 1, [](Game& game) { game.press("Scene31/n6"); }},
        {53.7, Key::Scene31ReliefRightEyeCondition, 2,
         [](Game& game) {
             game.press({"Scene31/n5", "top/n16"});
         }},
        {53.8, Key::Scene31TableGameBoxCondition, 1, slideOut,
         [](Game& game) {
             game.press({"Scene31/n3", "top/n2", "top/n14"});
         }},
        {54, Key::Scene31TableGameBoxWrittingBrushCondition, 2,
         [](Game& game) {
             game.press({"Scene31/n3", "top/n2/n3"});
         }},
        {55, Key::Scene31DivinationstallPaperCondition, 1,
         [](Game& game) { useOnStall(game, tool::WritingBrush, "top/n3"); }},
        {57, Key::Scene31DivinationstallPaperGetRedPacketCondition, 1,
         [](Game& game) { useOnStall(game, tool::EmptyPacket, "top/n3"); }},
        {67, Key::Scene31DivinationstallBookCondition, 1,
         [](Game& game) { useOnStall(game, tool::Card, "top/n1"); }},
    }};

}  // namespace
