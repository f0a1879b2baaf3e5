/*
 * Animates the colour puzzle over a ColourBoard and opens the box when the colours are right. A
 * tap stores an orbit and holds touch; update then moves four pieces round the button, and at the
 * end of the sweep they snap into place, the board makes the same turn and the result is tested.
 * The pictures and board_ are changed separately, so a step has to move both alike.
 */
#include "scenes/chapter2/colour_box.h"

#include <cmath>

#include "platform/engine/log.h"
#include "scenes/chapter2/colour_board.h"
#include "scenes/mechanics/puzzle.h"

namespace {

/// In radians. An orbit stops just short of a quarter turn, and the pieces then snap into their slots.
constexpr float kSpeed = 3, kSweep = 1.54f;

/// The board on screen. Pieces and buttons are anchored at their centres.
class ColourBox final : public engine::Behaviour {
public:
    ColourBox(ui::Object window, SuccessOnce solved)
        : window_(std::move(window)), solved_(std::move(solved)) {}

private:
    struct Orbit {
        int button;
        ColourBoard::Ring pieces;
        std::array<Vec2, 4> from;
        float angle = 0;
    };

    ui::Object piece(int number) const { return window_["n" + std::to_string(number)]; }
    ui::Object button(int number) const { return window_["btn" + std::to_string(number)]; }

    void onCreate() override {
        // The places are noted before a turn can move the pieces, so that reset can put them back.
        for (int k = 1; k <= ColourBoard::kPieces; ++k) resetchesspositionlist.push_back(piece(k).position());
        for (int k = 1; k <= ColourBoard::kButtons; ++k) button(k).onTap([this, k] { beginTurn(k); });
        window_["n29"].onTap([this] { reset(); });
    }

    bool busy() const override { return orbit_.has_value(); }

    void update(float elapsed) override {
        if (!orbit_) return;
        // At 3 radians a second, the sweep of 1.54 takes about half a second. std::exchange
        // empties orbit_ before the turn is settled, so busy is already false when solved_ runs.
        orbit_->angle += elapsed * kSpeed;
        if (orbit_->angle < kSweep)
            runaround(*orbit_);
        else
            swapgameimageproperty(*std::exchange(orbit_, {}));
    }

    void beginTurn(int number) {
        turning_ = holdTouch();
        orbit_ = Orbit{.button = number, .pieces = board_.piecesAround(number)};
        std::ranges::transform(orbit_->pieces, orbit_->from.begin(),
                               [this](int k) { return piece(k).position(); });
    }

    void runaround(const Orbit& orbit) const {
        const Vec2 hub = button(orbit.button).position();
        for (size_t i = 0; i < orbit.pieces.size(); ++i) {
            // The angle is measured from the stored start, so rounding errors don't build up
            // between frames. With y growing downwards, an arm of (-50, -50) has a quarterOn of
            // (50, -50): upper left moves to upper right, clockwise like the rings.
            const Vec2 arm = orbit.from[i] - hub, quarterOn{-arm.y, arm.x};
            piece(orbit.pieces[i])
                .setPosition(hub + arm * std::cos(orbit.angle) + quarterOn * std::sin(orbit.angle));
        }
    }

    void swapgameimageproperty(const Orbit& orbit) {
        // Piece i takes the start of piece i + 1, wrapping from 3 to 0, which is the same shift
        // that board_.turn makes.
        for (size_t i = 0; i < orbit.pieces.size(); ++i)
            piece(orbit.pieces[i]).setPosition(orbit.from[(i + 1) % orbit.from.size()]);
        board_.turn(orbit.button);
        engine::log(engine::Level::Info, board_.colours());
        turning_.release();
        if (!board_.solved()) return;
        engine::log(engine::Level::Info, "游戏成功");
        solved_();
    }

    void reset() {
        buttonClick();
        board_ = {};
        for (int k = 1; k <= ColourBoard::kPieces; ++k) piece(k).setPosition(resetchesspositionlist[k - 1]);
    }

    ui::Object window_;
    SuccessOnce solved_;
    TouchHold turning_;  ///< while the pieces go round
    ColourBoard board_;
    std::vector<Vec2> resetchesspositionlist;
    std::optional<Orbit> orbit_;
};

}  // namespace

void boxgamepartwindow(SceneView& scene, Action opened) {
    const ui::Object window = scene.openCloseUp("CJ2-3_Component_2076_lv02");
    const auto openAfter = [&](float wait) {
        return boxOpens(scene, {.wait = wait, .key = Key::Scene23TableBoxCondition, .then = opened});
    };
    window.gameObject().attach<ColourBox>(window, openAfter(1));
    rewardedSkip(scene, window["n30"], openAfter(0.8f));
}
