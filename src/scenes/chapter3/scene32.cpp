// The gate on the evening of the wedding, kept by men at cards who let nobody in without a gift.
#include "scenes/chapter3/linked_wheels.h"
#include "story/chapter3/old_gate.h"

namespace {

using namespace story::old_gate;

// The order matters, since the states are compared with `>=`. The numbers 0, 1 and 2 are also the
// pages of the box's close-up, so a new state needs a page in the same position.
enum Box { Broken, Mended, Open };

int boxState() {
    return stateOf(Key::Scene32BoxCondition);
}

// The puzzle chain is kept in saved keys, from which the `condition` methods redraw the gate. The
// ladder must be placed before the key can be taken, the ground dug before the button, and the
// button fitted before the wheels turn. The door's key is saved at the card players' desk.
class Scene32 final : public SceneView {
public:
    Scene32() : SceneView(Package::Scene32Pkgname, "CJ_3-2_Component_window") {}

private:
    void Allitemcondition() override {
        keycondition();
        landcondition();
        boxcondition();
        laddercondition();
        doorcondition();
        nextscene33btnconditon();
    }

    void keycondition() { _view["n1"].setVisible(isThere(Key::Scene32KeyCondition)); }
    void landcondition() {
        _view["n4"].setPage(isSet(Key::Scene32LandCondition));
        _view["n4/button"].setVisible(isThere(Key::Scene32LandButtonCondition));
    }
    // The gate view has just two pages for three states: at `Mended` the box still shows page 0,
    // with the button added; at `Open` it shows page 1.
    void boxcondition() {
        _view["n9"].setPage(boxState() >= Open);
        _view["n9/button"].setVisible(boxState() >= Mended);
        _view["n9/rope"].setVisible(isThere(Key::Scene32BoxRopeCondition));
    }
    // The ladder uses the page set named `c2` and the door the view's default one, so either can
    // change without disturbing the other.
    void laddercondition() { _view.setPage("c2", isSet(Key::Scene32LadderCondition)); }
    void doorcondition() { _view.setPage(isSet(Key::Scene32DoorCondition)); }
    void nextscene33btnconditon() { _view["n22"].setVisible(isSet(Key::Scene32DoorCondition)); }

    void setUp() override {
        arrow("n23", "Scene31");
        arrow("n22", "Scene33");
        punishWrongTaps(_view);
        pickUp({.item = _view["n12"],
                .key = Key::Scene32RedPacketCondition,
                .tool = emptyPacket,
                .hint = 56,
                .talkplay = true});
        hotspot("n9", &Scene32::boxpartwindow);
        hotspot("n11", &Scene32::deskpartwindow);
        hotspot("n4", &Scene32::landpartwindow);
        hotspot("n18", &Scene32::walltouchset);
        hotspot("n1", &Scene32::keytouchset);
        hotspot("n19", &Scene32::doortouchset);
        _view["n14"].onTap([] { say(goAway); });
    }

    // An open door leads straight on. While it is shut, the first tap plays the talk, and later
    // ones, for which `sayOnce` returns false, show the banner.
    void doortouchset() {
        if (isSet(Key::Scene32DoorCondition)) return goTo("Scene33");
        if (!sayOnce(Key::Scene32DoorFirstClickCondition, noGiftNoEntry)) hud::banner("现在还不能进去");
    }

    void walltouchset() {
        tryTool(*this, {.tool = tool::Ladder, .key = Key::Scene32LadderCondition, .then = [this] {
                            laddercondition();
                        }});
    }

    // Without the ladder the key is out of reach, and a tap only gives a remark, once. The
    // ladder's key is read at each tap, so placing it takes effect at once.
    void keytouchset() {
        if (isSet(Key::Scene32LadderCondition))
            take({.item = _view["n1"], .key = Key::Scene32KeyCondition, .tool = goldKey, .hint = 64});
        else
            sayOnce(Key::Scene32KeyFirstClickCondition, somethingInTheLantern);
    }

