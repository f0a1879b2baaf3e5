#include "scenes/chapter4/ring_puzzle.h"

#include <cmath>
#include <numbers>

namespace {

using Direction = RingBoard::Direction;

/// Carries a ball one slot round its ring.
class GameBall final : public engine::Behaviour {
public:
    explicit GameBall(ui::Object ball) : ball_(ball) {}

    /// `centre` is where the ball's position would be in the middle of the ring. With `anifinish` this ball
    /// announces the end of the move.
    void playani(Vec2 centre, Direction direction, bool anifinish) {
        CenterPosition = centre;
        r = ball_.position() - centre;
        sign_ = direction == Direction::clockwise ? 1 : -1;
        degreesLeft_ = kSlotDegrees;
        noticeanifinish = anifinish;
    }

private:
    static constexpr float kSlotDegrees = 360.f / RingBoard::kSlotsInRing, kDegreesPerSecond = 90;

    bool busy() const override { return degreesLeft_ > 0; }

    void update(float elapsed) override {
        if (!busy()) return;
        degreesLeft_ = std::max(0.f, degreesLeft_ - elapsed * kDegreesPerSecond);
        const float angle = sign_ * (kSlotDegrees - degreesLeft_) * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(angle), sin = std::sin(angle);
        ball_.setPosition(CenterPosition + Vec2{r.x * cos - r.y * sin, r.x * sin + r.y * cos});
        if (!busy() && noticeanifinish)
            after(0.06, [] { EventUtil::SendMessage(Event::Scene43GameBallAniFinish); });
    }

    ui::Object ball_;
    Vec2 CenterPosition, r;
    float sign_ = 1, degreesLeft_ = 0;
    bool noticeanifinish = false;
};

}  // namespace

RingPuzzle::RingPuzzle(ui::Object window, SuccessOnce solved) : window_(window), solved_(std::move(solved)) {
    for (int slot = 1; slot <= RingBoard::kBalls; ++slot) {
        const ui::Object ball = ballIn(slot);
        ballposlist.push_back(ball.position());
        ball.gameObject().attach<GameBall>(ball);
    }
    subscriptions_.add(Event::Scene43GameBallAniFinish, this, [this] { gameballanifinishcontrol(); });
}

void RingPuzzle::start() {
    for (int ring = 0; ring < RingBoard::kRings; ++ring) {
        const std::string group = "group" + std::to_string(ring + 1);
        window_[group + "shunbtn"].onTap([this, ring] { ballrotatation(ring, Direction::clockwise); });
        window_[group + "nibtn"].onTap([this, ring] { ballrotatation(ring, Direction::counterClockwise); });
    }
    window_["n74"].onTap([this] {
        buttonClick();
        board_ = {};
        placeBalls();
    });
}

void RingPuzzle::ballrotatation(int ring, Direction direction) {
    sound().playeffect(Clip::scene43gamebtn);
    touchOff();
    // A hub's box is as large as a ball's, so their positions can be compared.
    const Vec2 centre = window_["n" + std::to_string(77 + ring)].position();
    const RingBoard::Ring& slots = RingBoard::rings[ring];
    for (const int slot : slots)
        ballIn(slot).gameObject().behaviour<GameBall>()->playani(centre, direction, slot == slots.back());
    board_.turn(ring, direction);
}

void RingPuzzle::gameballanifinishcontrol() {
    placeBalls();
    if (board_.solved())
        solved_();
    else
        touchOn();
}

void RingPuzzle::placeBalls() const {
    for (int slot = 1; slot <= RingBoard::kBalls; ++slot) ballIn(slot).setPosition(ballposlist[slot - 1]);
}

ui::Object RingPuzzle::ballIn(int slot) const {
    return window_[std::to_string(board_.ballIn(slot))];
}
