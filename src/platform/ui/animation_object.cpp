/*
 * Ties a copy of a cooked picture on the stage to an engine object, whose AnimationObject disposes
 * of the picture when it is destroyed. place builds both sides and joins them, and find and of
 * lead back from the engine object to the picture.
 */
#include "platform/ui/animation_object.h"

#include "platform/ui/stage.h"

namespace ui {
namespace {

// No object, and an object without an AnimationObject, both give an empty Object.
Object pictureOn(const engine::GameObject* object) {
    const auto* animation = object ? object->behaviour<AnimationObject>() : nullptr;
    return animation ? animation->picture() : Object();
}

void forwardEvents(Node& node, const std::function<void(const std::string&)>& handler) {
    node.animationEventHandler = handler;
    for (const auto& child : node.children) forwardEvents(*child, handler);
}

}  // namespace

AnimationObject& AnimationObject::place(const std::string& path, std::string_view parent) {
    engine::World& world = engine::World::current();
    engine::GameObject* holder = parent.empty() ? &world.root() : engine::find(parent);
    // Checked before the picture is made, so a missing parent leaves nothing behind on the stage.
    if (!holder) throw std::runtime_error("no object " + std::string(parent));

    const Object picture = root().addChild(Stage::current().instantiate(path));
    const Blueprint& plan = *picture.node()->plan;
    picture.setName(plan.item + "(Clone)");
    picture.setTouchable(false);
    picture.setSortingOrder(plan.order.value_or(order::kOverScene));

    engine::GameObject& object = holder->addChild(picture.name());
    auto& animation = object.attach<AnimationObject>(picture);
    if (!plan.behaviour.empty()) {
        // Events from nested nodes also go to this one object, where the behaviour attached next
        // can receive them.
        forwardEvents(*picture.node(), [&object](const std::string& method) { object.sendMessage(method); });
        object.attach(world.create(plan.behaviour));
    }
    return animation;
}

Object AnimationObject::find(std::string_view path) {
    return pictureOn(engine::find(path));
}

Object AnimationObject::of(const engine::Behaviour& behaviour) {
    return pictureOn(&behaviour.gameObject());
}

}  // namespace ui
