/*
 * Boxes list themselves for as long as they live, and each update tests one box against all the
 * others on stage coordinates to report new overlaps.
 */
#include "platform/ui/trigger_box.h"

#include "platform/ui/node.h"

namespace ui {
namespace {
std::vector<const TriggerBox*> boxes;
}

TriggerBox::TriggerBox(Object carrier, Vec2 size, Vec2 offset)
    : carrier_(std::move(carrier)), box_(Rect{offset.x, -offset.y, 0, 0}.grown(size * 0.5f)) {
    boxes.push_back(this);
}

TriggerBox::~TriggerBox() {
    std::erase(boxes, this);
}

Rect TriggerBox::onStage() const {
    return carrier_.onScreen() ? carrier_.node()->stageTransform() * box_ : Rect{};
}

void TriggerBox::update(float) {
    const auto before = std::exchange(touching_, {});
    for (const TriggerBox* other : boxes)
        if (other != this && !onStage().within(other->onStage()).empty()) touching_.insert(other);
    // Going from {A} to {A, B} calls the handler, from {A, B} to {A} does not; two boxes arriving
    // in one update give one call.
    if (!std::ranges::includes(before, touching_)) onTriggerEnter();
}

}  // namespace ui
