// The cellar under the well: the guards' game and strongbox, and the chained gate that they keep.
#include "scenes/chapter3/peg_solitaire.h"
#include "scenes/mechanics/dial_lock.h"
#include "story/chapter3/cellar.h"

namespace {

using namespace story::cellar;

/// Sun, sun, mountain, water, moon: the signs down the telegraph pole.
constexpr std::string_view kWallCode = "11342";

// The room is drawn from saved keys, and the close-ups set those keys. The finds interlock with
// Scene35: the axe from the iron box opens the gate, the blank note found beyond it is used on the
// torch, and the torch and the iron wall are the clues to the bed box there. The bed box gives the
// small key to the diary, the diary is the clue to the lock on the chess table's box, and the tube
// key in that box frees the girl. A change to what sets a key here can therefore stall the other
// scene.
class Scene34 final : public SceneView {
public:
    Scene34() : SceneView(Package::Scene34Pkgname, "CJ_3-4_Component_window") {}

private:
    void ClassAwake() override {
        // The binding has to stand before chesscompartwindow creates the board, so it is made as
        // the class awakes.
        ui::bindItem("ui://changjing3-4/CJ_3-4_Component_2101-05", KongMingChessCom{});
    }

    // Redraws the room from the saved keys and keeps no state of its own, so a close-up can call
    // one of these methods again once it has changed a key.
    void Allitemcondition() override {
        ironwallcondition();
        irongatecondition();
        chesscomcondition();
        ironboxcondition();
        torchpapercondition();
    }

    void ironwallcondition() { _view["n0"].setPage(isSet(Key::Scene34IronWallCondition)); }
    void irongatecondition() { _view["n2"].setPage(isSet(Key::Scene34IronGateCondition)); }
    void torchpapercondition() { _view["n12"].setVisible(isSet(Key::Scene34TorchPaperCondition)); }
    // Hangs on the same key as the gate's picture, so the way on shows only once the gate is open.
    // setUp calls it by itself; Allitemcondition does not include it.
    void nextscene35btncondition() { _view["n19"].setVisible(isSet(Key::Scene34IronGateCondition)); }

    // Two keys for two stages: the first is for the solved board, the second for the opened box.
    // Both pages are set on every call, so this serves after either change.
    void chesscomcondition() {
        _view["n6"].setPage(isSet(Key::Scene34ChessComCondition));
        _view["n6/box"].setPage(isSet(Key::Scene34ChessComBoxCondition));
    }

    // The axe is drawn apart from the box's page, so taking it needs a redraw although the page
    // stays the same.
    void ironboxcondition() {
        _view["n8"].setPage(isSet(Key::Scene34IronBoxCondition));
        _view["n8/n10"].setVisible(isThere(Key::Scene34IronBoxAxeCondition));
    }

    void setUp() override {
        hotspot("n8", &Scene34::ironboxpartwindow);
        hotspot("n2", &Scene34::irongatepartwindow);
        hotspot("n11", &Scene34::torchpartwindow);
        hotspot("n0", &Scene34::ironwallpartwindow);
        hotspot("n6", &Scene34::chesscompartwindow);
        punishWrongTaps(_view);
        arrow("n20", "Scene33");
        arrow("n19", "Scene35");
        nextscene35btncondition();
    }

    void ironboxpartwindow() {
        const ui::Object box = openCloseUp("CJ_3-4_Component_2105_lv02");
        box.setPage(isSet(Key::Scene34IronBoxCondition));
        // Six values counted from 1 give a range of 1 to 6, and the target must keep within it or
        // the lock could not be solved.
        dialLock({.dials = childrenOf(box, {"n4", "n5", "n6", "n7"}),
                  .first = 1,
                  .values = 6,
                  .target = {2, 5, 5, 4},
                  .turn = clipFrames("n0"),
                  .sound = AudioManager::PlayScene14TVCupboardGameSound,
                  .clue = {Key::Scene31DivinationstallBookCondition},
                  .solved = successDelay(*this, {.sound = Clip::openboxeffect,
                                                 .key = Key::Scene34IronBoxCondition,
                                                 .then = swingOpen(box)})});
        pickUp({.item = box["n3"],
                .key = Key::Scene34IronBoxAxeCondition,
                .tool = axe,
                .hint = 68,
                .then = [this] { ironboxcondition(); }});
    }

    void irongatepartwindow() {
        // An open gate needs no close-up: the hotspot becomes a second way through, beside the
        // arrow.
        if (isSet(Key::Scene34IronGateCondition)) return goTo("Scene35");
        const ui::Object gate = openCloseUp("CJ_3-4_Component_2104_lv02");
        // The key is read at the tap and not when the window opens. On the visit in which the axe
        // is used it is unset at first and set later, so the same window first ignores this tap
        // and then leads on.
        gate.onTap([] {
            if (isSet(Key::Scene34IronGateCondition)) goTo("Scene35");
        });
        // The sound hangs on a named mark in the animation, so it keeps to the stroke if the
        // animation is retimed.
        toolTap(*this, {.target = gate,
                        .tool = tool::Axe,
                        .key = Key::Scene34IronGateCondition,
                        .otherwise = {"上锁了，无法打开"},
                        .props = {gate["n5"]},
                        .animation = gate.transition("t0").on("futou", effect(Clip::scene34futoueffect)),
                        .hint = 69,
                        .then = showDone(gate)});
    }

