// The yard: a man who will not open his door, and everything needed to smoke him out.
#include "scenes/chapter1/popcorn_machine.h"
#include "scenes/mechanics/dial_lock.h"
#include "story/chapter1/yard.h"

namespace {

using namespace story::yard;

// The values are saved as numbers and compared by order, so a new state must keep the sequence and
// the old numbers. The hole moves through them one by one: the umbrella hooks out the block, the
// bamboo tube goes in, then the popcorn machine.
enum CatHole { BlockInside, Empty, TubeFitted, MachineSet };

int catHole() {
    return stateOf(Key::Scene13DoorHoleCondition);
}

void goIndoors() {
    // Scene14 comes first; after its talk has been finished, the door leads to Scene15 instead.
    goTo(isSet(Key::Scene14TalkFinishCondition) ? "Scene15" : "Scene14");
}

// Most of the yard supplies the door: the toolbox, plant, bucket and machine are worked in their
// own close-ups, while the cat hole's state decides what a tap on the door does. Setting the
// machine there starts the smoke sequence, whose closing talk raises the event that leads indoors.
class Scene13 final : public SceneView {
public:
    Scene13() : SceneView(Package::Scene13Pkgname, "CJ1-3_Component_window") {}

private:
    void ClassAwake() override {
        listen(Event::Scene13PopcornSetTalkFinish, [] {
            goTo("Scene14");
            AudioManager::OpendoorSound();
        });
    }

    void Allitemcondition() override {
        peppercondition();
        popcornmachinecondition();
        doorcondition();
        toolboxcondition();
        // From MachineSet on, the window changes its page and the n14 way indoors appears.
        _view["n1"].setPage(catHole() >= MachineSet);
        _view["n14"].setVisible(catHole() >= MachineSet);
    }

    void peppercondition() {
        _view["n20/red"].setVisible(isThere(Key::Scene13RedPepperCondition));
        _view["n20/green"].setVisible(isThere(Key::Scene13GreenPepperCondition));
    }

    void popcornmachinecondition() { showPopcornMachineInYard(_view["n8"]); }

    void doorcondition() {
        const bool umbrellaWaits = catHole() == BlockInside && isThere(Key::Scene13DoorUmbrellaCondition);
        // Page 0 needs both the block in the hole and the umbrella still there. With the umbrella
        // taken, or the hole at Empty or TubeFitted, it is page 1; at MachineSet it is page 2.
        _view["n3"].setPage(catHole() >= MachineSet ? 2 : umbrellaWaits ? 0 : 1);
        _view["n3/tube"].setVisible(catHole() == TubeFitted);
    }

    void toolboxcondition() {
        _view["n2"].setPage(isSet(Key::Scene13ToolBoxCondition));
        _view["n2/saw"].setVisible(isThere(Key::Scene13ToolBoxSawCondition));
        _view["n2/lighter"].setVisible(isThere(Key::Scene13ToolBoxLighterCondition));
    }

    void setUp() override {
        // These belong to the smoke sequence and stay hidden until playplotcontrol shows them.
        setVisible(childrenOf(_view, {"n16", "n17", "n18", "n19"}), false);
        hotspot("n3", &Scene13::doorpartwindow);
        hotspot("n8", &Scene13::popcornmachinepartwindow);
        hotspot("n20", &Scene13::pepperpartwindow);
        hotspot("n2", &Scene13::toolboxpartwindow);
        pickUp({.item = _view["n7"], .key = Key::Scene13BucketCondition, .tool = bucket});
        _view["n1"].onTap([] {
            const bool calledAtTheDoor = isSet(Key::Scene13DoorFirstClickCondition);
            // Once the machine is set, the test stops before sayOnce, so the talk is neither
            // played nor used up. Before that the first tap gives a talk, chosen by whether the
            // door has been tried, and later taps give the banner.
            if (catHole() >= MachineSet ||
                !sayOnce(Key::Scene13WindowFirstClickCondition,
                         calledAtTheDoor ? shadowAtTheWindow : shadowBeforeKnocking))
                hud::banner("有个人的身影");
        });
        caption(_view["n6"], "被锁死了，无法打开");
        arrow("n13", "Scene12");
        _view["n14"].onTap(goIndoors);
        punishWrongTaps(_view);
    }

    void pepperpartwindow() {
        const ui::Object plant = openCloseUp("CJ1-3_Component_2027_lv02");
        const auto picked = [this] { peppercondition(); };
        pickUp(
            {.item = plant["n1"], .key = Key::Scene13RedPepperCondition, .tool = redPepper, .then = picked});
        pickUp({.item = plant["n2"],
                .key = Key::Scene13GreenPepperCondition,
                .tool = greenPepper,
                .then = picked});
    }

    void toolboxpartwindow() {
        const ui::Object toolbox = openCloseUp("CJ1-3_Component_2024_lv02");
        toolbox.setPage(isSet(Key::Scene13ToolBoxCondition));
        punishWrongTaps(toolbox);
        toolbox["n3"].onTap([this, toolbox] { openDiscLock(toolbox); });

        // The hint is done only when both tools are gone, whichever goes first. Taking the saw
        // alone leaves the lighter there, so nothing is marked until the second pick-up.
        const auto taken = [this] {
            toolboxcondition();
            if (!isThere(Key::Scene13ToolBoxSawCondition) && !isThere(Key::Scene13ToolBoxLighterCondition))
                hintDone(10);
        };
        pickUp({.item = toolbox["n4"], .key = Key::Scene13ToolBoxSawCondition, .tool = saw, .then = taken});
        pickUp({.item = toolbox["n5"],
                .key = Key::Scene13ToolBoxLighterCondition,
                .tool = lighter,
                .then = taken});
    }

