// Before the ancestral hall: a crow with the key, a cart to lure it down to, and an iron box under a stone.
#include "scenes/chapter2/progress.h"
#include "scenes/mechanics/dial_lock.h"
#include "story/chapter2/hall_door.h"

namespace {

using namespace story::hall_door;

// States of the iron box, which also serve as its page numbers; 0 is a box still lacking its
// button.
constexpr int kButtonFitted = 1, kBoxOpen = 2;

class Scene22 final : public SceneView {
public:
    Scene22() : SceneView(Package::Scene22Pkgname, "CJ2-2_Component_window") {}

private:
    // Draws the scene from the saved keys alone, so it can be repeated freely, and it has to run
    // after a key is saved for the change to show.
    void Allitemcondition() override {
        const bool birdIsDown = isSet(Key::Scene22CartValleyBirdCondition);
        _view["n10"].setPage(stateOf(Key::Scene22IronBoxCondition));
        _view["n10/tablet"].setVisible(isThere(Key::Scene22IronBoxBoardCondition));
        _view["n8"].setPage(isSet(Key::Scene22StoneCondition));
        _view["n1"].setPage(isSet(Key::Scene22HallDoorCondition));
        // Pushing the cart takes it from page 0 to 1, and cutting the sack to 2; n4 vanishes at
        // that same point.
        _view["n5"].setPage(!isSet(Key::Scene22CartCondition) ? 0 : birdIsDown ? 2 : 1);
        _view["n5/n7"].setVisible(isThere(Key::Scene22CartOilCondition));
        _view["n5/key"].setVisible(isThere(Key::Scene22CartKeyCondition));
        _view["n4"].setVisible(!birdIsDown);
        _view["n12"].setVisible(isSet(Key::Scene22HallDoorCondition) || chapter3IsOver());
        if (chapter3IsOver()) _view["n12/n0"].setTint({1, 0, 0, 1});
    }

    void setUp() override {
        hotspot("n4", &Scene22::birdpartwindow);
        hotspot("n5", &Scene22::cartpartwindow);
        hotspot("n1", &Scene22::halldoorpartwindow);
        hotspot("n8", &Scene22::stonepartwindow);
        arrow("n13", "Scene23");
        arrow("n14", "Scene21");
        arrow("n12", "Scene24");
        punishWrongTaps(_view);
    }

    void birdpartwindow() {
        const ui::Object bird = openCloseUp("CJ2-2_Component_2052_lv02");
        sayOnce(Key::Scene22BirdFirstClickCondition, somethingInItsBeak);
        caption(bird, "鸟嘴里面好像叼着东西");
        bird.onTap(effect(Clip::birdeffect));
    }

    void cartpartwindow() {
        const ui::Object cart = openCloseUp("CJ2-2_Component_2053_lv02"), sack = cart["n13"];
        const bool pushed = isSet(Key::Scene22CartCondition),
                   cut = isSet(Key::Scene22CartValleyBirdCondition);
        punishWrongTaps(cart);
        // Only cutSack shows these, for its animation, so a close-up that is opened again leaves
        // them out.
        setVisible(childrenOf(cart, {"bird00", "n13/n9"}), false);
        setVisible(childrenOf(cart, {"bird01", "n21", "n13/n7", "n13/n8"}), cut);
        cart.setPage(pushed);
        sack.setTouchable(pushed);
        // In a newly opened close-up, animations that have already happened are set to their last
        // pose instead of being played again.
        if (pushed) cart.transition("tuiche").poseAtEnd();
        if (cut) {
            sack.transition("t0").poseAtEnd();
            cart["bird01"].transition("bird_loop").loop();
        }

        pickUp({.item = cart["n18"],
                .key = Key::Scene22CartOilCondition,
                .tool = diesel,
                .hint = 34,
                .then = refresh()});
        cart["n12"].onTap([this, cart] {
            if (holding(tool::Wheel, {"推车太重了，挪不开"})) start(pushCart(cart));
        });
        sack.onTap([this, cart] {
            // The key is tested before the tool, so a sack that is already cut ignores the knife.
            if (!isSet(Key::Scene22CartValleyBirdCondition) && holding(tool::Knife)) start(cutSack(cart));
        });
        // This item is a child of bird01, which stays hidden until the sack is cut, so it can't be
        // taken earlier.
        pickUp({.item = cart["bird01/n9"],
                .key = Key::Scene22CartKeyCondition,
                .tool = oldKey,
                .hint = 39,
                .then = refresh()});
    }

    // The key is saved and the wheel used up only after the animation, so quitting midway leaves
    // the cart unpushed and the wheel unspent. Both have to stay on the same side of the wait, or
    // the tool could be lost without its result.
    Routine pushCart(ui::Object cart) {
        const TouchHold held = holdTouch();
        hud::forgiveWrongTaps();
        cart.setPage(1);
        co_await cart.transition("tuiche").play();
        save(Key::Scene22CartCondition, 1);
        ToolUse::UseToolTimes(tool::Wheel);
        hintDone(38);
        Allitemcondition();
        // cartpartwindow made the sack untouchable while the cart stood in the way, and the same
        // close-up is still open, so touch is given back here.
        cart["n13"].setTouchable(true);
    }

