/*
 * Builds trees of nodes from blueprints and holds each new tree until addChild gives it to a
 * parent. Blueprints are cached weakly by path, so they are shared while some object uses them and
 * read again afterwards.
 */
#include "platform/ui/stage.h"

namespace ui {

Stage::Stage()
    : root_(std::make_shared<Node>(std::make_shared<Blueprint>(
          Blueprint{.item = "root", .box = {0, 0, kDesignSize.x, kDesignSize.y}}))) {}

Object Stage::instantiate(const std::string& path) {
    auto plan = blueprints_[path].lock();
    if (!plan)
        blueprints_[path] = plan = std::shared_ptr<const Blueprint>(new Blueprint(readBlueprint(path)));
    const auto node = build(plan, path.substr(0, path.rfind('/') + 1));
    // Handles are weak, so without this entry the new node would die on return.
    unplaced_.push_back(node);
    return node->handle();
}

std::shared_ptr<Node> Stage::build(const std::shared_ptr<const Blueprint>& plan, const std::string& folder) {
    const auto node = std::make_shared<Node>(plan);
    for (const Blueprint& childPlan : plan->children) {
        // The child's pointer shares ownership of the whole blueprint, so a part that outlives its
        // parent keeps its plan valid.
        const auto child = node->children.emplace_back(build({plan, &childPlan}, folder));
        child->parent = node.get();
        child->isChild = !childPlan.name.empty();
    }
    if (!plan->item.empty())
        if (const auto binding = bindings_.find(folder + plan->item); binding != bindings_.end())
            node->extension = binding->second;

    const Object object = node->handle();
    if (!plan->url.empty()) object.setUrl(plan->url);
    if (plan->playing) object.setPlaying(true);
    // Comes after the children are built, since setValue looks up the bar among them.
    if (plan->kind == Kind::Progress || plan->kind == Kind::Slider) object.setValue(0);
    for (const Score& score : plan->scores)
        if (score.automatic) object.transition(score.name).play();
    return node;
}

void Stage::detach(Node& node) {
    // Keeps the node alive through the erase, which may drop the last other reference to it.
    const auto keep = node.shared_from_this();
    std::erase(node.parent ? node.parent->children : unplaced_, keep);
    node.parent = nullptr;
    engine::Clock::current().requestRedraw();
}

}  // namespace ui
