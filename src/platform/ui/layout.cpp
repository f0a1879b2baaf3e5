/*
 * Flattens the node tree once into a list from back to front, which drawing, hitting and measuring
 * then read. The walk goes depth first and hands each child a copy of what its ancestors add up
 * to: transform, clip, tint, order and receiver. A final sort by order may lift whole branches
 * above others. The list is a snapshot that holds plain pointers, so it must not outlive the
 * nodes, and nodes that move later need a new layout.
 */
#include "platform/ui/layout.h"

namespace ui {
namespace {

using enum Property;

constexpr float kLeastTarget = 64, kNearMiss = 10, kDabSpacing = 3;
constexpr Color kPressedTint{0.72f, 0.72f, 0.72f, 1};

Rect ownBox(const Node& node) {
    return {0, 0, node.plan->box.width, node.plan->box.height};
}

// Read from right to left: the centre goes to the origin, the change happens there, and the centre
// goes back, so it stays where it was.
Matrix about(Vec2 centre, const Matrix& change) {
    return Matrix::translation(centre) * change * Matrix::translation(centre * -1);
}

// A box 20 wide lacks 44, half of it for either side; a side of 64 or more gets nothing.
Rect fingerSized(Rect box) {
    return box.grown(
        {std::max(0.f, kLeastTarget - box.width) / 2, std::max(0.f, kLeastTarget - box.height) / 2});
}

/// From the picture of a text to the text field's own coordinates: its margin outside the box, and set down
/// in the box as the field aligns it.
Matrix textPlacement(const Node& node, Vec2 drawn) {
    // The height left over in the box. It is negative for a text taller than its box, which then
    // sticks out at the top when aligned to the bottom.
    const float spare = node.plan->box.height + 2 * Fonts::kMargin - drawn.y;
    return Matrix::translation(
        {-Fonts::kMargin, std::round(spare * node.plan->style.align.y) - Fonts::kMargin});
}

}  // namespace

Layout::Layout(Node& root) {
    place(root, {&root, &root, {}, ownBox(root), {}, order::kInterface, true, false});
    // The sort must be stable: within one order, parents stay beneath their children and siblings
    // keep their sequence.
    std::ranges::stable_sort(placed_, {}, &Placed::order);
}

void Layout::place(Node& node, Placed at) {
    // Each early return drops the whole branch, since the children are placed from here.
    if (!node.shown() || node[FillX] <= 0 || node[FillY] <= 0) return;
    if (node[Alpha] <= 0 && !node.touchableWhenClear) return;
    const Rect box = ownBox(node);
    // The node's own transform is not yet multiplied in, so the plan's clip is in the parent's
    // coordinates.
    if (node.plan->clip) at.clip = at.clip.within(at.transform * *node.plan->clip);
    at.node = &node;
    at.transform = at.transform * node.transform();
    // Alpha can pass 1, as when a tween with Ease::Back overshoots.
    at.tint = at.tint * node.tint * Color{.a = std::min(node[Alpha], 1.f)};
    at.order = node.order.value_or(at.order);
    // An untouchable ancestor cannot be overruled further down; additive spreads downwards in the
    // same way.
    at.touchable &= node.touchable;
    at.additive |= node.plan->additive;
    if (node.interactive()) at.receiver = &node;
    if (node.pressed) {
        at.transform = at.transform * about(box.centre(), Matrix::scaling({0.95f, 0.95f}));
        at.tint = at.tint * kPressedTint;
    }
    // Lists and rolling clips are cut to their box even when full, because their children move
    // beyond it.
    if (node[FillX] < 1 || node[FillY] < 1 || node.plan->kind == Kind::List || node.plan->roll != Vec2{})
        at.clip =
            at.clip.within(at.transform * Rect{0, 0, box.width * node[FillX], box.height * node[FillY]});
    // A transform squashed flat has no inverse, and solidAt needs one.
    if (at.clip.empty() || std::abs(at.transform.determinant()) < 1e-6f) return;
    placed_.push_back(at);
    placeChildren(node, at);
}

void Layout::placeChildren(Node& node, const Placed& at) {
    const auto moved = [&](const Matrix& transform) {
        Placed copy = at;
        copy.transform = transform;
        return copy;
    };
    if (node.plan->kind == Kind::Clip && !node.children.empty()) {
        const auto frame = static_cast<size_t>(std::max(node[Frame], 0.f));
        // The glide starts and ends gently: a part of 0.25 gives about 0.16, and 0.5 gives 0.5.
        const float part = node[Frame] - frame, glide = part * part * (3 - 2 * part);
        const auto frameAt = [&](size_t index) -> Node& {
            return *node.children[index % node.children.size()];
        };
        const Vec2 roll = node.plan->roll;
        place(frameAt(frame), moved(at.transform * Matrix::translation(roll * glide) *
                                    about(node.pivot, Matrix::rotation(node.plan->turn * glide))));
        // The next frame follows one roll behind: at a glide of 0.25 the two stand at 0.25 and
        // -0.75 of the roll. The index wraps, so the last frame rolls into the first.
        if (glide > 0 && roll != Vec2{})
            place(frameAt(frame + 1), moved(at.transform * Matrix::translation(roll * (glide - 1))));
    } else if (!node.linePoints.empty()) {
        Vec2 from = node.linePoints.front();
        for (Vec2 to : node.linePoints) {
            // Dabs are at most kDabSpacing apart: a length of 10 gives 4, each 2.5 from the last.
            // The first point is joined to itself, which gives its one dab. The node's own
            // transform is left out, so the points count in the coordinates of the whole layout.
            const int dabs = 1 + static_cast<int>((to - from).length() / kDabSpacing);
            for (int dab = 1; dab <= dabs; ++dab)
                for (const auto& child : node.children)
                    place(*child,
                          moved(Matrix::translation(from + (to - from) * (float(dab) / dabs) - node.pivot)));
            from = to;
        }
    } else {
        for (const auto& child : node.children) place(*child, at);
    }
}

std::vector<Sprite> Layout::sprites(Fonts& fonts) const {
    std::vector<Sprite> sprites;
    for (const Placed& at : placed_) {
        Node& node = *at.node;
        Sprite sprite{node.plan->picture,
                      ownBox(node).size(),
                      at.transform,
                      at.tint * node.plan->fill.value_or(Color{}),
                      at.clip,
                      at.additive};
        if (node.plan->kind == Kind::Text && !node.text.empty() && node.revealed > 0) {
            // The picture is kept in the node, so a change of text or of revealed shows only after
            // the texture has been reset.
            if (!node.texture)
                node.texture = std::make_shared<engine::Texture>(
                    fonts.render(node.text, node.plan->style, sprite.size.x, node.revealed));
            const Vec2 drawn{float(node.texture->pixels().width), float(node.texture->pixels().height)};
            sprite.transform = at.transform * textPlacement(node, drawn);
            sprite.size = drawn;
        }
        if (node.texture) sprite.texture = node.texture;
        const bool inView =
            !(sprite.transform * Rect{0, 0, sprite.size.x, sprite.size.y}).within(at.clip).empty();
        // A node with neither picture nor fill is not drawn but stays in the list, where it can
        // still be hit.
        if (inView && (sprite.texture || node.plan->fill)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::vector<Glyph> Layout::glyphsOf(Fonts& fonts, const Node& text) const {
    const auto at = std::ranges::find(placed_, &text, &Placed::node);
    if (at == placed_.end() || text.plan->kind != Kind::Text) return {};
    // Typesets with the same arguments as the drawing does, so the letters match the picture.
    Fonts::Typeset set = fonts.typeset(text.text, text.plan->style, text.plan->box.width, text.revealed);
    const Matrix toStage = at->transform * textPlacement(text, set.size);
    for (Glyph& glyph : set.glyphs) glyph.at = toStage * glyph.at;
    return set.glyphs;
}

bool Layout::Placed::solidAt(Vec2 point) const {
    if (!touchable || !clip.contains(point)) return false;
    const Kind kind = node->plan->kind;
    const bool wholeBox = kind == Kind::Slider || kind == Kind::List ||
                          (kind == Kind::Loader && node->texture) || (kind == Kind::Text && receiver == node);
    // A node with children leaves the hit to them, so the gaps between its parts let the finger
    // through.
    if (!wholeBox && !node->children.empty()) return false;
    const Vec2 local = transform.inverse() * point;
    return wholeBox ? ownBox(*node).contains(local) : node->plan->mask.contains(local);
}

const Layout::Placed* Layout::topAt(Vec2 point) const {
    // The last one placed lies on top, hence the search from the end.
    const auto top =
        std::find_if(placed_.rbegin(), placed_.rend(), [&](const Placed& at) { return at.solidAt(point); });
    return top == placed_.rend() ? nullptr : &*top;
}

Node* Layout::hit(Vec2 point) const {
    const Placed* under = topAt(point);
    // Feel around the finger for something thin or small that lies on what it struck.
    for (const float radius : {5.f, kNearMiss, 16.f, 23.f, kLeastTarget / 2})
        for (int degrees = 0; degrees < 360; degrees += 30) {
            // Twelve probes on each ring, the smallest ring first, so the nearest acceptable find
            // wins.
            const Vec2 probe = point + Matrix::rotation(degrees) * Vec2{radius, 0};
            const Placed* near = topAt(probe);
            if (!near) continue;
            // Both point into placed_, so a lower address lies further back. Nothing is gained
            // either if what was struck is already part of the find's receiver.
            if (under && (near <= under || under->receiver->isWithin(near->receiver))) continue;
            // Something unrelated must lie on what was struck, not merely beside it.
            if (under && !near->receiver->isWithin(under->receiver) && !under->solidAt(probe)) continue;
            const Rect box = near->receiver->stageTransform() * ownBox(*near->receiver);
            // Up to kNearMiss any size will do. Further out the receiver must be under 64 on one
            // side, and its enlarged box must reach the finger.
            if (radius <= kNearMiss ||
                (std::min(box.width, box.height) < kLeastTarget && fingerSized(box).contains(point)))
                return near->node;
        }
    return under ? under->node : nullptr;
}

// Stays an empty default rectangle if nothing of the node was placed.
Rect Layout::boundsOf(const Node& node) const {
    Rect bounds;
    for (const Placed& at : placed_)
        if (at.node->isWithin(&node))
            bounds = bounds.joined((at.transform * ownBox(*at.node)).within(at.clip));
    return bounds;
}

}  // namespace ui
