#pragma once

#include <array>

#include "platform/ui/blueprint.h"

namespace ui {

enum class Event {
    Tap,
    TouchBegin,
    TouchMove,
    TouchEnd,
    DragStart,
    DragMove,
    DragEnd,
    SwipeEnd,
    ValueChanged,
    Count
};

/// An animation that belongs to a node and ends, unfinished, when the node does.
class Motion : public engine::Animator {
public:
    State state() const override { return state_; }
    void cancel();

    Done done;

protected:
    void finish();

    State state_ = State::Finite;
};

/// What an Object is a handle to. Parents own their children; the stage owns the rest.
struct Node : std::enable_shared_from_this<Node> {
    struct Playback {
        std::map<std::string, Action, std::less<>> hooks;
        std::shared_ptr<Motion> motion;
    };

    explicit Node(std::shared_ptr<const Blueprint> blueprint);
    ~Node();

    float& operator[](Property property) { return values[static_cast<size_t>(property)]; }
    float operator[](Property property) const { return values[static_cast<size_t>(property)]; }
    auto& handlersOf(Event event) { return handlers[static_cast<size_t>(event)]; }

    Object handle() { return Object(weak_from_this()); }
    /// For error messages: the path from the item that it is part of.
    std::string describe() const;
    Node* find(std::string_view path);
    /// From its own coordinates to its parent's.
    Matrix transform() const;
    Matrix stageTransform() const;
    /// Visible and on a page that shows it.
    bool shown() const;
    /// Whether a press on it means anything to it.
    bool interactive() const;
    bool isWithin(const Node* ancestor) const;

    std::shared_ptr<const Blueprint> plan;
    std::string name;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;  ///< with the unnamed layers of art among them
    bool isChild = true;                          ///< false for those

    std::array<float, 10> values{};
    Vec2 pivot;
    bool anchor, touchable, touchableWhenClear = false, draggable = false, pressed = false;
    Color tint;
    std::optional<int> order;
    std::map<std::string, int, std::less<>> controllers;

    std::array<std::vector<Object::PointHandler>, static_cast<size_t>(Event::Count)> handlers;
    std::vector<std::function<void(Swipe)>> swipeHandlers;
    std::function<void(int)> slotHandler;
    std::function<void(const std::string&)> animationEventHandler;

    std::vector<std::shared_ptr<Motion>> tweens;
    std::vector<Playback> playbacks;
    std::shared_ptr<Motion> clipMotion;

    std::string text, url;
    size_t revealed = Fonts::kAll;             ///< of a text field: how many of its letters show
    std::shared_ptr<engine::Texture> texture;  ///< a loader's, or a text field's once it has been drawn
    float value = 0;                           ///< of a bar or slider; how far a list is scrolled
    std::vector<Vec2> linePoints;

    Object::Tags tags;
    std::any extension;
    std::function<void()> destroyGameObject;
    engine::GameObject* gameObject = nullptr;
};

/// Keeps a list's scroll position within its slots.
void scrollList(Node& list, float offset);
/// How far a list scrolls at most.
float scrollLimit(const Node& list);

}  // namespace ui
