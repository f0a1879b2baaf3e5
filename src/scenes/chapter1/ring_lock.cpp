/*
 * Runs a picture lock of three rings. Opening it puts the rings at their start angles and wires
 * two knobs; each tap turns the shared ring and the knob's own, then tests whether the picture is
 * whole. Progress lives only in the rings' rotations, so reopening starts over.
 */
#include "scenes/chapter1/ring_lock.h"

namespace {

constexpr float kTurnSeconds = 0.8f;

struct Ring {
    std::string_view child;
    int start, step;  ///< degrees
};

// Seven taps on n4 and five on n6 solve it: n1 reaches 90+7*90=720, n2 60+5*60=360 and n3
// 180+12*45=720.
constexpr Ring biground{"n3", 180, 45}, middleround{"n2", 60, 60}, smallround{"n1", 90, 90};
constexpr std::array kRings{biground, middleround, smallround};

void reset(ui::Object lock) {
    for (const Ring& ring : kRings) lock[ring.child].setRotation(static_cast<float>(ring.start));
}

bool pictureIsWhole(ui::Object lock) {
    return std::ranges::all_of(
        kRings, [lock](const Ring& ring) { return std::lround(lock[ring.child].rotation()) % 360 == 0; });
}

void enableButtons(ui::Object lock, bool enabled) {
    // Reset and skip are shut too, so neither can cut into a running tween.
    for (const ui::Object& button : childrenOf(lock, {"n4", "n6", "n9", "n10"})) button.setTouchable(enabled);
}

Done turn(ui::Object lock, Ring ring) {
    const ui::Object picture = lock[ring.child];
    return picture.tween(ui::Property::Rotation, picture.rotation(),
                         picture.rotation() + static_cast<float>(ring.step), kTurnSeconds);
}

/// Either knob turns the big ring, and one more of its own.
void wireKnob(ui::Object lock, std::string_view knob, Ring ownRing, SuccessOnce solved) {
    lock[knob].onTap([=] {
        enableButtons(lock, false);
        AudioManager::PlayScene14DiscGameSound();
        turn(lock, ownRing);
        turn(lock, biground).then([=] {
            enableButtons(lock, true);
            // The close-up may be closed during the 0.8 seconds of turning.
            if (pictureIsWhole(lock) && !isBeingClosed(lock)) solved();
        });
    });
}

}  // namespace

void openRingLock(SceneView& scene, SuccessOnce solved) {
    const ui::Object lock = scene.openCloseUp("CJ1-4_Component_2034_lv03");
    reset(lock);
    wireKnob(lock, "n4", smallround, solved);
    wireKnob(lock, "n6", middleround, solved);
    lock["n9"].onTap([lock] {
        buttonClick();
        reset(lock);
    });
    rewardedSkip(scene, lock["n10"], solved);
}
