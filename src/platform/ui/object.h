#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/geometry.h"
#include "platform/engine/routine.h"
#include "platform/engine/texture.h"

namespace engine {
class GameObject;
}

namespace ui {

using engine::Action;
using engine::Done;

struct Node;
class Transition;

enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, FillX, FillY, Visible, Frame };
enum class Ease { InOut, Linear, In, Out, Back, Bounce, Hold };

struct TweenStyle {
    Ease ease = Ease::Out;
    int repeat = 0;     ///< runs after the first
    bool yoyo = false;  ///< every other run goes backwards
};

/// Where a finger began and where it is now, each in the object's coordinates at that moment.
struct Swipe {
    Vec2 start, last;
};

/// What is drawn over what. An object with an order of its own leaves its place in the tree for it.
namespace order {
inline constexpr int kScene = 5, kOverScene = 6, kCloseUp = 8, kInterface = 100;
}

/// A handle to anything on the stage. Once the object is disposed the handle is empty, and using it is
/// harmless: setters do nothing, getters give zero, animations never end. A name that a living object lacks
/// is an error.
class Object {
public:
    using PointHandler = std::function<void(Vec2 stagePoint)>;

    Object() = default;
    explicit Object(std::weak_ptr<Node> node) : node_(std::move(node)) {}

    explicit operator bool() const { return !node_.expired(); }
    bool operator==(const Object& other) const { return node() == other.node(); }
    std::shared_ptr<Node> node() const { return node_.lock(); }

    std::string name() const;
    void setName(std::string name) const;
    /// The package item it was made from.
    std::string item() const;

    /// By name, or by a path such as "n3/n5".
    Object child(std::string_view path) const;
    Object operator[](std::string_view path) const { return child(path); }
    Object childAt(int index) const;
    std::vector<Object> children() const;
    Object parent() const;
    /// On top of the others; returns the child.
    Object addChild(Object child) const;
    /// An index past the end means the top.
    void setChildIndex(Object child, int index) const;
    void dispose() const;

    bool visible() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    /// Visible, on a page that shows it, and so are all its ancestors up to the stage.
    bool onScreen() const;
    bool touchable() const;
    void setTouchable(bool touchable) const;
    /// From now on it takes taps even at alpha 0.
    void keepTouchableWhenClear() const;
    void setSortingOrder(int order) const;

    float get(Property property) const;
    void set(Property property, float value) const;
    float alpha() const { return get(Property::Alpha); }
    void setAlpha(float alpha) const { set(Property::Alpha, alpha); }
    float rotation() const { return get(Property::Rotation); }
    void setRotation(float degrees) const { set(Property::Rotation, degrees); }
    /// In the parent's coordinates: its top left corner, or its pivot if that is its anchor.
    Vec2 position() const { return {get(Property::X), get(Property::Y)}; }
    void setPosition(Vec2 position) const;
    /// A negative scale mirrors it about its pivot.
    void setScale(Vec2 scale) const;
    Vec2 size() const;
    /// As fractions of its size.
    Vec2 pivot() const;
    void setPivot(Vec2 fraction, bool asAnchor) const;
    Color tint() const;
    void setTint(Color tint) const;
    Vec2 toStage(Vec2 local) const;
    Vec2 toLocal(Vec2 stagePoint) const;

    int page(std::string_view controller = "c1") const;
    void setPage(int page) const { setPage("c1", page); }
    void setPage(std::string_view controller, int page) const;

    Transition transition(std::string_view name) const;
    Done tween(Property property, float from, float to, float seconds, TweenStyle style = {}) const;
    Done fade(float from, float to, float seconds, TweenStyle style = {}) const;
    Done moveTo(Vec2 position, float seconds, TweenStyle style = {}) const;
    bool tweening() const;
    void killTweens() const;

