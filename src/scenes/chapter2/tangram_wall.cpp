/*
 * Runs the tangram puzzle in a close-up: a missing piece is inserted, the others are dragged and
 * turned, and a complete vase opens the wall. Poses are changed through put(), which keeps layout_
 * and the screen alike, and after a drop or a turn judgesuccess() compares the layout with both
 * vases. Solving and the rewarded skip both lead to successdelay(), which plays the opening and
 * reveals the incense. The handlers hold the Wall by shared pointer, so it lives on after
 * openTangramWall() returns.
 */
#include "scenes/chapter2/tangram_wall.h"

#include "platform/engine/log.h"
#include "scenes/chapter2/tangram.h"
#include "scenes/mechanics/puzzle.h"
#include "story/chapter2/hall.h"

namespace {

using namespace tangram;

/// The child index above every other piece and below the buttons.
constexpr int kTopPiece = 10;

/// The wall during one opening of its close-up.
class Wall : public std::enable_shared_from_this<Wall> {
public:
    Wall(SceneView& hall, ui::Object window, Action changed)
        : hall_(hall), gamewindow(window), changed_(std::move(changed)) {
        for (int piece = 0; piece < kPieces; ++piece)
            start_[piece] = {boardlist[piece].position(), static_cast<int>(boardlist[piece].rotation())};
        layout_ = start_;
    }

    // The handlers take shared_from_this(), so the object must already be owned by a shared_ptr
    // and this cannot run inside the constructor.
    void setUp() {
        const bool solved = isSet(Key::Scene24GameSuccessCondition);
        gamewindow.setPage(isSet(Key::Scene24GameBoardCondition));
        pickUp({.item = gamewindow["n21"],
                .key = Key::Scene24GameIncenseCondition,
                .tool = story::hall::incense,
                .hint = 45,
                .then = changed_});
        if (solved) {
            clearAway();
            gamewindow["n22"].hide();
            return;
        }
        gamewindow["n21"].hide();
        if (isSet(Key::Scene24GameBoardCondition)) return gameplay();
        for (const ui::Object& button : buttons_) button.setTouchable(false);
        gamewindow.onTap([self = shared_from_this()] { self->insertKeystone(); });
    }

private:
    void insertKeystone() {
        // The handler stays on the window after the piece is in, so later taps must end here,
        // before the caption or a second use of the tool.
        if (isSet(Key::Scene24GameBoardCondition)) return;
        if (!holding(tool::TangramPiece, {.caption = "缺了点零件，先去找找吧"})) return;
        ToolUse::UseToolTimes(tool::TangramPiece);
        hud::forgiveWrongTaps();
        save(Key::Scene24GameBoardCondition, 1);
        gamewindow.setPage(1);
        changed_();
        gameplay();
    }

    void gameplay() {
        const auto self = shared_from_this();
        // Keystone is missing from this list: it stays where it is, and placesFilled() counts it
        // without looking.
        for (const Piece piece : {Large, Medium, Parallelogram, Square, Small, OtherSmall}) {
            boardlist[piece].setDraggable(true);
            boardlist[piece].onTap([self, piece] { self->select(piece); });
            boardlist[piece].onDragStart([self, piece] { self->select(piece); });
            boardlist[piece].onDragEnd([self, piece] { self->drop(piece); });
        }
        for (const ui::Object& button : buttons_) button.setTouchable(true);
        gamewindow["n14"].onTap([self] { self->turnSelected(rotated); });
        gamewindow["n13"].onTap([self] { self->turnSelected(flipped); });
        gamewindow["n18"].onTap([self] { self->reset(); });
        rewardedSkip(hall_, gamewindow["n19"], [self] { self->hall_.start(successdelay(self)); });
    }

    void select(std::optional<Piece> piece) {
        nowselectindex = piece;
        // An empty optional equals no index, so select({}) sets every piece back to page 0.
        for (int other = 0; other < kPieces; ++other) boardlist[other].setPage(other == piece);
        if (piece) gamewindow.setChildIndex(boardlist[*piece], kTopPiece);
    }

    void put(int piece, const Pose& pose) {
        layout_[piece] = pose;
        boardlist[piece].setPosition(pose.position);
        boardlist[piece].setRotation(static_cast<float>(pose.rotation));
        boardlist[piece].setScale({pose.mirrored ? -1.f : 1.f, 1});
    }

    void drop(Piece piece) {
        Pose pose = layout_[piece];
        pose.position = boardlist[piece].position();
        // A piece dropped outside, such as at x = 760, returns to its starting position but keeps
        // its turn and mirroring.
        if (!inPlayArea(pose.position)) pose.position = start_[piece].position;
        put(piece, pose);
        judgesuccess();
    }

    void turnSelected(Pose (*turn)(Piece, Pose)) {
        buttonClick();
        if (!nowselectindex) return;
        put(*nowselectindex, turn(*nowselectindex, layout_[*nowselectindex]));
        judgesuccess();
    }

    void reset() {
        buttonClick();
        if (!nowselectindex) return;
        buttonClick();
        select({});
        for (int piece = 0; piece < kPieces; ++piece) put(piece, start_[piece]);
    }

    void judgesuccess() {
        const auto figure = std::ranges::find_if(
            figures, [this](const Figure& vase) { return placesFilled(vase, layout_) == kPieces; });
        if (figure == figures.end() || isBeingClosed(gamewindow)) return;
        engine::log(engine::Level::Console, "七巧板成功");
        select({});
        // Moves the pieces from within tolerance to the exact pose: Large left at (320, 450) with
        // rotation 270 is accepted by the first vase and lands on (370, 504).
        for (int piece = 0; piece < kPieces; ++piece) put(piece, (*figure)[piece].pose);
        // Saved before the one-second wait in successdelay(), so the solution is kept even if the
        // wall is left meanwhile.
        save(Key::Scene24GameSuccessCondition, 1);
        hall_.start(successdelay(shared_from_this()));
    }

    // The shared pointer is a parameter by value, so the coroutine keeps the Wall alive through
    // its waits.
    static Routine successdelay(std::shared_ptr<Wall> wall) {
        const TouchHold held = holdTouch();
        co_await seconds(1);
        // Needed for the rewarded skip, which comes here without passing through judgesuccess().
        save(Key::Scene24GameSuccessCondition, 1);
        wall->changed_();
        wall->clearAway();
        wall->gamewindow["n21"].show();
        sound().playeffect(Clip::movestoneeffect);
        co_await wall->gamewindow.transition("open").play();
        wall->gamewindow["n22"].hide();
    }

    void clearAway() const {
        setVisible(boardlist, false);
        setVisible(buttons_, false);
    }

    SceneView& hall_;
    ui::Object gamewindow;
    Action changed_;
    // Listed in the order of Piece, since the enum values index this vector. The initialiser reads
    // gamewindow, which must therefore stay declared above it.
    std::vector<ui::Object> boardlist = childrenOf(gamewindow, {"n1", "n2", "n3", "n4", "n5", "n6", "n7"});
    std::vector<ui::Object> buttons_ = childrenOf(gamewindow, {"n14", "n13", "n18", "n19"});
    Layout start_, layout_;
    std::optional<Piece> nowselectindex;
};

}  // namespace

void openTangramWall(SceneView& hall, Action changed) {
    std::make_shared<Wall>(hall, hall.openCloseUp("CJ2-4_Component_2067_lv02"), std::move(changed))->setUp();
}
