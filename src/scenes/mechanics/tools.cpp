/*
 * A tap passes through checks of the saved state and of the selected tool before anything changes;
 * a wrong tool gets a remark. The right one starts a routine that animates first and saves
 * afterwards.
 */
#include "scenes/mechanics/tools.h"

namespace {

Routine useTool(ToolTap tap) {
    // Held until the routine ends, so `then` and conclude() still run with touch off.
    const TouchHold held = holdTouch();
    hud::forgiveWrongTaps();
    setVisible(tap.props, true);
    if (tap.animation.length() > 0) co_await tap.animation.play();
    if (tap.wait > 0) co_await seconds(tap.wait);
    setVisible(tap.props, false);

    save(tap.key, tap.state);
    ToolUse::UseToolTimes(tap.tool);
    if (tap.gives) ToolPickUp::PickPpToolControl(*tap.gives);
    if (tap.hint) hintDone(*tap.hint);
    if (tap.then) tap.then();
    conclude(tap.ending);
}

}  // namespace

void pickUp(PickUp thing) {
    thing.item.setVisible(isThere(thing.key));
    thing.item.onTap([thing] { take(thing); });
}

void take(const PickUp& thing) {
    thing.item.hide();
    save(thing.key, ConditionState::alreadypickup);
    ToolPickUp::PickPpToolControl(thing.tool, thing.talkplay);
    if (thing.hint) hintDone(*thing.hint);
    if (thing.then) thing.then();
}

void Remark::make() const {
    // With a flag, the first tap gives the talk and later ones the caption; without one, the
    // caption comes at once.
    if (firstClick && sayOnce(firstClick, firstTalk)) return;
    if (!caption.empty()) hud::banner(caption);
}

void remarkOn(ui::Object object, Remark remark) {
    object.onTap([remark = std::move(remark)] { remark.make(); });
}

bool holding(int tool, const Remark& otherwise) {
    if (holding(tool)) return true;
    otherwise.make();
    return false;
}

void conclude(Ending ending) {
    if (ending == Ending::CloseCloseUp) hud::closeCloseUp();
}

void toolTap(SceneView& scene, ToolTap tap) {
    setVisible(tap.props, false);
    tap.target.onTap([&scene, tap] { tryTool(scene, tap); });
}

void tryTool(SceneView& scene, const ToolTap& tap) {
    // The state is tested first, so a finished object makes no remark. With state 2, saved values
    // 0 and 1 still react.
    if (stateOf(tap.key) < tap.state && holding(tap.tool, tap.otherwise)) scene.start(useTool(tap));
}
