/*
 * Entering a scene records its name, redraws it from the saved state and then wires its taps. The
 * close-up actions hand back callables that repeat that redraw later, so the scene behind a
 * close-up shows the same progress.
 */
#include "scenes/mechanics/scene_view.h"

Action SceneView::showDone(ui::Object closeUp) {
    return [this, closeUp] {
        closeUp.setPage(1);
        Allitemcondition();
    };
}

Action SceneView::swingOpen(ui::Object closeUp) {
    return [closeUp, show = showDone(closeUp)] {
        // The page is turned before the transition plays, so "open" runs on page 1.
        show();
        closeUp.transition("open").play();
    };
}

void SceneView::ConfigUI() {
    LocalSave::SaveData(Key::NowOpenScene, className());
    // Objects take their saved look before setUp() adds handlers and sound to them.
    Allitemcondition();
    setUp();
}

ui::Object SceneView::openCloseUp(const std::string& window) {
    return PartWindow::OpenPartWindow(pkgName(), window, _view);
}

void SceneView::arrow(std::string_view child, const std::string& scene) {
    _view[child].onTap([scene] { goTo(scene); });
}

void caption(ui::Object object, std::string text) {
    object.onTap([text = std::move(text)] { hud::banner(text); });
}

void punishWrongTaps(ui::Object sceneOrCloseUp) {
    sceneOrCloseUp["clickpunish"].onTap(hud::wrongTap);
}

bool sayOnce(SaveKey flag, const Talk& talk, std::string_view finishEvent) {
    // A set flag returns false with nothing said, which lets Remark::make() go on to its caption.
    if (isSet(flag)) return false;
    say(talk, finishEvent);
    save(flag, 1);
    return true;
}

std::vector<ui::Object> childrenOf(ui::Object parent, std::initializer_list<std::string_view> names) {
    std::vector<ui::Object> children;
    for (const auto name : names) children.push_back(parent[name]);
    return children;
}

void setVisible(const std::vector<ui::Object>& objects, bool visible) {
    for (const ui::Object& object : objects) object.setVisible(visible);
}