    void torchpartwindow() {
        const ui::Object torch = openCloseUp("CJ_3-4_Component_2099_lv02");
        torch.setPage(isSet(Key::Scene34TorchPaperCondition));
        toolTap(*this, {.target = torch,
                        .tool = tool::BlankNote,
                        .key = Key::Scene34TorchPaperCondition,
                        .otherwise = {"烧得正旺的火把"},
                        .props = {torch["hand"]},
                        .animation = torch.transition("t0"),
                        .hint = 72,
                        .then = showDone(torch)});
        torch["paper_wall"].onTap([this] { openCloseUp("CJ_3-4_Component_2099_lv03"); });
    }

    void ironwallpartwindow() {
        const ui::Object wall = openCloseUp("CJ_3-4_Component_2100_lv02");
        wall.setPage(isSet(Key::Scene34IronWallCondition));
        wall.onTap([] {
            if (isSet(Key::Scene34IronWallCondition)) hud::banner("上面刻着特殊符号");
        });

        // One ending is shared by the four buttons, whichever of them types the last sign.
        const SuccessOnce solved =
            successDelay(*this, {.key = Key::Scene34IronWallCondition, .hint = 73, .then = swingOpen(wall)});
        // The handlers outlive this call, so they share the string through a pointer. It is new
        // each time the window opens, and a half-typed code is not carried over.
        const auto valuelist = std::make_shared<std::string>();
        // Each handler captures the digit before it is raised, so "n2" to "n5" type 1 to 4.
        char digit = '1';
        for (const ui::Object& button : childrenOf(wall, {"n2", "n3", "n4", "n5"}))
            button.onTap([valuelist, solved, digit = digit++] {
                // A solved wall ignores its buttons. Without the clue from Scene31 the tap is
                // turned away before it reaches the string, so early guesses leave nothing behind.
                if (isSet(Key::Scene34IronWallCondition)) return;
                buttonClick();
                if (!isSet(Key::Scene31TelegraphpoleGetClueCondition))
                    return hud::banner("还没有线索，别乱试了吧");
                *valuelist += digit;
                // The whole code is tested first, because it is also a prefix of itself and would
                // otherwise return with nothing done. After 1, 1, 3 the wall goes on waiting;
                // another 1 makes 1131, which 11342 does not start with, so the string is emptied
                // at once. The wrong tap goes with it and does not count as the first sign of a
                // new try.
                if (*valuelist == kWallCode) return solved();
                if (kWallCode.starts_with(*valuelist)) return;
                valuelist->clear();
                hud::banner("密码有误，请重新再试");
            });
    }

    void chesscompartwindow() {
        const ui::Object table = openCloseUp("CJ_3-4_Component_2101_lv02");
        const ui::Object boxcom = table["n3"];
        // Runs once to set the window up and again after the win. The key is read inside because
        // its answer differs between the two calls, and it must be saved before the second one, or
        // the board would stay in place of the box.
        const Action showBoardOrBox = [this, table, boxcom] {
            const bool solved = isSet(Key::Scene34ChessComCondition);
            setVisible(childrenOf(table, {"n1", "n8", "n9", "n10"}), !solved);
            boxcom.setVisible(solved);
            chesscomcondition();
        };
        showBoardOrBox();

        // Play and the rewarded skip are handed the same ending, so both save the same key and
        // uncover the same box.
        const SuccessOnce won =
            successDelay(*this, {.key = Key::Scene34ChessComCondition, .then = showBoardOrBox});
        pegSolitaire(table["n1"], table["n9"], won);
        rewardedSkip(*this, table["n10"], won);
        table["n8"].onTap([this] { methodpartwindow(); });

        boxcom.setPage(isSet(Key::Scene34ChessComBoxCondition));
        // Once the box is open, a tap on it no longer brings up the lock.
        boxcom.onTap([this, boxcom] {
            if (!isSet(Key::Scene34ChessComBoxCondition)) rewardboxpartwindow(boxcom);
        });
        // No redraw follows, because the room's picture follows the box's page and not the key
        // inside it.
        pickUp(
            {.item = boxcom["n5"], .key = Key::Scene34ChessComBoxKeyCondition, .tool = tubeKey, .hint = 76});
    }

    void methodpartwindow() {
        const ui::Object method = openCloseUp("CJ_3-4_Component_2103_lv02");
        buttonClick();
        method["n1"].hide();
        method.onTap(hud::closeCloseUp);
    }

    // Takes the box from the window beneath, since solving the lock closes this window and opens
    // that box.
    void rewardboxpartwindow(ui::Object boxcom) {
        const ui::Object lock = openCloseUp("CJ_3-4_Component_2102_lv02");
        // The sound is part of the action, so that it comes together with the opening of the box.
        const Action opened = [open = swingOpen(boxcom)] {
            sound().playeffect(Clip::openboxeffect);
            open();
        };
        // Ten values counted from 1 run from 1 to 10, so the 10 in the target is the last position
        // and not a zero.
        dialLock({.dials = childrenOf(lock, {"n14", "n15", "n16", "n17", "n18", "n19"}),
                  .first = 1,
                  .values = 10,
                  .target = {10, 5, 3, 6, 4, 9},
                  .turn = clipFrames("n2"),
                  .sound = AudioManager::PlayScene14TVCupboardGameSound,
                  .clue = {Key::Scene35DiaryCondition},
                  .solved = successDelay(*this, {.key = Key::Scene34ChessComBoxCondition,
                                                 .then = opened,
                                                 .ending = Ending::CloseCloseUp})});
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene34() {
    return std::make_unique<Scene34>();
}
