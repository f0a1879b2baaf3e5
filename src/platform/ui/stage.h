#pragma once

#include "platform/engine/current.h"
#include "platform/ui/layout.h"

namespace ui {

/// Owns every object, and makes them from cooked items.
class Stage : public engine::Current<Stage> {
public:
    Stage();

    Object root() const { return root_->handle(); }
    Layout layout() const { return Layout(*root_); }

    /// Makes an item such as "lumo/Main/slot" and starts whatever in it plays by itself.
    Object instantiate(const std::string& path);
    void bind(const std::string& path, std::any fields) { bindings_[path] = std::move(fields); }
    /// Takes the node from whoever owns it.
    void detach(Node& node);
    /// The count of outstanding touch holds.
    const std::shared_ptr<int>& touchHolds() const { return touchHolds_; }

private:
    std::shared_ptr<Node> build(const std::shared_ptr<const Blueprint>& plan, const std::string& folder);

    std::shared_ptr<Node> root_;
    std::vector<std::shared_ptr<Node>> unplaced_;
    std::map<std::string, std::weak_ptr<const Blueprint>> blueprints_;
    std::map<std::string, std::any> bindings_;
    std::shared_ptr<int> touchHolds_ = std::make_shared<int>(0);
};

}  // namespace ui
