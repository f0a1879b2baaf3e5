/*
 * Holds the state of one element on the stage and answers questions about its place in the tree. A
 * node starts from its shared plan and then keeps its own values, which motions, handles and the
 * layout read and write. Parent links are plain pointers, so a dying node clears them in its
 * children and cancels its motions.
 */
#include "platform/ui/node.h"

namespace ui {

using enum Property;

void Motion::cancel() {
    state_ = State::Over;
    done = {};
}

// The state changes and done is emptied before firing, so a callback finds the motion over and
// cannot fire it twice.
void Motion::finish() {
    state_ = State::Over;
    std::exchange(done, {}).fire();
}

Node::Node(std::shared_ptr<const Blueprint> blueprint)
    : plan(std::move(blueprint)),
      name(plan->name),
      pivot(plan->pivot),
      anchor(plan->anchor),
      touchable(plan->touchable),
      order(plan->order),
      controllers(plan->controllers),
      playbacks(plan->scores.size()),
      text(plan->text) {
    const Vec2 position = plan->box.origin() + (anchor ? pivot : Vec2{});
    // Must follow the order of Property, which indexes this array.
    values = {position.x,           position.y, plan->rotation, plan->scale, plan->scale, plan->alpha, 1, 1,
              float(plan->visible), 0};
}

Node::~Node() {
    for (const auto& tween : tweens) tween->cancel();
    for (const auto& playback : playbacks)
        if (playback.motion) playback.motion->cancel();
    if (clipMotion) clipMotion->cancel();
    // A child may outlive its parent if something else shares it.
    for (const auto& child : children) child->parent = nullptr;
    if (destroyGameObject) destroyGameObject();
}

std::string Node::describe() const {
    return plan->item.empty() && parent ? parent->describe() + "/" + name : plan->item;
}

Node* Node::find(std::string_view path) {
    const size_t slash = path.find('/');
    const auto step = path.substr(0, slash);
    Node* next = step == "." ? this : nullptr;
    // Layers of art are passed over, and the first child of that name is taken, without trying
    // later ones if the rest of the path fails.
    for (size_t i = 0; !next && i < children.size(); ++i)
        if (children[i]->isChild && children[i]->name == step) next = children[i].get();
    return !next || slash == path.npos ? next : next->find(path.substr(slash + 1));
}

Matrix Node::transform() const {
    const Node& self = *this;
    // With the pivot at 10 and X at 100, the pivot lands at 100 if anchored, otherwise at 110.
    const Vec2 pivotAt = Vec2{self[X], self[Y]} + (anchor ? Vec2{} : pivot);
    return Matrix::translation(pivotAt) * Matrix::rotation(self[Rotation]) *
           Matrix::scaling({self[ScaleX], self[ScaleY]}) * Matrix::translation(pivot * -1);
}

// Leaves out what the layout adds, such as the shrinking of a pressed node.
Matrix Node::stageTransform() const {
    return parent ? parent->stageTransform() * transform() : transform();
}

bool Node::shown() const {
    return (*this)[Visible] != 0 &&
           std::ranges::all_of(plan->pageRules, [&](const Blueprint::PageRule& rule) {
               const Node* owner = parent;
               // An up of 0 means the parent itself.
               for (int i = 0; owner && i < rule.up; ++i) owner = owner->parent;
               if (!owner || !owner->controllers.contains(rule.controller)) return true;  // moved elsewhere
               return std::ranges::count(rule.pages, owner->controllers.at(rule.controller)) > 0;
           });
}

bool Node::interactive() const {
    return draggable || !swipeHandlers.empty() || plan->kind == Kind::Slider || plan->kind == Kind::List ||
           std::ranges::any_of(handlers, [](const auto& list) { return !list.empty(); });
}

bool Node::isWithin(const Node* ancestor) const {
    return this == ancestor || (parent && parent->isWithin(ancestor));
}

float scrollLimit(const Node& list) {
    // Five slots of width 90 at a pitch of 100 reach 490, so a box of 300 scrolls by at most 190.
    const float extent = list.children.empty() ? 0
                                               : (list.children.size() - 1) * list.plan->pitch +
                                                     list.children.back()->plan->box.width;
    return std::max(0.f, extent - list.plan->box.width);
}

void scrollList(Node& list, float offset) {
    const float pitch = list.plan->pitch;
    list.value = std::clamp(offset, 0.f, scrollLimit(list));
    for (size_t i = 0; i < list.children.size(); ++i)
        list.children[i]->handle().setPosition({i * pitch - list.value, 0});
}

}  // namespace ui
