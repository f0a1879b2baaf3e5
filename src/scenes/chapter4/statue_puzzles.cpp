/*
 * Sets up the eye, the dials and the teeth, each for one opening of its window. The eye and the
 * teeth are behaviours attached to the window, which keep the player's moves as a string of digits
 * and compare it with a fixed answer; the dials are described to the shared dialLock. Success is
 * reported only while the puzzle's clue gate is open.
 */
#include "scenes/chapter4/statue_puzzles.h"

#include <cmath>

#include "scenes/mechanics/dial_lock.h"

namespace {

class EyePuzzle final : public engine::Behaviour {
public:
    EyePuzzle(ui::Object window, SuccessOnce solved)
        : window_(window), eyecom(window["n1"]), initpos(eyecom.position()), solved_(std::move(solved)) {
        eyecom.onSwipe([this](ui::Swipe swipe) { follow(swipe.last - swipe.start); },
                       [this] { start(judgeSoon()); });
    }

private:
    static constexpr float kSwipeLength = 40;
    static constexpr char kUp = '1', kDown = '2', kLeft = '3', kRight = '4';
    // Reads 2334: down, left, left, right.
    static inline const std::string kAnswer{kDown, kLeft, kLeft, kRight};

    // Called while the finger moves. The longer axis decides and must pass 40, with y growing
    // downwards: a drag of (60, -15) is a look to the right, (30, 35) is none. moveable lets one
    // look through until judge allows the next.
    void follow(Vec2 by) {
        if (!moveable) return;
        if (std::abs(by.x) > std::abs(by.y)) {
            if (by.x > kSwipeLength) look(kRight, {420, initpos.y});
            if (by.x < -kSwipeLength) look(kLeft, {-80, initpos.y});
        } else {
            if (by.y > kSwipeLength) look(kDown, {initpos.x, 720});
            if (by.y < -kSwipeLength) look(kUp, {initpos.x, 330});
        }
    }

    void look(char direction, Vec2 position) {
        looking = holdTouch();
        moveable = false;
        AudioManager::MoveChess();
        ++looks_;
        valuelist += direction;
        eyecom.setPosition(position);
        showCount();
    }

    // Starts at each lifted finger, even after a drag too short for a look. If a real look follows
    // within the 0.7 seconds, looks_ has gone from 0 to 1, say, and the older judge lapses.
    Routine judgeSoon() {
        const int looks = looks_;
        co_await seconds(0.7);
        // A later swipe has a judge of its own, and its finger may still be down.
        if (looks == looks_) judge();
    }

    void judge() {
        // Touch comes back as this ends, once a success has taken a hold of its own.
        const TouchHold looked = std::exchange(looking, {});
        eyecom.setPosition(initpos);
        statuesSeen_.remind();
        // While the clue is missing the digits are neither judged nor cleared, so the list can
        // grow past four; showCount caps the page for that.
        if (statuesSeen_.open() && valuelist.size() == kAnswer.size()) {
            if (valuelist == kAnswer) return solved_();
            valuelist.clear();
            showCount();
            hud::banner("好像不是这么摆弄的，再试试吧");
        }
        moveable = true;
    }

    void showCount() const { window_.setPage(static_cast<int>(std::min(valuelist.size(), kAnswer.size()))); }

    ui::Object window_, eyecom;
    Vec2 initpos;
    SuccessOnce solved_;
    ClueGate statuesSeen_{Key::Scene45ColumnnuFirstClickCondition, Key::Scene45ColumnaiFirstClickCondition,
                          Key::Scene45ColumnleFirstClickCondition};
    std::string valuelist;
    bool moveable = true;
    TouchHold looking;  ///< from a swipe until it is judged
    int looks_ = 0;
};

class ToothPuzzle final : public engine::Behaviour {
public:
    ToothPuzzle(ui::Object window, SuccessOnce solved) : solved_(std::move(solved)) {
        for (size_t n = 1; n <= kAnswer.size(); ++n) {
            const ui::Object tooth = window["n" + std::to_string(n)];
            tooth.as<Toothcom>().groupnum = n <= kAnswer.size() / 2 ? 1 : 2;
            tooth.onTap([this, tooth] { push(tooth); });
            toothlist.push_back(tooth);
            initpos.push_back(tooth.position());
        }
        window["n19"].onTap([this] { reset(); });
    }

private:
    /// The upper row and then the lower, from the left.
    static constexpr std::string_view kAnswer = "0110010110011110";

    // A push cannot be taken back singly, so a wrong tooth spoils the pattern until reset. The
    // references bind to the tooth's own state, which must be marked before judgesuccess reads it.
    void push(ui::Object tooth) {
        auto& [groupnum, hide] = tooth.as<Toothcom>();
        if (hide == '0') return;
        skullSeen_.remind();
        sound().playeffect(Clip::scene45toothgameeffect);
        hide = '0';
        const float y = tooth.position().y;
        tooth.tween(ui::Property::Y, y, groupnum == 1 ? y - 200 : y + 200, 1);
        judgesuccess();
    }

    // Wants an exact match, judged at the push and not when the tooth has stopped: n1, n4, n5, n7,
    // n10, n11 and n16 must be out and the rest still in.
    void judgesuccess() const {
        std::string valuelist;
        for (const ui::Object& tooth : toothlist) valuelist += tooth.as<Toothcom>().hide;
        if (valuelist == kAnswer && skullSeen_.open()) solved_();
    }

    void reset() {
        buttonClick();
        for (size_t i = 0; i < toothlist.size(); ++i) {
            // A tooth still sliding would otherwise be carried on by its tween, away from the
            // place it is put back to.
            toothlist[i].killTweens();
            toothlist[i].setPosition(initpos[i]);
            toothlist[i].as<Toothcom>().hide = '1';
        }
    }

    SuccessOnce solved_;
    ClueGate skullSeen_{Key::Scene44SkeletonFirstClickCondition};
    std::vector<ui::Object> toothlist;
    std::vector<Vec2> initpos;
};

}  // namespace

void eyePuzzle(ui::Object window, SuccessOnce solved) {
    window.gameObject().attach<EyePuzzle>(window, std::move(solved));
}

void dialPuzzle(ui::Object window, SuccessOnce solved) {
    // Values count from 0 and pictures from 1, so the target 3 is the picture 2143-04. The dials
    // start on 0, which is what the last one needs.
    const auto faceOf = [](const DialStep& step) {
        return "ui://changjing4-5/2143-0" + std::to_string(step.to + 1);
    };
    dialLock({.dials = childrenOf(window, {"n2", "n3", "n4", "n5", "n6"}),
              .values = 7,
              .target = {3, 5, 1, 6, 0},
              .turn = rollingFaces("n0/n7", "n0/n8", faceOf),
              .sound = AudioManager::LockPlay,
              .clue = {Key::Scene42ArmComRealityGetClueCondition},
              .solved = std::move(solved)});
}

void toothPuzzle(ui::Object window, SuccessOnce solved) {
    window.gameObject().attach<ToothPuzzle>(window, std::move(solved));
}
