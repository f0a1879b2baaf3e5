#pragma once

#include "scenes/mechanics/scene_view.h"

/// A thing lying about: shown until it is tapped, and then it is a tool.
struct PickUp {
    ui::Object item;
    SaveKey key;
    Tool tool;
    std::optional<int> hint;
    bool talkplay = false;  ///< Lin comments when the inspect view closes
    Action then;
};

void pickUp(PickUp thing);
/// What that tap does, for a thing that has a handler of its own.
void take(const PickUp& thing);

/// What Lin makes of a thing he cannot use yet: a talk the first time if there is one, and a caption after
/// that.
struct Remark {
    std::string caption;
    SaveKey firstClick;
    Talk firstTalk;

    void make() const;
};

/// A tap on it makes the remark.
void remarkOn(ui::Object object, Remark remark);

inline bool holding(int tool) {
    return MainUI::nowclicktoolid == tool;
}

/// Whether that tool is selected; if not, makes the remark.
bool holding(int tool, const Remark& otherwise);

/// How a set piece ends: touch comes back (unless another holds it), or the close-up closes first.
enum class Ending { TouchOn, CloseCloseUp };
void conclude(Ending ending);

/// An object that wants one tool. With it: touch off, the props appear, the animation plays, the wait passes,
/// and then in one frame the key is saved, the tool is used, another is given and the hint is done. Taps
/// after that do nothing. Whatever `then` starts that goes on afterwards holds touch for itself.
struct ToolTap {
    ui::Object target;
    int tool;
    SaveKey key;
    int state = 1;  ///< what the key becomes; below that the object is not done
    Remark otherwise;
    std::vector<ui::Object> props;  ///< hidden but during the animation
    ui::Transition animation;
    float wait = 0;
    std::optional<Tool> gives;
    std::optional<int> hint;
    Action then;
    Ending ending = Ending::TouchOn;
};

void toolTap(SceneView& scene, ToolTap tap);
/// One such tap, without wiring `target`: for an object whose own handler picks among several steps.
void tryTool(SceneView& scene, const ToolTap& tap);
