#pragma once

#include "platform/ui/node.h"

namespace ui {

/// The mouse or the first finger. A press belongs to the object under it until it is released.
class Pointer {
public:
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    /// Ends a press without a tap, as when the window loses the pointer.
    void cancel();

private:
    void bubble(Event event) const;
    void beginGesture();
    void continueGesture();
    void slide(Object slider) const;
    void setPressed(bool pressed) const;
    bool stillOnTarget() const;

    std::vector<Object> chain_;  ///< what was pressed, then its ancestors
    Object mover_;               ///< the nearest of them that a moving finger means something to
    Vec2 start_, last_, moverStart_, localStart_;
    bool moving_ = false, canTap_ = false;
};

}  // namespace ui
