// The yard while the bargain is struck indoors: a broken ladder, a locked box, and a well that holds no
// water.
#include "scenes/mechanics/puzzle.h"
#include "story/chapter3/old_yard.h"

namespace {

using namespace story::old_yard;

constexpr const char* kStrangeSigns = "奇怪的符号";

// The position in this list is the index into `Presses`, so the two arrays must stay in step.
constexpr std::array kLockButtons{"n2", "n3", "n4", "n5", "n6"};
using Presses = std::array<int, kLockButtons.size()>;
// `n2` takes three presses, `n3` two, `n4` one, `n5` five and `n6` two: 13 in all, in any order.
constexpr Presses kPressesNeeded{3, 2, 1, 5, 2};

/// What the ladder is mended with. The transition of whichever comes first fits both: its own up to
/// `fittedAt`, and the other after that.
struct Material {
    int tool;
    // Saved once this material is on the ladder.
    SaveKey fitted;
    const char* transition;
    // The point in its own transition at which this material is in place and the other still
    // missing.
    float fittedAt;
};

constexpr Material kBoards{tool::Plank, Key::Scene33LadderBoardCondition, "muban", 1.25f};
constexpr Material kRope{tool::Rope, Key::Scene33LadderRopeCondition, "shengzi", 1.5f};

// Every step is a saved key, from which the `condition` methods redraw the yard. Close-ups change
// their own pictures directly and then call those methods for the yard behind them. The ladder
// needs both boards and rope, and unlocking the well opens the way to Scene34.
class Scene33 final : public SceneView {
public:
    Scene33() : SceneView(Package::Scene33Pkgname, "CJ_3-3_Component_window") {}

private:
    void Allitemcondition() override {
        peppercondition();
        woodcondition();
        wellcondition();
        laddercondition();
        tableboxcondition();
        nextscene34btncondition();
    }

    void peppercondition() {
        _view["n5"].setPage(isSet(Key::Scene33PepperGroundFirstClickCondition));
        _view["n5/spade"].setVisible(isThere(Key::Scene33PepperGroundShovelCondition));
    }

    void woodcondition() { _view["n7"].setVisible(isThere(Key::Scene33DoorWoodCondition)); }
    void wellcondition() { _view["n14"].setPage(isSet(Key::Scene33WellCondition)); }
    void nextscene34btncondition() { _view["n22"].setVisible(isSet(Key::Scene33WellCondition)); }

    // In the yard only the boards change the ladder's page; rope fitted first shows in the
    // close-up alone.
    void laddercondition() {
        _view["n15"].setPage(isSet(kBoards.fitted));
        _view["n15"].setVisible(isThere(Key::Scene33LadderCondition));
    }

    void tableboxcondition() {
        _view["n8/n9"].setPage(isSet(Key::Scene33TableBoxCondition));
        _view["n8/n9/n11"].setVisible(isThere(Key::Scene33TableBoxCardCondition));
    }

    void setUp() override {
        hotspot("n15", &Scene33::ladderpartwindow);
        hotspot("n6", &Scene33::doorpartwindow);
        hotspot("n8", &Scene33::tablepartwindow);
        hotspot("n12", &Scene33::windowpartwindow);
        hotspot("n14", &Scene33::wellpartwindow);
        hotspot("n5", &Scene33::pepperpartwindow);
        arrow("n21", "Scene32");
        arrow("n22", "Scene34");
        punishWrongTaps(_view);
    }

    void pepperpartwindow() {
        const ui::Object bed = openCloseUp("CJ_3-3_Component_2092_lv02");
        const bool parted = isSet(Key::Scene33PepperGroundFirstClickCondition);
        // On a return visit the plants are put at the end of their animation without playing it,
        // and the spade can be taken straight away.
        if (parted) bed.transition("t0").poseAtEnd();
        bed["n4"].setTouchable(parted);
        pickUp({.item = bed["n4"],
                .key = Key::Scene33PepperGroundShovelCondition,
                .tool = spade,
                .hint = 59,
                .then = [this] { peppercondition(); }});
        bed.onTap([this, bed] {
            if (!isSet(Key::Scene33PepperGroundFirstClickCondition)) start(partThePlants(bed));
        });
    }

    // `held` keeps touch blocked until the coroutine ends, so a second tap cannot start the
    // animation again. The key is saved before `peppercondition`, which reads it, and the spade
    // becomes touchable last.
    Routine partThePlants(ui::Object bed) {
        const TouchHold held = holdTouch();
        sound().playeffect(Clip::movegrasseffect);
        co_await bed.transition("t0").play();
        save(Key::Scene33PepperGroundFirstClickCondition, 1);
        peppercondition();
        bed["n4"].setTouchable(true);
    }

    void doorpartwindow() {
        const ui::Object door = openCloseUp("CJ_3-3_Component_2093_lv02");
        caption(door["n2"], kStrangeSigns);
        pickUp({.item = door["n1"],
                .key = Key::Scene33DoorWoodCondition,
                .tool = boards,
                .hint = 62,
                .then = [this] { woodcondition(); }});
    }

    void tablepartwindow() {
        const ui::Object table = openCloseUp("CJ_3-3_Component_2094_lv02");
        const ui::Object box = table["n1"];
        caption(table["n2"], kStrangeSigns);
        box.setPage(isSet(Key::Scene33TableBoxCondition));
        // Once the box is open its lock no longer comes up, because the key is checked at every
        // tap.
        box.onTap([this, box] {
            if (!isSet(Key::Scene33TableBoxCondition)) presslockpartwindow(box);
        });
        pickUp({.item = box["n3"],
                .key = Key::Scene33TableBoxCardCondition,
                .tool = card,
                .hint = 66,
                .then = [this] { tableboxcondition(); }});
    }