    // Handing over the red packet is what opens the door: this saves `Scene32DoorCondition`, which
    // `doortouchset` and the arrow to Scene33 depend on.
    void deskpartwindow() {
        const ui::Object desk = openCloseUp("CJ_3-2_Component_2088_lv02");
        caption(desk["n5"], "奇怪的符号");
        toolTap(*this, {.target = desk,
                        .tool = tool::RedPacket,
                        .key = Key::Scene32DoorCondition,
                        .props = {desk["n4"]},
                        .animation = desk.transition("t0"),
                        .hint = 58,
                        .then = [this] {
                            say(giftAccepted);
                            doorcondition();
                            nextscene33btnconditon();
                        }});
    }

    void landpartwindow() {
        const ui::Object land = openCloseUp("CJ_3-2_Component_2091_lv02");
        const ui::Transition digging = land.transition("t1");
        const bool dug = isSet(Key::Scene32LandCondition);
        // Ground dug on an earlier visit is shown at the end of the animation, untouched ground at
        // its start.
        digging.pose(dug ? digging.length() : 0);
        for (const char* thrust : {"shovel1", "shovel2", "shovel3", "shovel4"})
            digging.on(thrust, effect(Clip::shovelsoileffect));
        // The button lies in the close-up from the start, so it must ignore taps until the digging
        // is done; the spade's callback below lifts this.
        land["n4"].setTouchable(dug);
        pickUp({.item = land["n4"],
                .key = Key::Scene32LandButtonCondition,
                .tool = button,
                .hint = 60,
                .then = [this] { landcondition(); }});
        toolTap(*this, {.target = land,
                        .tool = tool::Spade,
                        .key = Key::Scene32LandCondition,
                        .otherwise = {"这里的土地很干燥，可能藏着什么东西"},
                        .animation = digging,
                        .then = [this, land] {
                            landcondition();
                            land["n4"].setTouchable(true);
                        }});
    }

    // Two steps share one key here: the button raises it to `Mended`, and solving the wheels
    // raises it to `Open`. `showBox` follows each change in the close-up and `boxcondition` does
    // so at the gate.
    void boxpartwindow() {
        const ui::Object box = openCloseUp("CJ_3-2_Component_2087_lv02");
        box["n12"].hide();
        showBox(box);
        pickUp({.item = box["n4"],
                .key = Key::Scene32BoxRopeCondition,
                .tool = rope,
                .hint = 61,
                .then = [this] { boxcondition(); }});
        toolTap(*this, {.target = box,
                        .tool = tool::Button,
                        .key = Key::Scene32BoxCondition,
                        .state = Mended,
                        .otherwise = {"缺了点零件，先去找找吧"},
                        .then = [this, box] {
                            showBox(box);
                            boxcondition();
                            holdTouchFor(*this, 0.3f);
                        }});

        // Both ways to open the box, solving the wheels and the rewarded skip, end in this one
        // callback, so they save and show the same result.
        const SuccessOnce opened = successDelay(*this, {.sound = Clip::openboxeffect,
                                                        .key = Key::Scene32BoxCondition,
                                                        .state = Open,
                                                        .then = [this, box] {
                                                            showBox(box);
                                                            boxcondition();
                                                        }});
        // The wheels are wired even while the box is broken; it is `showBox` that keeps their
        // buttons from responding until it is mended.
        linkedWheels(box, opened);
        rewardedSkip(*this, box["n13"], [box, opened] {
            // Hidden at once, ahead of the `showBox` call that comes with `opened`.
            box["n13"].hide();
            opened();
        });
    }

    // `n6`, `n7` and `n8` are the buttons `linkedWheels` listens to. They respond only at
    // `Mended`, so the wheels cannot be turned before the button is fitted or when the box is
    // reopened after it has been solved.
    static void showBox(ui::Object box) {
        box.setPage(boxState());
        box["n13"].setVisible(boxState() == Mended);
        for (const ui::Object& each : childrenOf(box, {"n6", "n7", "n8"}))
            each.setTouchable(boxState() == Mended);
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene32() {
    return std::make_unique<Scene32>();
}
