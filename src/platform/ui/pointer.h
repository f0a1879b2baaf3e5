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

    /// How many times a press or a tap has reached a handler below the root, in this program: for tests that
    /// must know whether a finger got through.
    static long reached() { return reached_; }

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
    static inline long reached_ = 0;
};

}  // namespace ui
