/*
 * Runs the popcorn machine's close-up and picks its page in the yard. Progress lives in saved
 * keys, read through small helpers, so both views follow from the same state. Taps choose a step
 * by the tool in hand, and a completed step saves its key and ends in `finishStep`, which redraws
 * the close-up and tells the caller. The crank counts are not saved, so a new opening starts them
 * from zero.
 */
#include "scenes/chapter1/popcorn_machine.h"

#include "platform/engine/log.h"
#include "scenes/mechanics/tools.h"
#include "story/chapter1/yard.h"

namespace {

using namespace story::yard;

constexpr int kLeftTurns = 3, kRightTurns = 5;
/// The clip holds a whole turn to the right and then one to the left.
constexpr int kFramesPerTurn = 9, kRightTurnFrame = 1, kLeftTurnFrame = kRightTurnFrame + kFramesPerTurn;

// These values are saved and compared by order, so their sequence matters: `>= Laid` holds for Lit
// too.
enum Firewood { None, Laid, Lit };

bool hasBucket() {
    return isSet(Key::Scene13PopcornmachineBucketCondition);
}

int firewood() {
    return stateOf(Key::Scene13PopPopcornmachineFireWoodCondition);
}

int peppers() {
    return stateOf(Key::Scene13PopcornmachineCloseCondition);
}

// Either colour of pepper adds one to the same count.
bool loaded() {
    return peppers() >= 2;
}

// Fire and peppers may come in either order; the cranks appear once both are there.
bool hot() {
    return firewood() >= Lit && loaded();
}

bool takenAway() {
    return isSet(Key::Scene13PopcornmachineMakeSmokeFinishCondition);
}

/// One opening of the close-up, kept alive by its tap handlers. Touch is off while any of its routines runs,
/// so the close-up outlasts them.
class Machine {
public:
    Machine(SceneView& scene, ui::Object window, Action changed)
        : scene_(scene), window_(window), changed_(std::move(changed)) {
        // `show` leaves these two alone and only `lightFire` reveals them, so they are seen just
        // in the opening in which the fire is lit.
        setVisible(childrenOf(window_, {"n9", "n10"}), false);
        window_["bmhj"].setFrame(1);
        show();
    }

    void tapBody() {
        if (loaded()) return;
        if (holding(tool::GreenPepper)) return scene_.start(addPepper(tool::GreenPepper, "pepper_G"));
        if (holding(tool::RedPepper)) return scene_.start(addPepper(tool::RedPepper, "pepper_R"));
        if (hasBucket() || !sayOnce(Key::Scene13PopcornmachineFristClickCondition, machineWithoutStove))
            hud::banner("爆米花机器，需要组装起来才能用");
    }

    // The order of assembly is kept here: firewood needs the bucket in place, and the lighter
    // needs firewood that is laid but not yet lit. A tool used out of turn does nothing.
    void tapBeneath() {
        if (holding(tool::IronBucket))
            scene_.start(fitBucket());
        else if (holding(tool::Firewood) && hasBucket())
            layFirewood();
        else if (holding(tool::Lighter) && firewood() == Laid)
            scene_.start(lightFire());
    }

    void crankLeft() { crank(leftvalue, kLeftTurnFrame); }
    void crankRight() { crank(rightvalue, kRightTurnFrame); }

private:
    void show() const {
        setVisible(childrenOf(window_, {"n2", "n3"}), hasBucket());
        window_["n7"].setVisible(firewood() >= Laid);
        window_["fire"].setVisible(firewood() >= Lit);
        window_["n1"].setPage(loaded());
        window_["n1"].setVisible(!hot());
        setVisible(childrenOf(window_, {"bmhj", "n5", "n6"}), hot() && !takenAway());
    }

    void finishStep() const {
        show();
        changed_();
    }

    // The count rises only after the animation. The hold keeps a second tap from starting another
    // pepper meanwhile, which could carry the count past two.
    Routine addPepper(int pepper, std::string animation) {
        const TouchHold held = holdTouch();
        co_await window_["n1"].transition(animation).play();
        save(Key::Scene13PopcornmachineCloseCondition, peppers() + 1);
        ToolUse::UseToolTimes(pepper);
        if (loaded()) hintDone(12);
        finishStep();
    }