    // Here the knife is spent and the key saved before the animation: the scene already has the
    // bird down, and after quitting midway the close-up opens with the sack cut.
    Routine cutSack(ui::Object cart) {
        const TouchHold held = holdTouch();
        hud::forgiveWrongTaps();
        ToolUse::UseToolTimes(tool::Knife);
        save(Key::Scene22CartValleyBirdCondition, 1);
        Allitemcondition();

        setVisible(childrenOf(cart["n13"], {"n7", "n8", "n9"}), true);
        co_await cart["n13"].transition("t0").on("cut", effect(Clip::cutsackeffcet)).play();
        cart["bird00"].show();
        co_await cart.transition("bird_fly").play();
        const ui::Object bird = cart["bird01"];
        bird.show();
        cart["n21"].show();
        // Touch comes back once the key can be seen, while the bird flies on.
        const ui::Transition landing = bird.transition("bird_first").on("key", [held] { held.release(); });
        co_await landing.play();
        bird.transition("bird_loop").loop();
    }

    void halldoorpartwindow() {
        // Once unlocked, the door is a way through and no longer opens a close-up.
        if (isSet(Key::Scene22HallDoorCondition)) return goTo("Scene24");
        const ui::Object door = openCloseUp("CJ2-2_Component_2051_lv02");
        door["n1"].onTap([this, door] {
            if (holding(tool::OldKey, {"一把破旧的门锁"})) start(unlock(door));
        });
    }

    Routine unlock(ui::Object door) {
        const TouchHold held = holdTouch();
        hud::forgiveWrongTaps();
        const ui::Object openingLock = door.addChild(ui::create(pkgName(), "CJ2-2_Component_2056_lv02"));
        // The still lock gives way to the animated one just added, so that the two aren't seen
        // together.
        door["n1"].hide();
        co_await openingLock.transition("t0").play();
        co_await seconds(0.3);

        save(Key::Scene22HallDoorCondition, 1);
        ToolUse::UseToolTimes(tool::OldKey);
        hintDone(40);
        Allitemcondition();
        openingLock.dispose();
        hud::closeCloseUp();
        AudioManager::OpendoorSound();
    }

    void stonepartwindow() {
        const ui::Object stone = openCloseUp("CJ2-2_Component_2055_lv02"), ironbox = stone["n2"];
        const ui::Transition pry = stone.transition("t1");
        // The animation marks three moments by name, and each gets the same sound.
        for (const char* heave : {"move", "move1", "move2"}) pry.on(heave, effect(Clip::movestoneeffect));
        toolTap(*this, {.target = stone,
                        .tool = tool::Crowbar,
                        .key = Key::Scene22StoneCondition,
                        .otherwise = {"一块沉重的石头"},
                        .props = {stone["n5"], ironbox},
                        .animation = pry,
                        .then = [this, ironbox] { ironboxcondition(ironbox); }});
        if (isSet(Key::Scene22StoneCondition)) pry.poseAtEnd();
        ironboxcondition(ironbox);
        ironbox.onTap([this, ironbox] { ironboxpartwindow(ironbox); });
    }

    /// The box as the stone's close-up and the scene show it.
    void ironboxcondition(ui::Object underStone) {
        // Changes to the box pass through here, so that the stone's close-up and, through
        // Allitemcondition, the scene stay alike.
        underStone.setVisible(isSet(Key::Scene22StoneCondition));
        underStone.setPage(stateOf(Key::Scene22IronBoxCondition));
        underStone["n9"].setVisible(isThere(Key::Scene22IronBoxBoardCondition));
        Allitemcondition();
    }

    void ironboxpartwindow(ui::Object underStone) {
        const ui::Object box = openCloseUp("CJ2-2_Component_2057_lv03");
        // Three views show the box: this close-up, the stone's close-up and the scene. Capturing
        // underStone lets a change made here reach them all, and the first call below sets the
        // opening look.
        const Action changed = [this, box, underStone] {
            box.setPage(stateOf(Key::Scene22IronBoxCondition));
            ironboxcondition(underStone);
        };
        changed();
        box["n7"].onTap([this, changed] {
            // State 0 asks for the button; from 1 on, the same spot opens the dials.
            if (stateOf(Key::Scene22IronBoxCondition) >= kButtonFitted) return dialpartwindow(changed);
            tryTool(*this, {.tool = tool::BoxButton,
                            .key = Key::Scene22IronBoxCondition,
                            .state = kButtonFitted,
                            .otherwise = {"缺少东西，没办法开启"},
                            .hint = 43,
                            .then = changed});
        });
        pickUp({.item = box["n8"],
                .key = Key::Scene22IronBoxBoardCondition,
                .tool = tablet,
                .hint = 44,
                .talkplay = true,
                .then = changed});
    }

    void dialpartwindow(const Action& changed) {
        // Each turn is 45 degrees and there are 8 values, so eight turns make a full circle. The
        // targets follow the order of the children: n3 needs 4, which is half a circle from 0, and
        // n5 needs 0. Solving raises the box's state to 2 after half a second, and changed then
        // redraws the views.
        dialLock(
            {.dials = childrenOf(openCloseUp("CJ2-2_Component_2057_lv04"), {"n2", "n3", "n4", "n5", "n6"}),
             .values = 8,
             .target = {2, 4, 1, 0, 1},
             .turn = rotateBy(45, 0.5f),
             .countsOnArrival = true,
             .sound = AudioManager::PlayScene14DiscGameSound,
             .solved = boxOpens(
                 *this,
                 {.wait = 0.5f, .key = Key::Scene22IronBoxCondition, .state = kBoxOpen, .then = changed})});
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene22() {
    return std::make_unique<Scene22>();
}
