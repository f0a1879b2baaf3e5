// The lane: the ghost's first sweep, the heavenly dog's relief, a bamboo conduit and a pond.
#include "scenes/mechanics/tools.h"
#include "story/chapter1/lane.h"

namespace {

using namespace story::lane;

/// The scene's children from this index on are the ghost's.
constexpr int kFirstGhostChild = 19;

// The first visit runs in stages: the ghost's animation with touch shut, then a talk, then the
// controls and the warning about wrong taps. The flag for all this is saved when the talk ends, so
// leaving earlier replays the sweep. Later visits only hide the ghost.
class Scene11 final : public SceneView {
public:
    Scene11() : SceneView(Package::Scene11Pkgname, "CJ1-1_Component_window") {}

private:
    void ClassAwake() override {
        listen(Event::Scene11GhostDisappearTalkFinish, [this] { disappeartalkfinishresumetransition(); });
    }

    void Allitemcondition() override {
        _view["n5"].setPage(isSet(Key::Scene11WoodCondition));
        // Page 1 means the handle is gone from the pond, hence the negation.
        _view["n67"].setPage(!isThere(Key::Scene11HammerHandleCondition));
    }

    void setUp() override {
        hotspot("n5", &Scene11::woodpartwindow);
        hotspot("n6", &Scene11::reliefpartwindow);
        hotspot("n8", &Scene11::boardpartwindow);
        hotspot("n67", &Scene11::waterclickpartwindow);
        arrow("n21", "Scene12");
        arrow("n66", "Scene12");
        punishWrongTaps(_view);
        if (isSet(Key::Scene11GhostAniPlayEnd))
            hideGhost();
        else
            ghostSweeps();
    }

    void ghostSweeps() {
        showControls(false);
        takeTaps(false);
        _view.transition("ghostEffect")
            .on("ghostshow", effect(Clip::shockeffect))
            .on("ghostend",
                [this] {
                    // Touch comes back with the talk, but the menu buttons and the n21 arrow stay
                    // hidden until the talk's finish event.
                    say(afterTheGhost, Event::Scene11GhostDisappearTalkFinish);
                    takeTaps(true);
                    hideGhost();
                })
            .play();
        sound().playeffect(Clip::windeffect);
    }

    void disappeartalkfinishresumetransition() {
        save(Key::Scene11GhostAniPlayEnd, 1);
        EventUtil::SendMessage(Event::MenuUIHPShow);
        showControls(true);
        after(0.5, [] {
            hud::banner("多次错误点击会吸引邪祟，每一枚金钱剑可以抵挡一次伤害");
            // The blinking is followed by a fade from 0 to 1, so each sword ends fully visible.
            for (const ui::Object& sword : hud::hitPointRow())
                sword.fade(1, 0, 0.7f, {.repeat = 4, .yoyo = true}).then([sword] { sword.fade(0, 1, 0.7f); });
        });
    }

    void showControls(bool visible) {
        hud::showMenuButtons(visible);
        _view["n21"].setVisible(visible);
    }

    /// The two views' own flags: the scare shuts out the scene and the HUD, whatever else holds touch.
    void takeTaps(bool touchable) {
        _view.setTouchable(touchable);
        hud::root().setTouchable(touchable);
    }

    void hideGhost() {
        const auto children = _view.children();
        // Children 0 to 18 are left alone. The cut goes by position, so adding or removing a child
        // before index 19 moves it, and a view with fewer than 19 children would give an invalid
        // range.
        setVisible({children.begin() + kFirstGhostChild, children.end()}, false);
    }

    void woodpartwindow() {
        const ui::Object conduit = openCloseUp("CJ1-1_Component_2010-lv02");
        conduit["n1"].setVisible(!isSet(Key::Scene11WoodCondition));
        conduit.onTap([this, conduit] {
            // The close-up stays open after the bamboo is cut, so further taps have to be ignored.
            if (isSet(Key::Scene11WoodCondition)) return;
            if (holding(tool::Saw, {"一根侧面带洞的长竹筒", Key::Scene11WoodFirstClickCondition, longBamboo}))
                start(sawBamboo(conduit));
        });
    }

    // The conduit is taken by value so that the coroutine keeps its own handle across the waits.
    // The TouchHold lives in the coroutine as well and keeps touch shut until the last step is
    // done.
    Routine sawBamboo(ui::Object conduit) {
        const TouchHold held = holdTouch();
        hud::forgiveWrongTaps();
        setVisible(childrenOf(conduit, {"n2", "n3", "n4"}), true);
        co_await conduit.transition("t0").on("cut", AudioManager::CutWood).play();
        co_await seconds(0.5);

        // Nothing is saved or handed over before the animation has finished, so a cut broken off
        // halfway leaves the bamboo whole and the saw unspent. The save must precede
        // Allitemcondition, which picks the n5 page from this key.
        save(Key::Scene11WoodCondition, 1);
        conduit["n1"].hide();
        Allitemcondition();
        ToolUse::UseToolTimes(tool::Saw);
        ToolPickUp::PickPpToolControl(bambooTube, false, tool::Firewood);
        hintDone(11);
    }

    void reliefpartwindow() {
        const ui::Object relief = openCloseUp("CJ1-1_Component_2011-lv02");
        punishWrongTaps(relief);
        setVisible(childrenOf(relief, {"n14", "n15"}), false);
        remarkOn(relief,
                 {"天狗的浮雕，两只眼珠都不见了", Key::Scene11ReliefFirstClickCondition, heavenlyDog});
    }

    void boardpartwindow() { openCloseUp("CJ1-1_Component_2012-lv02"); }

    void waterclickpartwindow() {
        const ui::Object pond = openCloseUp("CJ1-1_Component_2013-lv02");
        punishWrongTaps(pond);
        // The key saved by this pick-up is the one that Allitemcondition reads for the pond's page
        // in the lane.
        pickUp({.item = pond["n2"],
                .key = Key::Scene11HammerHandleCondition,
                .tool = woodenHandle,
                .hint = 3,
                .then = refresh()});
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene11() {
    return std::make_unique<Scene11>();
}
