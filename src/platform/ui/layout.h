#pragma once

#include "platform/ui/node.h"

namespace ui {

/// A textured or plain rectangle from (0, 0) to `size`, ready to draw.
struct Sprite {
    std::shared_ptr<engine::Texture> texture;
    Vec2 size;
    Matrix transform;
    Color tint;
    Rect clip;
    bool additive = false;
};

/// Where everything that shows is at this moment, from the back to the front. Drawing and hitting both read
/// it, so what a player sees is what is hit.
class Layout {
public:
    explicit Layout(Node& root);

    std::vector<Sprite> sprites(Fonts& fonts) const;
    /// What a finger at that point presses; null for nothing.
    Node* hit(Vec2 point) const;
    /// Around everything that shows of the node.
    Rect boundsOf(const Node& node) const;
    /// Where each letter that shows of a text field is drawn on the stage.
    std::vector<Glyph> glyphsOf(Fonts& fonts, const Node& text) const;

private:
    struct Placed {
        Node* node;
        Node* receiver;  ///< the nearest interactive node that it is, or is part of
        Matrix transform;
        Rect clip;
        Color tint;
        int order;
        bool touchable, additive;

        bool solidAt(Vec2 point) const;
    };

    void place(Node& node, Placed at);
    void placeChildren(Node& node, const Placed& at);
    const Placed* topAt(Vec2 point) const;

    std::vector<Placed> placed_;
};

}  // namespace ui
