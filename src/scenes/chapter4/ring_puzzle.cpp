/*
 * Keeps each ball's slot in its tags and treats the movement on screen as a separate matter. A
 * button gives the balls of one ring their new slots at once and sets each GameBall moving. One of
 * them sends an event when it is done, and the handler puts the balls exactly in place, gives
 * touch back and tests the colours. The constructor records the slots' positions; start() connects
 * the buttons.
 */
#include "scenes/chapter4/ring_puzzle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace ring_board;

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
        // One slot is 360 / 16 = 22.5 degrees, so at 90 degrees a second a move takes a quarter of
        // a second.
        degreesLeft_ = kSlotDegrees;
        noticeanifinish = anifinish;
    }

private:
    static constexpr float kSlotDegrees = 360.f / kSlotsInRing, kDegreesPerSecond = 90;

    bool busy() const override { return degreesLeft_ > 0; }

    void update(float elapsed) override {
        if (!busy()) return;
        degreesLeft_ = std::max(0.f, degreesLeft_ - elapsed * kDegreesPerSecond);
        // The angle is measured from the start of the move and applied to the first offset, so
        // rounding does not add up from frame to frame.
        const float angle = sign_ * (kSlotDegrees - degreesLeft_) * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(angle), sin = std::sin(angle);
        ball_.setPosition(CenterPosition + Vec2{r.x * cos - r.y * sin, r.x * sin + r.y * cos});
        // The short wait lets balls that are updated later in the same frame arrive before the
        // event is handled.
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
    for (int number = 1; number <= kBalls; ++number) {
        const ui::Object ball = window_[std::to_string(number)];
        ball.tags().colorenum = colourOf(number);
        ball.gameObject().attach<GameBall>(ball);
        ballimagelist.push_back(ball);
        ballposlist.push_back(ball.position());
    }
    // Comes after the loop, because it places the balls by the positions recorded there.
    reset();
    subscriptions_.add(Event::Scene43GameBallAniFinish, this, [this] { gameballanifinishcontrol(); });
}

void RingPuzzle::start() {
    for (int ring = 0; ring < kRings; ++ring) {
        const std::string group = "group" + std::to_string(ring + 1);
        window_[group + "shunbtn"].onTap([this, ring] { ballrotatation(ring, Direction::clockwise); });
        window_[group + "nibtn"].onTap([this, ring] { ballrotatation(ring, Direction::counterClockwise); });
    }
    window_["n74"].onTap([this] {
        buttonClick();
        reset();
    });
}

void RingPuzzle::ballrotatation(int ring, Direction direction) {
    sound().playeffect(Clip::scene43gamebtn);
    // Kept as a member, since the move goes on after this call returns. It bars a second turn or a
    // reset until the event comes.
    turning_ = holdTouch();
    // A hub's box is as large as a ball's, so their positions can be compared.
    const Vec2 centre = window_["n" + std::to_string(77 + ring)].position();
    for (const ui::Object& ball : ballimagelist) {
        int& slot = ball.tags().allindex;
        const int next = slotAfter(slot, rings[ring], direction);
        if (next == slot) continue;
        // Exactly one ball leaves the ring's last slot, so a turn sends one event. The old slot is
        // needed for this test, so it is overwritten only afterwards.
        ball.gameObject().behaviour<GameBall>()->playani(centre, direction, slot == rings[ring].back());
        slot = next;
    }
}

void RingPuzzle::gameballanifinishcontrol() {
    placeBalls();
    turning_.release();
    if (judgesuccess()) solved_();
}

// Compares colours and not ball numbers, so balls of one colour may stand in each other's slots.
bool RingPuzzle::judgesuccess() const {
    return std::ranges::all_of(ballimagelist, [](const ui::Object& ball) {
        return ball.tags().colorenum == ballrightstring.substr(ball.tags().allindex - 1, 1);
    });
}

void RingPuzzle::reset() const {
    for (int slot = 1; slot <= kBalls; ++slot) ballimagelist[slot - 1].tags().allindex = slot;
    placeBalls();
}

void RingPuzzle::placeBalls() const {
    // Slots count from 1 and the list from 0. Ball k started in slot k, so its recorded position
    // is that slot's.
    for (const ui::Object& ball : ballimagelist) ball.setPosition(ballposlist[ball.tags().allindex - 1]);
}
