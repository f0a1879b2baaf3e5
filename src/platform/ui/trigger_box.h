#pragma once

#include <set>

#include "platform/engine/world.h"
#include "platform/ui/object.h"

namespace ui {

/// A box that moves with an object and notices others. Attach it to the object's `gameObject()`.
class TriggerBox : public engine::Behaviour {
public:
    /// `offset` is the box's centre from the object's top left corner, with y pointing up.
    TriggerBox(Object carrier, Vec2 size, Vec2 offset);
    ~TriggerBox() override;

protected:
    /// Once each time another box comes to overlap this one.
    virtual void onTriggerEnter() {}

private:
    void update(float seconds) override;
    Rect onStage() const;

    Object carrier_;
    Rect box_;
    std::set<const TriggerBox*> touching_;
};

}  // namespace ui
