#pragma once

#include "interface/typewriter.h"

/// Starts the animation object of that name, drawn in that order.
void playAnimation(const std::string& name, int sortingOrder = 20);

/// The backdrop of an ending: it lies beneath the animations, covers the change from one to the next, and
/// carries the typed texts. It takes a tap only while a routine waits for one.
class EndingView : public BaseUI {
protected:
    EndingView() : BaseUI(Package::ShareResourcePkgname, "sectiontransition", kBottom) {}

    static constexpr float kFadeSeconds = 1.5f;

    Done nextTap();
    /// Fades in over the animation object, which is then gone.
    Routine coverAnimation(std::string name);
    /// Waits for a tap before it does the same.
    Routine handOver(std::string name);
    /// A tap during the typing shows the text whole; a tap on the whole text ends this.
    Routine typeOut(std::string text);

    ui::Object scenetext() const { return _view["n1"]; }

private:
    Typewriter typewriter_{*this};
};