    Routine fitBucket() {
        const TouchHold held = holdTouch();
        // Saved before the animation, unlike a pepper, so the step already counts while the
        // animation plays.
        save(Key::Scene13PopcornmachineBucketCondition, 1);
        ToolUse::UseToolTimes(tool::IronBucket);
        hintDone(13);
        // Shown by hand because `show` runs only after the animation; n3 waits for that call.
        window_["n2"].show();
        co_await window_.transition("bmhj01").play();
        finishStep();
    }

    void layFirewood() const {
        save(Key::Scene13PopPopcornmachineFireWoodCondition, Laid);
        ToolUse::UseToolTimes(tool::Firewood);
        finishStep();
    }

    Routine lightFire() {
        const TouchHold held = holdTouch();
        save(Key::Scene13PopPopcornmachineFireWoodCondition, Lit);
        ToolUse::UseToolTimes(tool::Lighter);
        hintDone(14);
        setVisible(childrenOf(window_, {"fire", "n9", "n10"}), true);
        co_await window_.transition("bmhj02").on("fire", effect(Clip::lighterfireeffect)).play();
        finishStep();
    }

    void crank(int& turns, int frame) {
        // Taps during a turn are dropped without being counted, until the playback's end clears
        // the flag.
        if (std::exchange(popaniplaying, true)) return;
        // The last frame is included: a right turn plays frames 1 to 9, a left turn 10 to 18.
        window_["bmhj"].playFrames(frame, frame + kFramesPerTurn - 1, 1, 1).then([this] {
            popaniplaying = false;
        });
        // `turns` refers to one of the two counters, so the checks below already include this
        // turn.
        ++turns;
        buttonClick();
        // Only the totals matter, not the order of turns. At 3 left and 4 right, one more right
        // finishes, while one more left makes 4 and sets both back to zero.
        if (leftvalue == kLeftTurns && rightvalue == kRightTurns) {
            scene_.start(takeAway());
        } else if (leftvalue > kLeftTurns || rightvalue > kRightTurns) {
            leftvalue = rightvalue = 0;
            say(crankedTooFar);
        }
    }

    Routine takeAway() {
        engine::log(engine::Level::Console, "制作完成");
        const TouchHold held = holdTouch();
        // The cranks go before the wait, while bmhj stays until `finishStep` finds the product
        // taken away.
        setVisible(childrenOf(window_, {"n5", "n6"}), false);
        co_await seconds(1);
        // Saved only now, with the tool: a player who quits during the wait must not lose the machine.
        save(Key::Scene13PopcornmachineMakeSmokeFinishCondition, 1);
        ToolPickUp::PickPpToolControl(popcornMachine);
        hintDone(15);
        finishStep();
    }

    SceneView& scene_;
    ui::Object window_;
    Action changed_;
    int leftvalue = 0, rightvalue = 0;
    bool popaniplaying = false;
};

}  // namespace

void showPopcornMachineInYard(ui::Object machine) {
    // The first condition that holds decides: 0 without the bucket, 1 without firewood, 2 until
    // hot, 3 until taken away, then 4. A lit fire with one pepper is still page 2, with the flames
    // shown separately.
    machine.setPage(!hasBucket() ? 0 : firewood() == None ? 1 : !hot() ? 2 : !takenAway() ? 3 : 4);
    machine["fire"].setVisible(firewood() >= Lit);
}

void openPopcornMachine(SceneView& scene, Action changed) {
    const ui::Object window = scene.openCloseUp("CJ1-3_Component_2028_lv02");
    const auto machine = std::make_shared<Machine>(scene, window, std::move(changed));
    // Each handler holds a share of the machine, which keeps it alive once this function has
    // returned.
    window["n1"].onTap([machine] { machine->tapBody(); });
    window["n11"].onTap([machine] { machine->tapBeneath(); });
    window["n6"].onTap([machine] { machine->crankLeft(); });
    window["n5"].onTap([machine] { machine->crankRight(); });
}
