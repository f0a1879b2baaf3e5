// Inside the ancestral hall: the tablets, the censer, a bride's casket, and the cellar that chapter 4 opens.
#include "scenes/chapter2/progress.h"
#include "scenes/chapter2/tangram_wall.h"
#include "scenes/mechanics/dial_lock.h"
#include "story/chapter2/hall.h"

namespace {

using namespace story::hall;

// The three ways out of the hall go through here, so that each calls backLoopBgm() after setUp()
// has put on the hall's own music.
void leaveFor(const std::string& scene) {
    goTo(scene);
    sound().backLoopBgm(true);
}

// Each object in the hall has a method that redraws it from the saved keys. Allitemcondition()
// runs them all, while a close-up calls just the ones its change affects.
class Scene24 final : public SceneView {
public:
    Scene24() : SceneView(Package::Scene24Pkgname, "CJ2-4_Component_window") {}

private:
    void Allitemcondition() override {
        censercondition();
        boxcondition();
        tablecondition();
        memorialtabletcondition();
        tapecondition();
        basementcondition();
        wallcondition();
    }

    // The state number is used as the page itself, so the values of Empty, Filled and Burning must
    // match the censer's pages.
    void censercondition() { _view["n18"].setPage(stateOf(Key::Scene24CenserCondition)); }
    void tablecondition() { _view["n13"].setPage(isSet(Key::Scene24TableCondition)); }
    void tapecondition() { _view["n15"].setVisible(isThere(Key::Scene24TableTapeCondition)); }

    void boxcondition() {
        _view["n16"].setPage(isSet(Key::Scene24TableBoxCondition));
        _view["n16/bracelet"].setVisible(isThere(Key::Scene24TableBoxBraceletCondition));
    }

    // The tablets depend on the censer's key as well as on their own, so censerpartwindow() has to
    // call this when the censer changes.
    void memorialtabletcondition() {
        _view["n2"].setPage(censerBurns());
        _view["n2/disc"].setVisible(isThere(Key::Scene24MemorialtabletCircleStone));
        setVisible(childrenOf(_view, {"n27", "n28", "n29", "n30", "n31"}), censerBurns());
    }

    void basementcondition() {
        // The hatch turns transparent while n20 keeps its hotspot, so a tap there still reaches
        // basementpartwindow(), which then leaves for Scene41 as n33 does.
        _view["n20/hatch"].setAlpha(chapter3IsOver() ? 0 : 1);
        _view["n33"].setVisible(chapter3IsOver());
        _view["n33/n0"].setTint({1, 0, 0});
    }

    void wallcondition() {
        // Solved is tested first because the board key stays set afterwards. Otherwise the page is
        // 1 with the missing piece in and 0 without it.
        _view["n4"].setPage(isSet(Key::Scene24GameSuccessCondition) ? 2
                                                                    : isSet(Key::Scene24GameBoardCondition));
        _view["n4/incense"].setVisible(isThere(Key::Scene24GameIncenseCondition));
    }

    void setUp() override {
        _view["n22"].onTap([] { leaveFor("Scene22"); });
        _view["n33"].onTap([] { leaveFor("Scene41"); });
        hotspot("n4", &Scene24::gamepartwindow);
        hotspot("n1", &Scene24::lanternpartwindow);
        hotspot("n2", &Scene24::memorialtabletpartwindow);
        hotspot("n13", &Scene24::tablepartwindow);
        hotspot("n20", &Scene24::basementpartwindow);
        hotspot("n18", &Scene24::censerpartwindow);
        punishWrongTaps(_view);
        sound().changeSceneBgm(Clip::hallbgm);
    }

    void memorialtabletpartwindow() {
        const ui::Object tablets = openCloseUp("CJ2-4_Component_2065_lv02");
        tablets.setPage(censerBurns());
        pickUp({.item = tablets["n13"],
                .key = Key::Scene24MemorialtabletCircleStone,
                .tool = stoneDisc,
                .hint = 41,
                .then = [this] { memorialtabletcondition(); }});
        caption(tablets["n15"], "好像没有什么机关");
    }

    void gamepartwindow() {
        openTangramWall(*this, [this] { wallcondition(); });
    }

