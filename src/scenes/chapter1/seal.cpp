// The seal in the moon gate beside the wedding house. Breaking it ends the first chapter.
#include "platform/ui/animation_object.h"
#include "scenes/mechanics/tools.h"
#include "story/chapter1/gate.h"

namespace {

// Two latches guard the seal: one against opening the close-up twice, the other against using the
// talisman twice.
class FengyingTouch final : public engine::Behaviour {
    void onCreate() override {
        subscriptions_.add(Event::Scene12SealClickAble, this, &FengyingTouch::Allowclickseal);
        const ui::Object seal = ui::AnimationObject::of(*this);
        seal.setTouchable(true);
        seal.onTap([this] { lookCloser(); });
    }

    // Works both ways: a true payload locks the seal, a false one frees it. Nothing else in this
    // class clears the latch that lookCloser() sets.
    void Allowclickseal(const Payload& locked) { limitclick = isTrue(locked); }

    void lookCloser() {
        // Tests and locks in one step. The first tap finds false, leaves true and goes on; the
        // next one stops here until a false payload arrives.
        if (std::exchange(limitclick, true)) return;
        EventUtil::SendMessage(Event::Scene12OpenSealToMainUI);
        const std::string name = "CJ1-2_Component_2020_lv02";
        const ui::Object moonGate =
            PartWindow::OpenPartWindow(Package::Scene12Pkgname, name, viewOf("Scene12"));
        moonGate.setName(name);
        ui::AnimationObject::place("Prefabs/FengYin01");

        const Remark sealed{"被封印住，无法前进", Key::Scene12SealWallFirstClickCondition,
                            story::gate::sealedWay};
        moonGate.onTap([this, moonGate, sealed] {
            // The talisman is checked first, so a tap without it leaves limitsuccess alone and the
            // player can try again later.
            if (holding(tool::Talisman, sealed) && !std::exchange(limitsuccess, true))
                start(shatter(moonGate));
        });
    }

    Routine shatter(ui::Object moonGate) {
        const TouchHold held = holdTouch();
        const ui::Object burst =
            moonGate.addChild(ui::create(Package::Scene12Pkgname, "CJ1-2_Component_FY02"));
        burst.setSortingOrder(20);  // the talisman lands on the seal, not behind it
        const ui::Transition breaking = burst.transition("t0").on("broken", [] {
            sound().playeffect(Clip::zhenfabrokeneffect);
            // The path has to match the object that lookCloser() placed from its prefab.
            engine::destroy("Canvas/FengYin01(Clone)");
        });
        co_await breaking.play();

        burst.dispose();
        ToolUse::UseToolTimes(tool::Talisman);
        // From here on the routine uses no member and no close-up handle, because its own object
        // is going.
        gameObject().destroy();
        save(Key::Scene12SealExistCondition, ConditionState::alreadypickup);
        hintDone(32);
        hud::closeCloseUp();
        // Sent last, with the key saved and the close-up closed.
        EventUtil::SendMessage(Event::Scene12SealDestroyEnterSectionEndView);
    }

    bool limitclick = false;    ///< a close-up is open
    bool limitsuccess = false;  ///< the talisman has been used
    Subscriptions subscriptions_;
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeFengyingTouch() {
    return std::make_unique<FengyingTouch>();
}
