/*
 * Runs a lock of three wheels whose values go from 0 to 5 without wrapping. symbolLock gives the
 * arrows one shared Opening, and each tap starts turn, which moves one value, rolls the new face
 * in and then compares all three values with the target.
 */
#include "scenes/chapter4/symbol_lock.h"

namespace {

constexpr int kValues = 6;

struct Wheel {
    const char *name, *down, *up;
    std::array<int, kValues> orderarr;  ///< the symbol that each value shows
};

constexpr std::array<Wheel, 3> kWheels{{
    {"n1", "n10", "n11", {1, 7, 3, 4, 5, 6}},
    {"n16", "n12", "n14", {1, 2, 3, 7, 5, 6}},
    {"n17", "n13", "n15", {1, 2, 3, 4, 7, 6}},
}};
// These are values, not symbols: through each wheel's orderarr, 4, 5 and 1 show the symbols 5, 6
// and 2.
constexpr std::array kTarget{4, 5, 1};

struct Opening {
    ui::Object closeUp;
    ClueGate clue;
    SuccessOnce solved;
    std::array<int, 3> clickvaluearr{};
    std::array<bool, 3> clicktoucharr{true, true, true};
};

Routine turn(std::shared_ptr<Opening> lock, int index, bool add) {
    AudioManager::LockPlay();
    if (!lock->clicktoucharr[index]) co_return;
    lock->clue.remind();
    const int value = lock->clickvaluearr[index] + (add ? 1 : -1);
    // A turn down at 0 or up at 5 ends here, before the wheel is locked.
    if (value < 0 || value >= kValues) co_return;

    lock->clickvaluearr[index] = value;
    lock->clicktoucharr[index] = false;
    const ui::Object wheel = lock->closeUp[kWheels[index].name];
    const std::string face = "ui://changjing4-1/2117-0" + std::to_string(kWheels[index].orderarr[value]);
    wheel[add ? "n1/n8" : "n1/n9"].setUrl(face);
    co_await wheel.transition(add ? "t0" : "t1").play();
    // The other loader follows once the roll is over, so that the next turn in either direction
    // starts from this face.
    wheel[add ? "n1/n9" : "n1/n8"].setUrl(face);
    lock->clicktoucharr[index] = true;

    if (lock->clickvaluearr == kTarget && lock->clue.open() && !isBeingClosed(wheel)) lock->solved();
}

}  // namespace

void symbolLock(SceneView& scene, ui::Object closeUp, ClueGate clue, SuccessOnce solved) {
    const auto lock = std::make_shared<Opening>(Opening{closeUp, std::move(clue), std::move(solved)});
    for (int index = 0; index < std::ssize(kWheels); ++index) {
        closeUp[kWheels[index].down].onTap([&scene, lock, index] { scene.start(turn(lock, index, false)); });
        closeUp[kWheels[index].up].onTap([&scene, lock, index] { scene.start(turn(lock, index, true)); });
    }
}