    /// A tap runs the handlers of what was hit, then those of each ancestor; so do the three touch events.
    void onTap(Action handler) const;
    void onTapAt(PointHandler handler) const;
    void clearTapHandlers() const;
    void onTouchBegin(PointHandler handler) const;
    void onTouchMove(PointHandler handler) const;
    void onTouchEnd(PointHandler handler) const;
    void setDraggable(bool draggable) const;
    void onDragStart(Action handler) const;
    void onDragMove(Action handler) const;
    void onDragEnd(Action handler) const;
    void onSwipe(std::function<void(Swipe)> move, Action end = {}) const;

    // Text field. `reveal` shows only the first so many letters, each where it stands once all show;
    // `text` is what shows, and `setText` shows all.
    std::string text() const;
    void setText(std::string markup) const;
    void reveal(size_t letters) const;

    // Loader. An address that ends in "/" or is empty shows nothing.
    std::string url() const;
    void setUrl(const std::string& address) const;
    void setTexture(std::shared_ptr<engine::Texture> texture) const;

    // Movie clip.
    int frame() const { return static_cast<int>(get(Property::Frame)); }
    void setFrame(int frame) const { set(Property::Frame, static_cast<float>(frame)); }
    int frameCount() const;
    /// Loops from the frame it shows, or stops on it.
    void setPlaying(bool playing) const;
    /// Forwards from `first` to `last` (-1: its last frame), wrapping if need be, then rests on `restOn` or
    /// `last`.
    Done playFrames(int first, int last, int times = 1, int restOn = -1) const;

    // Progress bar and slider, 0 to 100.
    float value() const;
    void setValue(float value) const;
    void onValueChanged(Action handler) const;

    // List: makes or drops slots of that item until there are `count`, and hands each to the renderer.
    void setSlots(int count, const std::string& address,
                  const std::function<void(int, Object)>& renderer) const;
    void onSlotTap(std::function<void(int)> handler) const;
    /// Scrolls back (-1) or on (1) a page, of as many whole slots as the list shows at once, as far as it
    /// goes; and whether there is anything further that way. A drag that scrolls it sends drag moves.
    void scrollPage(int direction) const;
    bool canScroll(int direction) const;

    // Line: the object's picture, dabbed along the points.
    void addLinePoint(Vec2 stagePoint) const;

    struct Tags {
        int indexnow = 0, allindex = 0;
        std::string colorenum;
    };
    Tags& tags() const;
    /// The game's own fields, for an object whose item was bound to T.
    template <class T>
    T& as() const {
        return std::any_cast<T&>(extension());
    }
    /// The engine object behind it, for behaviours; it is destroyed with this one.
    engine::GameObject& gameObject() const;

private:
    std::any& extension() const;

    std::weak_ptr<Node> node_;
};

/// A handle to one of a component's authored animations.
class Transition {
public:
    Transition() = default;
    Transition(Object owner, size_t index) : owner_(std::move(owner)), index_(index) {}

    /// Replaces the label's hook; hooks stay until cleared.
    const Transition& on(std::string_view label, Action hook) const;
    const Transition& clearHooks() const;

    /// Once, or for ever if it was authored as a loop.
    Done play() const;
    Done play(float from, float to) const;
    Done playReverse() const { return play(length(), 0); }
    void loop() const { loop(0, length()); }
    void loop(float from, float to) const;
    /// Shows its state at that time without playing.
    void pose(float time) const;
    void poseAtEnd() const { pose(length()); }
    void stop() const;
    void setPaused(bool paused) const;
    bool playing() const;
    float length() const;

private:
    Object owner_;
    size_t index_ = 0;
};

/// Checks that the package at "lumo/" + name is there; its items are read when they are first needed.
void loadPackage(const std::string& path);
Object create(const std::string& package, const std::string& item);
/// From now on every object made from the item at that address carries a copy of `fields`.
void bindItem(const std::string& address, std::any fields);
/// The pixels of a texture resource such as "Config/mask".
engine::Pixels loadPixels(const std::string& path);

/// Everything on screen is below it. Touch as a whole is held off with `holdTouch`.
Object root();

}  // namespace ui
