/*
 * Turns swipes on ten block objects into moves of one cell on the board. Each object carries its
 * own cell and size, and the list of free cells is worked out again from them after a move. A
 * swipe passes through directionOf and the rules of the board before place() shifts the block. The
 * tap and swipe handlers share one Opening, which lives as long as they do.
 */
#include "scenes/chapter3/sliding_blocks.h"

#include <cmath>

#include "scenes/chapter3/sliding_board.h"

namespace {

using namespace sliding;

constexpr float kCellWidth = 136, kCellHeight = 132;
constexpr float kLeastSwipe = 40;
constexpr float kBandWidth = 80;
constexpr int kBands = 6;

// The longer axis decides, and a tie goes to the vertical. Travel of (-70, 30) is left and (50,
// 50) is down, while (30, -40) is nothing, because 40 itself is not enough.
std::optional<chessmovedirection> directionOf(Vec2 travel) {
    using enum chessmovedirection;
    const bool across = std::abs(travel.x) > std::abs(travel.y);
    const float along = across ? travel.x : travel.y;
    if (std::abs(along) <= kLeastSwipe) return std::nullopt;
    if (across) return along > 0 ? right : left;
    return along > 0 ? down : up;
}

/// A swipe earns one move at once, and another each time the finger gets into a new band of distance from
/// its block. Every swipe starts afresh, or the last one's band would throw the next block back.
struct Stride {
    bool moveable = true, loopable = false;
    int nowdistance = 0, judgedistance = 0;

    // Compares the band found by the previous call of moveloop with the one before it, so a new
    // band is noticed one swipe event late.
    void noteBand() {
        if (std::exchange(nowdistance, judgedistance) != judgedistance) loopable = true;
    }

    // The bands start beyond 80, and band 0 is also the starting value, so the first extra move is
    // earned beyond 160 and not at 80. Travel exactly on a border leaves the band as it was.
    void moveloop(Vec2 travel) {
        if (std::exchange(loopable, false)) moveable = true;
        for (int band = 0; band < kBands; ++band) {
            const float near = kBandWidth * static_cast<float>(band + 1);
            for (const float distance : {std::abs(travel.x), std::abs(travel.y)})
                if (distance > near && distance < near + kBandWidth) judgedistance = band;
        }
    }
};

struct Opening {
    SuccessOnce solved;
    std::vector<ui::Object> hrdchesslist;
    std::vector<Vec2> initposlist;
    FreeCells chessobstaclearr{};
    Stride stride;

    // Positions are reckoned from the block's opening place, so no error builds up over many
    // moves. The large block, three rows down from its start, is shifted by 3 * 132 = 396.
    void place(size_t index, HrdChessComponet block) {
        const HrdChessComponet& start = initdataarr[index];
        const Vec2 shift{kCellWidth * static_cast<float>(block.firstposx - start.firstposx),
                         kCellHeight * static_cast<float>(block.firstposy - start.firstposy)};
        hrdchesslist[index].as<HrdChessComponet>() = block;
        hrdchesslist[index].setPosition(initposlist[index] + shift);
    }

    void reset() {
        for (size_t i = 0; i < initdataarr.size(); ++i) place(i, initdataarr[i]);
        chessobstaclearr = getobstaclearr(initdataarr);
    }

    Board board() const {
        Board blocks;
        std::ranges::transform(hrdchesslist, blocks.begin(), &ui::Object::as<HrdChessComponet>);
        return blocks;
    }

    void swipe(size_t index, Vec2 travel) {
        if (!solved.armed()) return;
        stride.noteBand();
        const HrdChessComponet block = hrdchesslist[index].as<HrdChessComponet>();
        if (const auto direction = directionOf(travel); direction && stride.moveable) {
            // Tested before the obstacles, because the step through the gate leaves the board and
            // judgemoveobstacle would refuse it.
            if (direction == chessmovedirection::down && judgesuccess(block)) {
                hrdchesslist[index].hide();
                return solved();
            }
            // A blocked try leaves moveable set, so the same swipe can still earn its move by
            // turning another way.
            if (!judgemoveobstacle(chessobstaclearr, *direction, block)) return;
            stride.moveable = false;
            place(index, moved(block, *direction));
            // Must follow place(), since board() reads the cells back from the objects.
            chessobstaclearr = getobstaclearr(board());
            AudioManager::MoveChess();
        }
        stride.moveloop(travel);
    }
};

}  // namespace

void bindSlidingBlocks() {
    for (int item = 3; item <= 9; ++item)
        ui::bindItem("ui://changjing3-1/CJ_3-1_Component_2086-0" + std::to_string(item), HrdChessComponet{});
}

void slidingBlocks(SceneView& scene, ui::Object closeUp, SuccessOnce solved) {
    const auto opening = std::make_shared<Opening>(Opening{.solved = solved});
    for (size_t i = 0; i < initdataarr.size(); ++i) {
        const ui::Object block = closeUp["n" + std::to_string(i + 1)];
        opening->hrdchesslist.push_back(block);
        opening->initposlist.push_back(block.position());
        block.onSwipe([opening, i](ui::Swipe swipe) { opening->swipe(i, swipe.last - swipe.start); },
                      [opening] { opening->stride = {}; });
    }
    // Writes the opening cells into the objects, which until now carry none. The positions had to
    // be recorded first.
    opening->reset();
    closeUp["n13"].onTap([opening] {
        buttonClick();
        opening->reset();
    });
    rewardedSkip(scene, closeUp["n14"], solved);
}