    void lanternpartwindow() {
        constexpr int kFramesPerFace = 3;
        // This key is the clue handed to the dial lock in knobpartwindow(), so it is saved as soon
        // as the lantern is looked at.
        save(Key::Scene24LanternFirstClickCondition, 1);
        const ui::Object lantern = openCloseUp("CJ2-4_Component_2064_lv02");
        // The flag is shared between the tap handler and the callback that clears it. exchange()
        // returns the old value, so taps during a turn are dropped.
        lantern.onTap([lanternani = lantern["n1"], turning = std::make_shared<bool>(false)] {
            if (std::exchange(*turning, true)) return;
            const int face = lanternani.frame();
            // One turn is three frames. With 18 frames, for example, a lantern resting on 0 plays
            // 1 to 3, and one resting on 15 plays 16 to 0, the modulo wrapping 18 back to the
            // start. The frame count must be a multiple of three for it to keep stopping on the
            // same frames.
            lanternani.playFrames(face + 1, (face + kFramesPerFace) % lanternani.frameCount())
                .then([turning] { *turning = false; });
        });
    }

    void tablepartwindow() {
        const ui::Object table = openCloseUp("CJ2-4_Component_2068_lv02");
        const ui::Object cloth = table["n5"], box = table["n1"];
        cloth.setVisible(!isSet(Key::Scene24TableCondition));
        cloth.onTap([this, table] { start(pullCloth(table)); });
        pickUp({.item = table["n6"],
                .key = Key::Scene24TableTapeCondition,
                .tool = tape,
                .hint = 47,
                .then = [this] { tapecondition(); }});
        box.setPage(isSet(Key::Scene24TableBoxCondition));
        box.onTap([this, box] {
            if (!isSet(Key::Scene24TableBoxCondition)) knobpartwindow(box);
        });
        pickUp({.item = box["n3"],
                .key = Key::Scene24TableBoxBraceletCondition,
                .tool = bracelet,
                .hint = 46,
                .then = [this] { boxcondition(); }});
    }

    // The cloth counts as pulled only after the animation has ended. Touch is held until the
    // routine returns, so a second tap cannot start it again meanwhile.
    Routine pullCloth(ui::Object table) {
        const TouchHold held = holdTouch();
        co_await table.transition("t0").play();
        save(Key::Scene24TableCondition, 1);
        table["n5"].hide();
        tablecondition();
    }

    void knobpartwindow(ui::Object box) {
        const ui::Object lock = openCloseUp("CJ2-4_Component_2069_lv03");
        const SuccessOnce open =
            boxOpens(*this, {.key = Key::Scene24TableBoxCondition, .then = showDone(box)});
        // Six dials run from 1 to 6 and open at 1 3 2 6 5 4. The hold is passed on into the
        // transition's callback, so touch stays off until open() has run.
        dialLock({.dials = childrenOf(lock, {"n9", "n10", "n11", "n12", "n13", "n14"}),
                  .first = 1,
                  .values = 6,
                  .target = {1, 3, 2, 6, 5, 4},
                  .turn = clipFrames("n0", 3),
                  .sound = AudioManager::PlayScene14TVCupboardGameSound,
                  .clue = {Key::Scene24LanternFirstClickCondition},
                  .solved = [lock, open](TouchHold held) {
                      lock.transition("t1").play().then([open, held] {
                          open();
                          held.release();
                      });
                  }});
    }

    void censerpartwindow() {
        const ui::Object censer = openCloseUp("CJ2-4_Component_2070_lv02");
        const auto showState = [this, censer] {
            censer.setPage(stateOf(Key::Scene24CenserCondition));
            censercondition();
            memorialtabletcondition();
        };
        showState();
        const ToolTap fill{
            .tool = tool::Incense, .key = Key::Scene24CenserCondition, .state = Filled, .then = showState};
        const ToolTap light{
            .tool = tool::Lighter,
            .key = Key::Scene24CenserCondition,
            .state = Burning,
            .animation = censer.transition("xiang").on("fire", effect(Clip::lighterfireeffect)),
            .hint = 48,
            .then = showState};
        // The tool asked for depends on the state at the moment of the tap: Empty takes incense
        // and becomes Filled, then Filled takes the lighter and becomes Burning. An empty censer
        // therefore cannot be lit. Both steps end in showState(), which redraws the tablets too.
        censer.onTap([this, fill, light] {
            tryTool(*this, stateOf(Key::Scene24CenserCondition) == Empty ? fill : light);
        });
    }

    void basementpartwindow() {
        if (chapter3IsOver()) return leaveFor("Scene41");
        caption(openCloseUp("CJ2-4_Component_2071_lv02")["n1"], "上锁了，无法打开");
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene24() {
    return std::make_unique<Scene24>();
}
