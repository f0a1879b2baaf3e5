#pragma once

#include <vector>

#include "platform/engine/geometry.h"

namespace ui {

/// Where a picture is solid, in coarse cells.
class HitMask {
public:
    static constexpr int kCell = 4;

    HitMask() = default;
    /// `runs` alternate between clear and solid cells, row by row.
    HitMask(Vec2 size, const std::vector<int>& runs)
        : size_(size), columns_(static_cast<int>(std::ceil(size.x / kCell))) {
        for (size_t i = 0; i < runs.size(); ++i) cells_.insert(cells_.end(), runs[i], i % 2 == 1);
    }

    bool contains(Vec2 point) const {
        if (!Rect{0, 0, size_.x, size_.y}.contains(point)) return false;
        const size_t cell = static_cast<int>(point.y) / kCell * columns_ + static_cast<int>(point.x) / kCell;
        return cell < cells_.size() && cells_[cell];
    }

private:
    Vec2 size_;
    int columns_ = 0;
    std::vector<bool> cells_;
};

}  // namespace ui
