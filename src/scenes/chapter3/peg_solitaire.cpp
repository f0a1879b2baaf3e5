/*
 * Turns taps into peg jumps. `PegBoard` decides what is legal, and the alpha of each hole object
 * shows whether a peg stands there; `jumpTo` changes the board first and the pictures after it.
 * The holes must carry their coordinates before `Opening` is built, because its constructor calls
 * `reset`, which reads them.
 */
#include "scenes/chapter3/peg_solitaire.h"

#include "scenes/chapter3/peg_board.h"

namespace {

constexpr Color kPlain = Color::rgb(0xffffff), kSelected = Color::rgb(0xff0000);

PegBoard::Hole placeOf(ui::Object hole) {
    const auto& fields = hole.as<KongMingChessCom>();
    return {fields.chessposx, fields.chessposy};
}

ui::Object pegIn(ui::Object hole) {
    return hole["n2"];
}

class Opening {
public:
    Opening(std::vector<ui::Object> holes, SuccessOnce won)
        : chesslist(std::move(holes)), won_(std::move(won)) {
        reset();
    }

    void reset() {
        select({});
        board_ = {};
        for (const ui::Object& hole : chesslist) hole.setAlpha(board_.empty(placeOf(hole)) ? 0 : 1);
    }

    // Tapping the selected peg again drops it, and tapping another peg moves the selection there.
    // An empty hole matters only while a peg is selected.
    void tap(ui::Object hole) {
        if (hole == click1) return select({});
        if (!board_.empty(placeOf(hole))) {
            select(hole);
            AudioManager::MoveChess();
        } else if (click1) {
            jumpTo(hole);
        }
    }

private:
    void select(ui::Object peg) {
        if (click1) pegIn(click1).setTint(kPlain);
        click1 = peg;
        if (click1) pegIn(click1).setTint(kSelected);
    }

    // An illegal jump leaves the selection as it was, so the player can try another hole.
    void jumpTo(ui::Object hole) {
        const auto taken = board_.jump(placeOf(click1), placeOf(hole));
        if (!taken) return;
        click1.setAlpha(0);
        hole.setAlpha(1);
        select({});
        AudioManager::MoveChess();

        const engine::Done blink = findchess(*taken).fade(1, 0, 0.2f, {.repeat = 2, .yoyo = true});
        // The win outlasts the last blink, and holds touch itself.
        if (board_.won())
            won_();
        else
            blink.then([held = holdTouch()] { held.release(); });
    }

    // The search result is dereferenced unchecked, so `place` must belong to a listed hole.
    ui::Object findchess(PegBoard::Hole place) const { return *std::ranges::find(chesslist, place, placeOf); }

    PegBoard board_;
    std::vector<ui::Object> chesslist;
    ui::Object click1;  ///< the selected peg
    SuccessOnce won_;
};

}  // namespace

void pegSolitaire(ui::Object chesscom, ui::Object resetbtn, SuccessOnce won) {
    std::vector<ui::Object> holes = chesscom.children();
    // `n1` is a child of the board but not a hole, and its name holds no coordinates.
    std::erase(holes, chesscom["n1"]);
    for (const ui::Object& hole : holes) {
        hole.as<KongMingChessCom>() = {hole.name()[0] - '0', hole.name()[1] - '0'};
        // An empty hole has alpha 0 and must still take taps, being where a jump lands.
        hole.keepTouchableWhenClear();
    }

    const auto opening = std::make_shared<Opening>(holes, std::move(won));
    for (const ui::Object& hole : holes) hole.onTap([opening, hole] { opening->tap(hole); });
    resetbtn.onTap([opening] {
        buttonClick();
        opening->reset();
    });
}
