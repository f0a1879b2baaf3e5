/*
 * Turns presses, moves and releases into touch, tap, drag, swipe and slider events. A press
 * records the hit object and its ancestors, and picks the nearest that reacts to a moving finger
 * as the mover. Moves past a threshold start a gesture on that mover, while touch events go to the
 * whole chain. Release sends the end events, then perhaps a tap, and resets all state. The chain
 * holds handles, so objects disposed by a handler are simply passed over.
 */
#include "platform/ui/pointer.h"

#include "platform/engine/log.h"
#include "platform/ui/stage.h"
#include "platform/ui/touch_hold.h"

namespace ui {
namespace {

// A finger may wander up to 50 and still tap if nothing follows it, but where something does,
// going past 10 starts the gesture and ends the tap.
constexpr float kGestureDistance = 10, kTapDistance = 50;

Kind kindOf(const Object& object) {
    return object ? object.node()->plan->kind : Kind::Group;
}

/// Handlers may dispose the object, so they run on a copy and with no claim on it.
void emit(const Object& object, Event event, Vec2 point = {}) {
    if (!object) return;
    // A handler added while these run waits for the next event, and once the object is gone the
    // remaining ones are skipped.
    const auto handlers = object.node()->handlersOf(event);
    for (const auto& handler : handlers)
        if (object) engine::guarded([&] { handler(point); });
}

bool followsFinger(const Object& object) {
    return object.node()->draggable || !object.node()->swipeHandlers.empty() ||
           kindOf(object) == Kind::Slider || kindOf(object) == Kind::List;
}

const Node* receiverOf(const Node* node) {
    while (node && !node->interactive()) node = node->parent;
    return node;
}

}  // namespace

void Pointer::press(Vec2 point) {
    // Ends a press still under way, so that its objects get their end events before the state is
    // overwritten.
    cancel();
    if (!touchIsOn()) return;
    Node* target = Stage::current().layout().hit(point);
    for (Object object = target ? target->handle() : root(); object; object = object.parent())
        chain_.push_back(object);
    start_ = last_ = point;
    canTap_ = true;
    if (const auto mover = std::ranges::find_if(chain_, followsFinger); mover != chain_.end()) {
        mover_ = *mover;
        // For a list the x holds its scroll value instead of a position, and continueGesture reads
        // it the same way.
        moverStart_ = kindOf(mover_) == Kind::List ? Vec2{mover_.value(), 0} : mover_.position();
        localStart_ = mover_.toLocal(point);
    }
    setPressed(true);
    // A slider jumps to the finger at once, without waiting for the gesture distance.
    if (kindOf(mover_) == Kind::Slider) slide(mover_);
    bubble(Event::TouchBegin);
}

void Pointer::move(Vec2 point) {
    if (chain_.empty() || point == last_) return;
    last_ = point;
    const float distance = (point - start_).length();
    if (mover_ && !moving_ && distance > kGestureDistance) beginGesture();
    if (moving_ || distance > kTapDistance) {
        // Stays false for the rest of the press, even if the finger comes back to where it began.
        canTap_ = false;
        setPressed(false);
    }
    // The mover is tested again because a DragStart handler may have disposed it.
    if (moving_ && mover_) continueGesture();
    bubble(Event::TouchMove);
}

void Pointer::release(Vec2 point) {
    move(point);
    if (chain_.empty()) return;
    setPressed(false);
    // Decided before the end events, whose handlers may rearrange the stage. Whether touch is on
    // is asked after them, so a hold taken by a TouchEnd handler stops the tap.
    const bool tapped = canTap_ && stillOnTarget();
    if (moving_) {
        emit(mover_, Event::DragEnd);
        emit(mover_, Event::SwipeEnd);
    }
    bubble(Event::TouchEnd);
    if (tapped && touchIsOn()) bubble(Event::Tap);
    *this = {};
}

void Pointer::cancel() {
    canTap_ = false;
    release(last_);
}

void Pointer::bubble(Event event) const {
    for (const Object& object : chain_) {
        // Counts once per object and event, before the handlers run, as they may dispose the
        // object.
        if (object && object != root() && !object.node()->handlersOf(event).empty()) ++reached_;
        emit(object, event, last_);
    }
}

void Pointer::beginGesture() {
    moving_ = true;
    if (mover_.node()->draggable) emit(mover_, Event::DragStart);
}

void Pointer::continueGesture() {
    if (kindOf(mover_) == Kind::Slider) return slide(mover_);
    if (kindOf(mover_) == Kind::List) {
        // The content moves with the finger: from a scroll of 120, a finger going from x 300 to
        // 250 gives 120 - (-50) = 170.
        scrollList(*mover_.node(), moverStart_.x - (last_.x - start_.x));
        return emit(mover_, Event::DragMove);
    }
    if (mover_.node()->draggable) {
        // Both points are converted through the parent as it is now, so the object keeps up with
        // the finger under a scaled parent: at scale 2, a move of 40 on the stage shifts it by 20.
        mover_.setPosition(moverStart_ + mover_.parent().toLocal(last_) - mover_.parent().toLocal(start_));
        return emit(mover_, Event::DragMove);
    }
    const auto handlers = mover_.node()->swipeHandlers;
    for (const auto& handler : handlers)
        engine::guarded([&] { handler({localStart_, mover_.toLocal(last_)}); });
}

void Pointer::slide(Object slider) const {
    const float before = slider.value();
    // Rounds to whole percents, and setValue clamps the ends. At 100 along a bar 300 wide the
    // value becomes 33.
    slider.setValue(std::round(slider["bar"].toLocal(last_).x / slider["bar"].size().x * 100));
    if (slider.value() != before) emit(slider, Event::ValueChanged);
}

void Pointer::setPressed(bool pressed) const {
    const auto button = std::ranges::find(chain_, Kind::Button, kindOf);
    if (button != chain_.end() && std::exchange(button->node()->pressed, pressed) != pressed)
        engine::Clock::current().requestRedraw();
}

/// False once a talk or a pop-up has come between the finger and what it pressed.
bool Pointer::stillOnTarget() const {
    const auto pressed = std::ranges::find_if(
        chain_, [](const Object& object) { return object && object.node()->interactive(); });
    // Tests the point where the press began, not where the finger is now, so a small slip off the
    // object does not lose the tap.
    const Node* now = Stage::current().layout().hit(start_);
    return pressed != chain_.end() && receiverOf(now ? now : root().node().get()) == pressed->node().get();
}

}  // namespace ui
