/*
 * Opens the first view and runs two one-second counters, both switched on by events. A tap or
 * touch move resets the idle count but does not start its timer; the invincibility count ignores
 * touches.
 */
#include "shell/start_up.h"

namespace {
constexpr int kIdleTicks = 8, kInvincibleTicks = 300;
}

void NewBehaviourScript::onCreate() {
    ui::root().onTapAt([this](Vec2 point) {
        tipstime = 0;
        showTapEffect(point);
    });
    ui::root().onTouchMove([this](Vec2) { tipstime = 0; });
    subscriptions_.add(Event::TipsTimerControl, this, &NewBehaviourScript::tipstimerrunorend);
    subscriptions_.add(Event::ClickHurtHpInvincibleTimer, this, &NewBehaviourScript::invincibletimestart);
}

void NewBehaviourScript::onStart() {
    ui::loadPackage("lumo/Assembly");
    ui::loadPackage("lumo/Start&End");
    views().openUI("StateView");
}

void NewBehaviourScript::update(float) {
    // Puts the camera back at the origin every frame, undoing any move made in between.
    engine::find("Stage Camera")->position = {};
}

void NewBehaviourScript::showTapEffect(Vec2 point) {
    const ui::Object ripple = ui::root().addChild(ui::create(Package::ShareResourcePkgname, "clickEffect"));
    ripple.setPivot({0.5f, 0.5f}, true);
    ripple.setPosition(point);
    ripple.setTouchable(false);
    ripple.transition("click").play().then([ripple] { ripple.dispose(); });
}

void NewBehaviourScript::tipstimerrunorend(const Payload& run) {
    tipstime = 0;
    if (!isTrue(run))
        cancelInvoke("tipstimer");
    else if (!isInvoking("tipstimer"))
        invokeRepeating("tipstimer", 1, [this] { tipstimer(); });
}

void NewBehaviourScript::tipstimer() {
    // The eighth tick in a row without touch shows the hint, then the timer stops until the event
    // starts it again.
    if (++tipstime < kIdleTicks) return;
    EventUtil::SendMessage(Event::TipsTransShow, true);
    cancelInvoke("tipstimer");
}

void NewBehaviourScript::invincibletimestart() {
    invincibletime = 0;
    // A new trigger during the run starts the 300 ticks, five minutes, over.
    if (!isInvoking("invincibletimer")) invokeRepeating("invincibletimer", 1, [this] { invincibletimer(); });
}

void NewBehaviourScript::invincibletimer() {
    if (++invincibletime < kInvincibleTicks) return;
    endInvincibility_();
    cancelInvoke("invincibletimer");
}