    // `box` is the picture in the table's close-up, turned open here as the lock's own close-up
    // closes; `tableboxcondition` does the same for the yard.
    void presslockpartwindow(ui::Object box) {
        const ui::Object lock = openCloseUp("CJ_3-3_Component_2095_lv02");
        const SuccessOnce solved = successDelay(*this, {.key = Key::Scene33TableBoxCondition,
                                                        .then =
                                                            [this, box] {
                                                                box.setPage(1);
                                                                tableboxcondition();
                                                                sound().playeffect(Clip::openboxeffect);
                                                            },
                                                        .ending = Ending::CloseCloseUp});
        // The counts live as long as the button callbacks that share them, and they start at zero
        // each time the lock is opened.
        const auto valuelist = std::make_shared<Presses>();
        for (size_t i = 0; i < kLockButtons.size(); ++i)
            lock[kLockButtons[i]].onTap([valuelist, i, solved] {
                buttonClick();
                // A press too many on any button clears every count, that press included. `n4`
                // needs one, so a second press on it shows the banner and the player starts over;
                // too few presses bring no message.
                if (++(*valuelist)[i] > kPressesNeeded[i]) {
                    hud::banner("密码有误，请重新再试");
                    *valuelist = {};
                }
                // Tested after each press, so the lock opens on the last one needed, without a
                // confirm button.
                if (*valuelist == kPressesNeeded) solved();
            });
    }

    void windowpartwindow() {
        const ui::Object window = openCloseUp("CJ_3-3_Component_2096_lv02");
        sayOnce(Key::Scene33WindowFirstClickCondition, overheard);
        caption(window["n1"], kStrangeSigns);
        caption(window["n2"], "里面人正在喝酒，没啥反应");
        window["n2"].onTap(hud::wrongTap);
    }

    // An unlocked well leads on directly from the yard, without its close-up.
    void wellpartwindow() {
        if (isSet(Key::Scene33WellCondition)) return goTo("Scene34");
        const ui::Object well = openCloseUp("CJ_3-3_Component_2097_lv02");
        sayOnce(Key::Scene33WellFirstClickCondition, lockedWell);
        // Serves the close-up that is still up after the lock has opened: a tap on `n8` then leads
        // on to Scene34. Until the key is saved this handler does nothing, and the tool handler
        // below deals with the tap.
        well["n8"].onTap([] {
            if (isSet(Key::Scene33WellCondition)) goTo("Scene34");
        });
        toolTap(*this, {.target = well["n8"],
                        .tool = tool::GoldKey,
                        .key = Key::Scene33WellCondition,
                        .otherwise = {"上锁了，无法打开"},
                        .props = childrenOf(well, {"n6", "n9", "n10"}),
                        .animation = well.transition("t0").on("unlock", effect(Clip::unlockwelleffect)),
                        .hint = 65,
                        .then = [this] {
                            wellcondition();
                            nextscene34btncondition();
                        }});
    }

    // The close-up must show a half-mended ladder as it was left. With nothing fitted it poses
    // `muban` at 0, with the boards alone `muban` at 1.25, and with the rope alone `shengzi` at
    // 1.5.
    void ladderpartwindow() {
        const ui::Object broken = openCloseUp("CJ_3-3_Component_2098_lv02");
        const Material& first = isSet(kRope.fitted) ? kRope : kBoards;
        broken.transition(first.transition).pose(isSet(first.fitted) ? first.fittedAt : 0);
        // Either transition may be the one that plays, so the knocking sounds are hooked to both.
        for (const Material& each : {kBoards, kRope})
            for (const char* knock : {"muban1", "muban2", "muban3"})
                broken.transition(each.transition).on(knock, effect(Clip::scene33boardeffect));

        // The tool in hand decides the step. Without either material, a tap merely describes the
        // ladder, and only until it has been taken.
        broken.onTap([this, broken] {
            if (holding(kRope.tool))
                start(fit(broken, kRope, kBoards));
            else if (holding(kBoards.tool))
                start(fit(broken, kBoards, kRope));
            else if (isThere(Key::Scene33LadderCondition))
                hud::banner("一把残破的梯子");
        });
    }

    // With the boards fitted first, `muban` plays from 0 to 1.25; the rope then continues `muban`
    // from 1.25 to its end rather than starting `shengzi`. In the other order `shengzi` plays both
    // parts, split at 1.5.
    Routine fit(ui::Object closeUp, Material own, Material other) {
        // A material already on the ladder returns here, before any use of the tool is counted.
        if (isSet(own.fitted)) co_return;
        const TouchHold held = holdTouch();
        const bool last = isSet(other.fitted);
        if (last) {
            const ui::Transition both = closeUp.transition(other.transition);
            co_await both.play(other.fittedAt, both.length());
            co_await seconds(0.7);
        } else {
            co_await closeUp.transition(own.transition).play(0, own.fittedAt);
        }
        // Saved after the animation, together with the use of the tool, so neither is recorded
        // before the piece is seen in place.
        save(own.fitted, 1);
        ToolUse::UseToolTimes(own.tool);
        // The second material completes the ladder, which the player then receives.
        // `laddercondition` comes last because it reads both the boards' key and the ladder's.
        if (last) getladder(closeUp);
        laddercondition();
    }

    static void getladder(ui::Object closeUp) {
        take({.item = closeUp["ladder"], .key = Key::Scene33LadderCondition, .tool = ladder, .hint = 63});
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene33() {
    return std::make_unique<Scene33>();
}
