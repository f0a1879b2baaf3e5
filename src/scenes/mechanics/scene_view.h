#pragma once

#include "interface/hints.h"
#include "interface/hud/main_ui.h"
#include "interface/inventory.h"
#include "shell/audio_manager.h"
#include "shell/scene_change.h"
#include "story/talk.h"

/// A place the player stands in. Whatever must last is in the store, never in a field.
class SceneView : public BaseUI {
public:
    /// Fades a close-up of the scene's own package in.
    ui::Object openCloseUp(const std::string& window);

protected:
    SceneView(std::string package, std::string window)
        : BaseUI(std::move(package), std::move(window), kBottom) {}

    /// Gives every object that changes the look of its saved state.
    virtual void Allitemcondition() {}
    /// Wires the taps, and starts the scene's sound.
    virtual void setUp() = 0;

    /// A tap on that child of the scene calls the method.
    template <class Scene>
    void hotspot(std::string_view child, void (Scene::*method)()) {
        _view[child].onTap([this, method] { (static_cast<Scene*>(this)->*method)(); });
    }
    /// A tap on that child of the scene leads to another scene.
    void arrow(std::string_view child, const std::string& scene);
    /// For when something is taken or changed in a close-up: shows the change in the scene behind it too.
    Action refresh() {
        return [this] { Allitemcondition(); };
    }
    /// For when a deed is done: turns the close-up to its page 1, and shows the change in the scene too.
    Action showDone(ui::Object closeUp);
    /// The same for something with a lid or a door, whose transition "open" then plays.
    Action swingOpen(ui::Object closeUp);

private:
    void ConfigUI() final;
};

inline void goTo(const std::string& scene) {
    ChangeScene::ChangeScenecurrency(scene);
}

inline void hintDone(int id) {
    TipsFinish::removenowfinishtips(id);
}

/// A tap on it shows the caption.
void caption(ui::Object object, std::string text);
/// A tap on its child "clickpunish" counts as a wrong tap.
void punishWrongTaps(ui::Object sceneOrCloseUp);
/// Says it unless the flag is set, and sets the flag; returns whether it did.
bool sayOnce(SaveKey flag, const Talk& talk, std::string_view finishEvent = {});
/// The named children, for showing or hiding together.
std::vector<ui::Object> childrenOf(ui::Object parent, std::initializer_list<std::string_view> names);
void setVisible(const std::vector<ui::Object>& objects, bool visible);
