/*
 * Runs the close-up of the diesel engine, from its repairs to its start. Four saved keys record
 * the three repairs and the running engine: a repair sets its key, and then both the close-up and
 * the engine in the scene are drawn anew from the keys. When oil, handle and wire are done, the
 * crank panel takes taps, and a full bar starts the engine. A key has to be saved before the views
 * are refreshed, or they show the old state.
 */
#include "scenes/chapter2/diesel_engine.h"

#include "scenes/mechanics/tools.h"
#include "story/chapter2/threshing_ground.h"

namespace {

constexpr SaveKey kOil = Key::Scene21DieselengineOilCondition,
                  kHandle = Key::Scene21DieselengineHandleCondition,
                  kWire = Key::Scene21DieselengineWireCondition,
                  kPower = Key::Scene21DieselenginePowerCondition;

/// Each tap charges the bar, which drains meanwhile. It lives as long as its close-up.
class Crank final : public engine::Behaviour {
public:
    Crank(ui::Object panel, ui::Object handle, Action charged)
        : progressbar(panel["n17"]), handleani(handle), charged_(std::move(charged)) {
        progressbar.setValue(0);
        panel["n22"].onTap([this] { turn(); });
    }

private:
    static constexpr const char* kTimer = "powertimer";
    static constexpr float kTick = 0.2f, kDrain = 2, kCharge = 4, kFull = 100;
    static constexpr int kTicksToRest = 3;

    // Twenty-five taps fill the bar if nothing drains. The timer takes 2 every 0.2 seconds, or 10
    // a second, so the player gains only above 2.5 taps a second: at five a second the bar rises
    // by 10 a second and needs about ten seconds.
    void turn() {
        if (!isInvoking(kTimer)) invokeRepeating(kTimer, kTick, [this] { powertimer(); });
        idleTicks_ = 0;
        handleani.setPlaying(true);
        buttonClick();
        progressbar.setValue(progressbar.value() + kCharge);
        if (progressbar.value() < kFull) return;
        // The timer stops first, so that the bar no longer drains once charged_ has been called.
        cancelInvoke(kTimer);
        handleani.setPlaying(false);
        charged_();
    }

    void powertimer() {
        progressbar.setValue(std::max(0.f, progressbar.value() - kDrain));
        // The count runs on past 3, so the handle is stopped just once, at the third tick after
        // the last tap; turn sets the count back to 0.
        if (++idleTicks_ == kTicksToRest) handleani.setPlaying(false);
    }

    ui::Object progressbar, handleani;
    Action charged_;
    int idleTicks_ = 0;
};

void showRepairs(ui::Object closeUp) {
    closeUp["gaizi01"].setVisible(!isSet(kOil));
    closeUp["gaizi02"].setVisible(isSet(kOil));
    closeUp["handle"].setVisible(isSet(kHandle) && !isSet(kPower));
    closeUp["jiaodai"].setVisible(isSet(kWire));
    // n21 takes both the handle and the oil, so it stays until both are in.
    closeUp["n21"].setVisible(!isSet(kHandle) || !isSet(kOil));
    closeUp["n22"].setVisible(!isSet(kWire));

    const ui::Object panel = closeUp["n11"];
    // The panel can be seen before it can be used; page 1 goes with being ready.
    const bool ready = isSet(kOil) && isSet(kHandle) && isSet(kWire) && !isSet(kPower);
    panel.setVisible(!isSet(kPower));
    panel.setTouchable(ready);
    panel.setPage(ready);
}

Routine startEngine(ui::Object closeUp, ui::Object engine, Action started) {
    const TouchHold held = holdTouch();
    // Saved before the animation, so that quitting midway doesn't undo the start; showRepairs and
    // dieselenginecondition then find the key set.
    save(kPower, 1);
    showRepairs(closeUp);
    dieselenginecondition(engine);
    closeUp["handle_idle"].show();
    sound().playeffect(Clip::dieselengineeffect);
    co_await closeUp.transition("handle03").play();
    closeUp.transition("shake_loop").loop();
    started();
}

}  // namespace

void dieselenginecondition(ui::Object engine) {
    engine["n3"].setVisible(!isSet(kOil));
    engine["n4"].setVisible(isSet(kOil));
    engine["n5"].setVisible(isSet(kHandle) && !isSet(kPower));
    engine["n6"].setVisible(isSet(kWire));
    engine["n7"].setVisible(!isSet(kWire));
}

void dieselenginepartwindow(SceneView& scene, ui::Object engine, Action started) {
    const ui::Object closeUp = scene.openCloseUp("CJ2-1_Component_2047_lv02");
    sayOnce(Key::Scene21DieselengineFirstClickCondition, story::threshing_ground::brokenEngine);
    // showRepairs doesn't deal with these four, so they need hiding here.
    setVisible(childrenOf(closeUp, {"handle_idle", "n10", "you", "jd"}), false);
    showRepairs(closeUp);
    if (isSet(kWire)) closeUp.transition("jiaodai").poseAtEnd();
    if (isSet(kPower)) closeUp.transition("shake_loop").loop();
    closeUp.onTap([] {
        // The tap that starts the engine also arrives here, with touch already off.
        if (isSet(kPower) && ui::touchIsOn()) hud::banner("柴油机转起来了");
    });

    const Action repaired = [closeUp, engine] {
        showRepairs(closeUp);
        dieselenginecondition(engine);
    };
    const ToolTap fitHandle{.tool = tool::Crank,
                            .key = kHandle,
                            .props = childrenOf(closeUp, {"handle", "handle_idle"}),
                            .animation = closeUp.transition("handle01"),
                            .then = repaired};
    const ToolTap pourDiesel{.tool = tool::Diesel,
                             .key = kOil,
                             .props = childrenOf(closeUp, {"you", "n10"}),
                             .animation = closeUp.transition("daoyou"),
                             .then = repaired};
    // One spot serves two repairs, and the tool in hand picks between them; with neither of the
    // two, the banner answers.
    closeUp["n21"].onTap([&scene, fitHandle, pourDiesel] {
        if (holding(tool::Crank)) return tryTool(scene, fitHandle);
        if (holding(tool::Diesel)) return tryTool(scene, pourDiesel);
        hud::banner("想办法启动这台柴油机");
    });
    const ToolTap tapeWire{.tool = tool::Tape,
                           .key = kWire,
                           .otherwise = {"线已经断了，得想办法补好"},
                           .props = childrenOf(closeUp, {"jd", "jiaodai"}),
                           .animation = closeUp.transition("jiaodai"),
                           .then = repaired};
    closeUp["n22"].onTap([&scene, tapeWire] { tryTool(scene, tapeWire); });

    closeUp.gameObject().attach<Crank>(closeUp["n11"], closeUp["handle"], [&scene, closeUp, engine, started] {
        scene.start(startEngine(closeUp, engine, started));
    });
}
