/*
 * Covers, title cards and notes are laid over a view, and the routines among them keep touch off
 * while they run. cover() creates each shared component and lifts it to the close-up order; the
 * smoke, the card and the dark transition build on it and differ in when they dispose of it and
 * release touch.
 */
#include "scenes/mechanics/set_pieces.h"

ui::Object cover(ui::Object view, const std::string& package, const std::string& item) {
    const ui::Object component = view.addChild(ui::create(package, item));
    component.setSortingOrder(ui::order::kCloseUp);
    return component;
}

ui::Object addSmoke(ui::Object view) {
    return cover(view, Package::ShareResourcePkgname, "smoke_transition");
}

EntrySmoke holdSmoke(ui::Object view) {
    const ui::Object smoke = addSmoke(view);
    // Posing "t1" at 0 shows the clearing transition's first frame, so playing it later starts
    // without a jump.
    smoke.transition("t1").pose(0);
    return {smoke, holdTouch()};
}

Routine clearSmoke(ui::Object smoke) {
    co_await smoke.transition("t1").play();
    smoke.dispose();
}

Routine clearSmoke(EntrySmoke entry) {
    co_await clearSmoke(entry.smoke);
    // Touch returns after the inner routine has disposed of the smoke.
    entry.held.release();
}

ui::Object addTitleCard(ui::Object view, int chapter) {
    const ui::Object card = cover(view, Package::SectionEndname, "ZJ_Component_Start");
    // The number follows a fixed zero: chapter 3 gives "ks_03".
    card["n0"].setUrl("ui://Start&End/ks_0" + std::to_string(chapter));
    card.setAlpha(0);
    return card;
}

Routine titleCard(ui::Object view, int chapter) {
    // The hold lives in the coroutine's frame, through both fades of 1.5 seconds.
    const TouchHold held = holdTouch();
    const ui::Object card = addTitleCard(view, chapter);
    co_await card.fade(0, 1, 1.5f);
    co_await card.fade(1, 0, 1.5f);
    card.dispose();
}

void storyTransition(SceneView& scene, std::string next, Action stopSound) {
    const TouchHold held = holdTouch();
    const ui::Transition dark =
        cover(scene._view, Package::ShareResourcePkgname, "transition").transition("transition_black");
    dark.on("change", [&scene, dark, next, stopSound, held] {
        dark.setPaused(true);
        scene.after(0.5, [&scene, next, stopSound, held] {
            // Close-ups are cleared while this scene is still open, and the next one opens before
            // it closes, so the fade has a picture beneath it. The captured hold keeps touch off
            // until that fade ends.
            EventUtil::SendMessage(Event::ChangeSceneClearPartWindowList);
            stopSound();
            views().openUI(next)._view.fade(0, 1, kCrossFadeSeconds).then([held] { held.release(); });
            views().closeUI(scene.className());
        });
    });
}

void showNote(ui::Object view, std::string text) {
    const ui::Object note = PartWindow::OpenPartWindow(Package::ShareResourcePkgname, "Component_CKDJ", view);
    note["n4"].setText(std::move(text));
    note.onTap(hud::closeCloseUp);
}

void noteButton(ui::Object view, ui::Object button, std::string text) {
    button.onTap([view, text = std::move(text)] {
        buttonClick();
        showNote(view, text);
    });
}
