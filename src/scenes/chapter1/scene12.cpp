// Before the wedding house: a bolted gate, glass on the wall, a cash box, the gift desk and a sealed moon
// gate.
#include "platform/ui/animation_object.h"
#include "scenes/chapter1/donation_box.h"
#include "scenes/mechanics/dial_lock.h"
#include "scenes/mechanics/set_pieces.h"
#include "story/chapter1/gate.h"

namespace {

using namespace story::gate;

// The main chain runs from the ledger, the clue for the wheel lock, to the hammer head in the box;
// with the wooden handle it makes the hammer, which breaks off a glass shard, which lifts the
// gate's bolt. The gate leads to Scene13. The way to Scene21 appears separately, once the seal is
// gone.
class Scene12 final : public SceneView {
public:
    Scene12() : SceneView(Package::Scene12Pkgname, "CJ1-2_Component_window") {}

private:
    void ClassAwake() override {
        listen(Event::Scene12SealDestroyEnterSectionEndView, [this] { sealdestroyfinishsectionend(); });
    }

    // Redraws the scene purely from saved state, so it has to run after the save it is meant to
    // show. The desk in the scene only tells open from not open, while its close-up takes the
    // donation box's full state as its page.
    void Allitemcondition() override {
        _view["n2"].setPage(isSet(Key::Scene12DoorCondition));
        _view["n6"].setPage(isSet(Key::Scene12BoxCondition));
        _view["n4"].setPage(donationBoxState() == kDonationBoxOpen);
        _view["n9"].setPage(isSet(Key::Scene12LadderGlassCondition));
        _view["n11"].setVisible(isSet(Key::Scene12DoorCondition));
        _view["n12"].setVisible(!isThere(Key::Scene12SealExistCondition));
    }

    void setUp() override {
        _view["n13"].hide();
        Sealcondition();
        hotspot("n4", &Scene12::deskpartwindow);
        hotspot("n6", &Scene12::boxpartwindow);
        hotspot("n9", &Scene12::ladderpartwindow);
        hotspot("n2", &Scene12::Doorpartwindow);
        arrow("n11", "Scene13");
        arrow("n15", "Scene11");
        arrow("n12", "Scene21");
        punishWrongTaps(_view);
    }

    void deskpartwindow() {
        const ui::Object desk = openCloseUp("CJ1-2_Component_2016_lv02");
        desk.setPage(donationBoxState());
        desk["n4"].onTap([this] { readLedger(); });
        desk["n5"].onTap([this] { readNote(); });
        desk["n6"].onTap([this, desk] {
            // The donation box opens over the desk, so its callback updates both the desk beneath
            // and the scene behind.
            openDonationBox(*this, [this, desk] {
                desk.setPage(donationBoxState());
                Allitemcondition();
            });
        });
    }

    void readLedger() {
        const ui::Object ledger = openCloseUp("CJ1-2_Component_2018_lv02");
        ledger["n3"].hide();
        caption(ledger, "这好像是礼金的记账单");
        // Opening the ledger is enough to set this key, which the wheel lock takes as its clue.
        save(Key::Scene12LedgerFirstClickCondition, 1);
        hintDone(4);
    }

    void readNote() { noteButton(_view, openCloseUp("CJ1-2_Component_2017_lv02")["n6"], smokeRecipe); }

    void boxpartwindow() {
        const ui::Object box = openCloseUp("CJ1-2_Component_2022_lv02");
        box.setPage(isSet(Key::Scene12BoxCondition));
        box["n6"].onTap([this, box] { openWheelLock(box); });
        // The hammer head shows only while it is still there to take, so it stays away after the
        // hammer has been made.
        box["n9"].setVisible(isThere(Key::Scene12BoxHammerCondition));
        box["n9"].onTap([this, box] {
            if (holding(tool::WoodenHandle, {"一个锤头"})) start(assembleHammer(box));
        });
    }

