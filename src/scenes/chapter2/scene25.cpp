// The riverside: a moored ferry with a locked chest, and the water for the formation.
#include "scenes/chapter2/progress.h"
#include "scenes/mechanics/dial_lock.h"
#include "story/chapter2/riverside.h"

namespace {

using namespace story::riverside;

class Scene25 final : public SceneView {
public:
    Scene25() : SceneView(Package::Scene25Pkgname, "CJ2-5_Component_window") {}

private:
    // The boat in the main view repeats what its close-up holds, so the pickups in
    // boatpartwindow() call refresh() to have it redrawn.
    void Allitemcondition() override {
        _view["n1/pole"].setVisible(isThere(Key::Scene25BoatStickCondition));
        _view["n1/pail"].setVisible(isThere(Key::Scene25BoatBarrelCondition));
        _view["n1/chest"].setPage(isSet(Key::Scene25BoatBoxCondition));
        _view["n1/chest/crank"].setVisible(isThere(Key::Scene25BoatBoxHandleCondition));
    }

    void setUp() override {
        hotspot("n1", &Scene25::boatpartwindow);
        hotspot("n5", &Scene25::riverpartwindow);
        pickUp({.item = _view["n2"], .key = Key::Scene25ShovelCondition, .tool = shovel});
        arrow("n10", "Scene23");
        punishWrongTaps(_view);
    }

    void boatpartwindow() {
        const ui::Object boat = openCloseUp("CJ2-5_Component_2072_lv02")["n1"], box = boat["n8"];
        punishWrongTaps(boat);
        pickUp({.item = boat["n6"], .key = Key::Scene25BoatStickCondition, .tool = pole, .then = refresh()});
        pickUp(
            {.item = boat["n7"], .key = Key::Scene25BoatBarrelCondition, .tool = barrel, .then = refresh()});
        pickUp({.item = box["n10"],
                .key = Key::Scene25BoatBoxHandleCondition,
                .tool = crank,
                .hint = 49,
                .then = refresh()});
        box.setPage(isSet(Key::Scene25BoatBoxCondition));
        // The key is read at each tap, so the lock no longer comes up once the chest has been
        // opened within this same close-up.
        box.onTap([this, box] {
            if (!isSet(Key::Scene25BoatBoxCondition)) lockpartwindow(box);
        });
    }

    void lockpartwindow(ui::Object box) {
        const ui::Object lock = openCloseUp("CJ2-5_Component_2074_lv02");
        const SuccessOnce open =
            boxOpens(*this, {.key = Key::Scene25BoatBoxCondition, .then = showDone(box)});
        // Five dials run from 1 to 5 and open at 4 3 5 2 1. The clue here is a function and not a
        // key: censerBurns, the same condition that changes the tablets in the hall.
        dialLock({.dials = childrenOf(lock, {"n5", "n6", "n7", "n8", "n9"}),
                  .first = 1,
                  .values = 5,
                  .target = {4, 3, 5, 2, 1},
                  .turn = clipFrames("n0", 3),
                  .sound = AudioManager::PlayScene14TVCupboardGameSound,
                  .clue = ClueGate(censerBurns),
                  .solved = [lock, open](TouchHold held) {
                      // The callback owns the hold until the transition ends, so no tap lands
                      // between solving the lock and marking the chest open.
                      lock.transition("t0").play().then([open, held] {
                          open();
                          held.release();
                      });
                  }});
    }

    void riverpartwindow() {
        const ui::Object river = openCloseUp("CJ2-5_Component_2075_lv02");
        river.onTap([this, river] {
            if (holding(tool::Barrel)) start(drawWater(river));
        });
    }

    // Swaps the empty barrel for a full one once the animation is over. The river is taken by
    // value because the routine goes on after the tap handler has returned. Touch is held from
    // before the first wait, so two quick taps cannot draw water twice with one barrel.
    Routine drawWater(ui::Object river) {
        const auto pails = childrenOf(river, {"tong01", "tong02"});
        const TouchHold held = holdTouch();
        hud::forgiveWrongTaps();
        setVisible(pails, true);
        co_await river.transition("t0").play();
        setVisible(pails, false);
        ToolUse::UseToolTimes(tool::Barrel);
        ToolPickUp::PickPpToolControl(barrelOfWater);
        hintDone(50);
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene25() {
    return std::make_unique<Scene25>();
}