    void openDiscLock(ui::Object toolbox) {
        const ui::Object lock = openCloseUp("CJ1-3_Component_2024_lv03");
        // The yard's toolbox redraws itself from the saved key, but the close-up beneath the lock
        // needs its page set directly.
        const auto opened = [this, toolbox] {
            toolboxcondition();
            toolbox.setPage(1);
            sound().playeffect(Clip::openboxeffect);
        };
        // Five values of 72 degrees make a full turn of 360. The targets differ for each disc,
        // from 0 for n2 up to 4 for n6, which is 4*72=288 degrees.
        dialLock({.dials = childrenOf(lock, {"n2", "n3", "n4", "n5", "n6"}),
                  .values = 5,
                  .target = {0, 1, 2, 3, 4},
                  .turn = rotateBy(72, 0.8f),
                  .countsOnArrival = true,
                  .sound = AudioManager::PlayScene14DiscGameSound,
                  .clue = ClueGate([] { return stateOf(Key::Scene12DeskDonationCondition) == 2; }),
                  .solved = successDelay(*this, {.wait = 0.5f,
                                                 .key = Key::Scene13ToolBoxCondition,
                                                 .then = opened,
                                                 .ending = Ending::CloseCloseUp})});
    }

    void popcornmachinepartwindow() {
        // The callback redraws only the machine, as the steps taken in its close-up do not touch
        // the rest of the yard.
        openPopcornMachine(*this, [this] { popcornmachinecondition(); });
    }

    void doorpartwindow() {
        if (catHole() >= MachineSet) return goIndoors();
        const ui::Object door = openCloseUp("CJ1-3_Component_2026_lv02");
        setVisible(childrenOf(door, {"n5", "n6"}), false);
        showCatHole(door);
        sayOnce(Key::Scene13DoorFirstClickCondition, knocking);
        pickUp(
            {.item = door["n1"], .key = Key::Scene13DoorUmbrellaCondition, .tool = umbrella, .then = [this] {
                 doorcondition();
             }});
        // The hole's state picks the one tool that counts. With the block inside, hookBlock
        // handles every tap, including those without the umbrella; in the next two states a tap
        // without the right tool falls through and changes nothing. The state is read afresh on
        // each tap, so all three steps can be done in one visit.
        door["n7"].onTap([this, door] {
            if (catHole() == BlockInside)
                hookBlock(door);
            else if (catHole() == Empty && holding(tool::BambooTube))
                fitTube(door);
            else if (catHole() == TubeFitted && holding(tool::PopcornMachine))
                start(setMachine(door));
        });
    }

    static void showCatHole(ui::Object door) {
        door["glimpse"].setVisible(catHole() == BlockInside);
        door["n2"].setVisible(catHole() < TubeFitted);
        door["n4"].setVisible(catHole() >= TubeFitted);
    }

    void hookBlock(ui::Object door) {
        // The key holds a CatHole rather than a plain flag, so the state to save is named here.
        tryTool(*this, {.tool = tool::Umbrella,
                        .key = Key::Scene13DoorHoleCondition,
                        .state = Empty,
                        .otherwise = {"可以隐约看到里面有什么东西"},
                        .props = childrenOf(door, {"n5", "n6"}),
                        .animation = door.transition("t0"),
                        .wait = 0.8f,
                        .gives = woodBlock,
                        .hint = 8});
    }

    void fitTube(ui::Object door) {
        ToolUse::UseToolTimes(tool::BambooTube);
        // Saved before the two redraws, because both read the hole's state: n2 gives way to n4 in
        // the close-up, and the tube appears on the yard door.
        save(Key::Scene13DoorHoleCondition, TubeFitted);
        showCatHole(door);
        doorcondition();
    }

    // The state is saved while the burst animation is still running. If the scene is left from
    // here on, the door no longer opens its close-up but leads indoors through goIndoors.
    Routine setMachine(ui::Object door) {
        const TouchHold held = holdTouch();
        door.setPage(1);
        door.transition("bao").play();
        ToolUse::UseToolTimes(tool::PopcornMachine);
        save(Key::Scene13DoorHoleCondition, MachineSet);
        hintDone(16);
        co_await seconds(0.6);
        hud::closeCloseUp();
        // Started while this routine still has its own TouchHold, and the next routine takes
        // another for itself.
        start(playplotcontrol());
    }

    // n19 appears alone for half a second, then the other three join it with the bang. The talk
    // waits for the whole animation, and its finish event is what changes the scene.
    Routine playplotcontrol() {
        const TouchHold held = holdTouch();
        _view["n19"].show();
        co_await seconds(0.5);
        setVisible(childrenOf(_view, {"n16", "n17", "n18"}), true);
        AudioManager::PopcornBoom();
        co_await _view.transition("bmhj_bao").play();
        say(smokedOut, Event::Scene13PopcornSetTalkFinish);
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene13() {
    return std::make_unique<Scene13>();
}