    void openWheelLock(ui::Object box) {
        // The box is captured by value because this runs long after the tap handler has returned.
        // The lock's close-up is closed on success, which leaves the box beneath it on its open
        // page.
        const auto lidLifts = [this, box] {
            box.setPage(1);
            Allitemcondition();
            sound().playeffect(Clip::openboxeffect);
        };
        // Dials and target pair up by position: n4 must show 1, n5 6 places before none, so n5
        // takes 4, n6 takes 6 and n7 takes 4.
        dialLock({.dials = childrenOf(openCloseUp("CJ1-2_Component_2022_lv03"), {"n4", "n5", "n6", "n7"}),
                  .values = 10,
                  .target = {1, 4, 6, 4},
                  .turn = rollingFaces("n1/n1", "n1/n10", "ui://changjing1-2/2022-04_"),
                  .sound = AudioManager::LockPlay,
                  .clue = {Key::Scene12LedgerFirstClickCondition},
                  .solved = successDelay(*this, {.wait = 0.7f,
                                                 .key = Key::Scene12BoxCondition,
                                                 .then = lidLifts,
                                                 .ending = Ending::CloseCloseUp})});
    }

    // The head is hidden at once, but the key is saved only after the animation and a one-second
    // pause. Leaving before that keeps both the head and the handle for another try. The assembly
    // is a temporary child of the box and is disposed of here.
    Routine assembleHammer(ui::Object box) {
        const TouchHold held = holdTouch();
        box["n9"].hide();
        const ui::Object assembly = box.addChild(ui::create(pkgName(), "CJ1-2_Component_2022_lv04"));
        co_await assembly.transition("compound").on("compose", effect(Clip::composeeffect)).play();
        co_await seconds(1);

        save(Key::Scene12BoxHammerCondition, ConditionState::alreadypickup);
        assembly.dispose();
        ToolPickUp::PickPpToolControl(hammer);
        hintDone(5);
        ToolUse::UseToolTimes(tool::WoodenHandle);
    }

    void ladderpartwindow() {
        const ui::Object wall = openCloseUp("CJ1-2_Component_2015_lv02");
        wall.setPage(isSet(Key::Scene12LadderGlassCondition));
        toolTap(*this,
                {.target = wall["n2"],
                 .tool = tool::Hammer,
                 .key = Key::Scene12LadderGlassCondition,
                 .otherwise = {"掰不动，粘的太紧了", Key::Scene12FirstTouchGlassCondition, glassOnTheWall},
                 .animation = wall.transition("knock").on("broken", AudioManager::GlassbrokenSound),
                 .wait = 0.2f,
                 .gives = glassShard,
                 .hint = 6,
                 .then = [this, wall] {
                     // The page was chosen when the close-up opened, so it has to be switched by
                     // hand once the glass breaks.
                     wall.setPage(1);
                     Allitemcondition();
                 }});
    }

    void Doorpartwindow() {
        // An unbolted gate skips the close-up and leads straight on.
        if (isSet(Key::Scene12DoorCondition)) return goTo("Scene13");
        const ui::Object gate = openCloseUp("CJ1-2_Component_2014_lv02");
        sayOnce(Key::Scene12DoorFirstClick, knocking);
        gate.onTap([this, gate] {
            if (isSet(Key::Scene12DoorCondition)) return;
            if (holding(tool::GlassShard, {"门被反锁了,想办法进去吧"})) start(liftBolt(gate));
        });
    }

    // Unlike assembleHammer, this saves first and animates afterwards: once the shard is used the
    // gate counts as open, even if the scene is left during the animation. The early save also
    // makes the tap guard in Doorpartwindow hold from the start.
    Routine liftBolt(ui::Object gate) {
        const TouchHold held = holdTouch();
        hud::forgiveWrongTaps();
        save(Key::Scene12DoorCondition, 1);
        Allitemcondition();
        ToolUse::UseToolTimes(tool::GlassShard);
        hintDone(7);

        // n7 is shown only for the length of the opening animation.
        gate["n7"].show();
        co_await gate.transition("open").play();
        gate["n7"].hide();
        gate.setPage(1);
        AudioManager::OpendoorSound();
        co_await seconds(0.5);
        hud::closeCloseUp();
    }

    void Sealcondition() {
        if (isThere(Key::Scene12SealExistCondition)) ui::AnimationObject::place("Prefabs/FengYin02");
    }

    void sealdestroyfinishsectionend() {
        Allitemcondition();
        // The hold is taken when the lambda is built, so touch is shut during the one-second wait
        // as well. It is released explicitly after the chapter has ended, without relying on when
        // the stored callback is destroyed.
        after(1, [held = holdTouch()] {
            hud::endChapter(1);
            held.release();
        });
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene12() {
    return std::make_unique<Scene12>();
}
