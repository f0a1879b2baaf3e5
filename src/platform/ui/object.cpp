/*
 * Implements the handle methods by locking a weak pointer to a Node for the length of a call and
 * working on that node's fields. An empty handle ends most calls quietly, while a wrong kind,
 * child name or controller name on a living object throws. Writes that alter the picture compare
 * first and ask the Clock for a redraw only on a change. Moves in the tree go through the Stage,
 * which owns a node until a parent takes it. Handlers are only stored here, and the pointer code
 * runs them later. The free functions at the end reach the Stage and the resources.
 */
#include "platform/ui/object.h"

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/stage.h"

namespace ui {
namespace {

using enum Property;

// Returns a copy, so a caller can loop over a node's children or run its handler while the node
// itself changes or dies.
template <class T>
T read(const Object& object, T Node::*field) {
    const auto node = object.node();
    return node ? *node.*field : T{};
}

/// Returns whether that changed anything.
template <class T>
bool write(const Object& object, T Node::*field, std::type_identity_t<T> value) {
    // An equal value counts as no change, so setting the same thing on every frame costs no
    // redraw.
    const auto node = object.node();
    if (!node || *node.*field == value) return false;
    *node.*field = std::move(value);
    engine::Clock::current().requestRedraw();
    return true;
}

void listen(const Object& object, Event event, Object::PointHandler handler) {
    if (const auto node = object.node()) node->handlersOf(event).push_back(std::move(handler));
}

void listen(const Object& object, Event event, Action handler) {
    listen(object, event, Object::PointHandler([handler = std::move(handler)](Vec2) { handler(); }));
}

// Gives null only for an empty handle, since a living object of another kind throws. Callers
// therefore need to test just for null.
std::shared_ptr<Node> ofKind(const Object& object, Kind kind, const char* what) {
    const auto node = object.node();
    if (node && node->plan->kind != kind) throw std::runtime_error(node->describe() + " is not a " + what);
    return node;
}

// Returns a reference into the node's map, which lets setPage replace the number in place.
int& controllerOf(Node& node, std::string_view name) {
    const auto found = node.controllers.find(name);
    if (found == node.controllers.end())
        throw std::runtime_error(node.describe() + " has no controller " + std::string(name));
    return found->second;
}

/// Ties the life of an engine object to a node's, whichever goes first.
struct Tether : engine::Behaviour {};

}  // namespace

std::string Object::name() const {
    return read(*this, &Node::name);
}

void Object::setName(std::string name) const {
    write(*this, &Node::name, std::move(name));
}

std::string Object::item() const {
    return *this ? node()->plan->item : "";
}

// An empty handle gives an empty child, so a lookup such as object["n3"]["n5"] stays harmless
// after disposal. Only a living object can throw here.
Object Object::child(std::string_view path) const {
    const auto self = node();
    if (!self) return {};
    Node* found = self->find(path);
    if (!found) throw std::runtime_error(self->describe() + " has no child " + std::string(path));
    return found->handle();
}

Object Object::childAt(int index) const {
    if (!*this) return {};
    // The index counts what children() lists, not the raw vector, so the two can differ when the
    // node holds unnamed parts.
    const auto all = children();
    if (index < 0 || index >= std::ssize(all))
        throw std::runtime_error(node()->describe() + " has no child at " + std::to_string(index));
    return all[index];
}

std::vector<Object> Object::children() const {
    std::vector<Object> all;
    // Leaves out nodes whose isChild is false: unnamed parts of a blueprint and the content that
    // setUrl puts into a loader.
    for (const auto& child : read(*this, &Node::children))
        if (child->isChild) all.push_back(child->handle());
    return all;
}

// The root and an object not yet placed have no parent and give an empty handle, which is what
// ends walks up the tree.
Object Object::parent() const {
    Node* parent = read(*this, &Node::parent);
    return parent ? parent->handle() : Object();
}

Object Object::addChild(Object child) const {
    const auto self = node();
    if (!self) {
        // With no parent to take it, the child would stay in the Stage's list of unplaced objects,
        // so it is disposed instead.
        child.dispose();
    } else if (const auto added = child.node()) {
        // Detaching must come first, because it removes the node from its old owner and clears its
        // parent. Adding an object to the parent it already has therefore moves it to the top.
        Stage::current().detach(*added);
        added->parent = self.get();
        self->children.push_back(added);
    }
    return child;
}

void Object::setChildIndex(Object child, int index) const {
    const auto self = node(), moved = child.node();
    if (!self || !moved || moved->parent != self.get()) return;
    std::erase(self->children, moved);
    // The index counts down over listed siblings only, after the moved one has been taken out.
    // With a, an unnamed u, b and c, moving a to 1 leaves u, b, c, passes b and inserts before c,
    // giving u, b, a, c. A negative index never reaches zero and also means the top.
    const auto place = std::ranges::find_if(
        self->children, [&](const auto& other) { return other->isChild && index-- == 0; });
    self->children.insert(place, moved);
    engine::Clock::current().requestRedraw();
}

// Detaching drops the owner's shared pointer. The node and the children it owns die once nobody
// else holds it, so a caller that has locked the node keeps it until it lets go.
void Object::dispose() const {
    if (const auto self = node()) Stage::current().detach(*self);
}

bool Object::visible() const {
    return get(Visible) != 0;
}

void Object::setVisible(bool visible) const {
    set(Visible, visible);
}

// Climbs by recursion until it meets the root. An unplaced object runs out of parents first and so
// counts as off screen.
bool Object::onScreen() const {
    return *this && node()->shown() && (*this == root() || parent().onScreen());
}

bool Object::touchable() const {
    return read(*this, &Node::touchable);
}

void Object::setTouchable(bool touchable) const {
    if (const auto self = node()) self->touchable = touchable;
}

void Object::keepTouchableWhenClear() const {
    if (const auto self = node()) self->touchableWhenClear = true;
}

void Object::setSortingOrder(int order) const {
    write(*this, &Node::order, order);
}

float Object::get(Property property) const {
    return *this ? (*node())[property] : 0;
}

void Object::set(Property property, float value) const {
    const auto self = node();
    if (!self || (*self)[property] == value) return;
    (*self)[property] = value;
    // Visible is tested apart because, once an object has been hidden, onScreen() is already
    // false, yet the picture must still be drawn without it.
    if (property == Visible || onScreen()) engine::Clock::current().requestRedraw();
}

void Object::setPosition(Vec2 position) const {
    set(X, position.x);
    set(Y, position.y);
}

void Object::setScale(Vec2 scale) const {
    set(ScaleX, scale.x);
    set(ScaleY, scale.y);
}

// Comes from the blueprint's box, so neither scale nor loaded content alters it.
Vec2 Object::size() const {
    return *this ? node()->plan->box.size() : Vec2{};
}

Vec2 Object::pivot() const {
    // The node keeps its pivot in its own units, and this turns it back into fractions. A pivot of
    // {100, 50} on a 200 by 100 object gives {0.5, 0.5}, and an object without area gives zero
    // rather than dividing by it.
    const Vec2 pivot = read(*this, &Node::pivot), whole = size();
    return whole.x > 0 && whole.y > 0 ? Vec2{pivot.x / whole.x, pivot.y / whole.y} : Vec2{};
}

void Object::setPivot(Vec2 fraction, bool asAnchor) const {
    write(*this, &Node::pivot, {fraction.x * size().x, fraction.y * size().y});
    write(*this, &Node::anchor, asAnchor);
}

Color Object::tint() const {
    return read(*this, &Node::tint);
}

void Object::setTint(Color tint) const {
    write(*this, &Node::tint, tint);
}

Vec2 Object::toStage(Vec2 local) const {
    return *this ? node()->stageTransform() * local : Vec2{};
}

Vec2 Object::toLocal(Vec2 stagePoint) const {
    return *this ? node()->stageTransform().inverse() * stagePoint : Vec2{};
}

int Object::page(std::string_view controller) const {
    return *this ? controllerOf(*node(), controller) : 0;
}

void Object::setPage(std::string_view controller, int page) const {
    if (*this && std::exchange(controllerOf(*node(), controller), page) != page)
        engine::Clock::current().requestRedraw();
}

void Object::onTap(Action handler) const {
    listen(*this, Event::Tap, std::move(handler));
}

void Object::onTapAt(PointHandler handler) const {
    listen(*this, Event::Tap, std::move(handler));
}

// Handlers from onTap and onTapAt share one list, so both sorts go, as does the tap that setSlots
// puts on a slot.
void Object::clearTapHandlers() const {
    if (const auto self = node()) self->handlersOf(Event::Tap).clear();
}

void Object::onTouchBegin(PointHandler handler) const {
    listen(*this, Event::TouchBegin, std::move(handler));
}

void Object::onTouchMove(PointHandler handler) const {
    listen(*this, Event::TouchMove, std::move(handler));
}

void Object::onTouchEnd(PointHandler handler) const {
    listen(*this, Event::TouchEnd, std::move(handler));
}

void Object::setDraggable(bool draggable) const {
    if (const auto self = node()) self->draggable = draggable;
}

void Object::onDragStart(Action handler) const {
    listen(*this, Event::DragStart, std::move(handler));
}

void Object::onDragMove(Action handler) const {
    listen(*this, Event::DragMove, std::move(handler));
}

void Object::onDragEnd(Action handler) const {
    listen(*this, Event::DragEnd, std::move(handler));
}

// Having a swipe handler is enough to make the pointer follow the finger for this object. If it is
// also draggable, the drag takes the moves and these handlers get none.
void Object::onSwipe(std::function<void(Swipe)> move, Action end) const {
    if (const auto self = node()) self->swipeHandlers.push_back(std::move(move));
    if (end) listen(*this, Event::SwipeEnd, std::move(end));
}

// Cuts the markup at the revealed letter count, so the result can still contain colour tags.
std::string Object::text() const {
    const auto self = node();
    return self ? firstLetters(self->text, self->revealed) : "";
}

void Object::setText(std::string markup) const {
    if (!ofKind(*this, Kind::Text, "text field")) return;
    const bool changed = write(*this, &Node::text, std::move(markup));
    // The write stands before `changed` so that it always runs. The other way round, a new text
    // would skip it and stay cut at the old letter count.
    if (write(*this, &Node::revealed, Fonts::kAll) || changed) node()->texture.reset();
}

void Object::reveal(size_t letters) const {
    if (ofKind(*this, Kind::Text, "text field") && write(*this, &Node::revealed, letters))
        node()->texture.reset();
}

std::string Object::url() const {
    return read(*this, &Node::url);
}

void Object::setUrl(const std::string& address) const {
    const auto self = ofKind(*this, Kind::Loader, "loader");
    // The same address is skipped unless a texture was set directly. That case has an empty url,
    // so setUrl("") must still go on to remove the texture.
    if (!self || (address == self->url && !self->texture)) return;
    // Empties the loader and clears its url, so the new address has to be stored after this.
    setTexture(nullptr);
    self->url = address;
    if (address.empty() || address.ends_with('/')) return;

    const Object content = addChild(Stage::current().instantiate(pathOfAddress(address)));
    // Keeps the content out of children() and childAt(), though it still sits in the node's vector
    // and is disposed by the next setTexture.
    content.node()->isChild = false;
    // The smaller ratio fits the whole content in without distortion. In a 100 by 50 loader,
    // content of 200 by 200 gets min(0.5, 0.25) = 0.25 and appears as 50 by 50, centred at (50,
    // 25).
    const float fit = std::min(size().x / content.size().x, size().y / content.size().y);
    content.setPivot({0.5f, 0.5f}, true);
    content.setPosition(size() * 0.5f);
    content.setScale({fit, fit});
}

void Object::setTexture(std::shared_ptr<engine::Texture> texture) const {
    const auto self = ofKind(*this, Kind::Loader, "loader");
    if (!self) return;
    while (!self->children.empty()) self->children.back()->handle().dispose();
    // With the url forgotten, a later setUrl with the earlier address loads it again.
    self->url.clear();
    write(*this, &Node::texture, std::move(texture));
}

float Object::value() const {
    return read(*this, &Node::value);
}

void Object::setValue(float value) const {
    const auto self = node();
    if (!self) return;
    // Clamped here, so callers such as the slider's drag may pass a value beyond the ends. No
    // ValueChanged is sent from here, only from the pointer when a finger moves the slider.
    self->value = std::clamp(value, 0.f, 100.f);
    // The object must have a child named bar, or this throws; the grip is optional. For a bar at x
    // 10, 200 wide, the value 25 puts the grip at 60, or at 52 if its pivot is 8 and not its
    // anchor, since X then means its left edge.
    const Object bar = child("bar");
    bar.set(FillX, self->value / 100);
    if (Node* grip = self->find("grip"))
        grip->handle().set(
            X, bar.position().x + bar.size().x * self->value / 100 - (grip->anchor ? 0 : grip->pivot.x));
}

void Object::onValueChanged(Action handler) const {
    listen(*this, Event::ValueChanged, std::move(handler));
}

void Object::setSlots(int count, const std::string& address,
                      const std::function<void(int, Object)>& renderer) const {
    const auto self = ofKind(*this, Kind::List, "list");
    if (!self) return;
    while (std::ssize(self->children) > count) self->children.back()->handle().dispose();
    // Slots that are already there are kept, and only the missing ones are made. The tap handler
    // holds a handle, not the node, so a slot does not keep its list alive.
    for (int index = static_cast<int>(self->children.size()); index < count; ++index)
        addChild(Stage::current().instantiate(pathOfAddress(address))).onTap([list = *this, index] {
            // Looked up at the time of the tap, so onSlotTap may be called before or after the
            // slots are made. The copy lets the handler replace itself or dispose the list.
            if (const auto handler = read(list, &Node::slotHandler)) handler(index);
        });
    scrollList(*self, self->value);
    // Reused slots are rendered again too, so the renderer has to set everything that may differ
    // between uses.
    for (int index = 0; index < count; ++index) renderer(index, childAt(index));
}

void Object::onSlotTap(std::function<void(int)> handler) const {
    if (const auto self = ofKind(*this, Kind::List, "list")) self->slotHandler = std::move(handler);
}

void Object::scrollPage(int direction) const {
    const auto self = ofKind(*this, Kind::List, "list");
    if (!self || direction == 0) return;
    // Pages start at every so many slots, so that a page on and a page back return to where they were, and a
    // list left between two by a drag goes to the next page boundary that way.
    constexpr float kWhole = 0.02f;
    const float pitch = self->plan->pitch;
    // A list 350 wide with a pitch of 100 shows 3 whole slots, so a page is 300. The small
    // tolerance keeps a width of 299 at 3 slots, and a list narrower than one slot still moves by
    // one.
    const float page = std::max(1.f, std::floor(self->plan->box.width / pitch + kWhole)) * pitch;
    const float at = self->value / page;
    // With pages of 300, a list at 450 goes on to 600 or back to 300. The tolerance treats 299 as
    // already on the boundary, so going on leads to 600 and not to 300.
    scrollList(*self, (direction > 0 ? std::floor(at + kWhole) + 1 : std::ceil(at - kWhole) - 1) * page);
}

bool Object::canScroll(int direction) const {
    const auto self = ofKind(*this, Kind::List, "list");
    // Half a unit of slack, so that a list resting a fraction short of its end does not count as
    // scrollable.
    constexpr float kEdge = 0.5f;
    if (!self || direction == 0) return false;
    return direction < 0 ? self->value > kEdge : self->value < scrollLimit(*self) - kEdge;
}

void Object::addLinePoint(Vec2 stagePoint) const {
    const auto self = node();
    if (!self) return;
    self->linePoints.push_back(stagePoint);
    engine::Clock::current().requestRedraw();
}

Object::Tags& Object::tags() const {
    static Tags none;
    // An empty handle gets a shared blank that is reset at each call, so whatever was written
    // through one dead handle does not show up through the next.
    return *this ? node()->tags : none = {};
}

std::any& Object::extension() const {
    // Unlike the other getters this throws for an empty handle as well, as there is no value of
    // the caller's type to return.
    if (!*this || !node()->extension.has_value())
        throw std::runtime_error("no class is bound to the item of " + name());
    return node()->extension;
}

engine::GameObject& Object::gameObject() const {
    const auto self = node();
    // Made at the first call and remembered in the node, so later calls return the same engine
    // object.
    if (self && self->gameObject) return *self->gameObject;
    engine::GameObject& object = engine::World::current().root().addChild("ui:" + name());
    if (self) {
        self->gameObject = &object;
        self->destroyGameObject = object.attach<Tether>().whileAlive([&object] { object.destroy(); });
    } else {
        object.destroy();
    }
    return object;
}

void loadPackage(const std::string& path) {
    if (!engine::Resources::current().hasFolder(path)) throw std::runtime_error("no package " + path);
}

Object create(const std::string& package, const std::string& item) {
    return Stage::current().instantiate("lumo/" + package + "/" + item);
}

void bindItem(const std::string& address, std::any fields) {
    Stage::current().bind(pathOfAddress(address), std::move(fields));
}

engine::Pixels loadPixels(const std::string& path) {
    // The item must consist of exactly one child with a picture; anything else throws.
    const Blueprint plan = readBlueprint(path);
    if (plan.children.size() != 1 || !plan.children[0].picture)
        throw std::runtime_error(path + " is not a single picture");
    return engine::decodePicture(plan.children[0].picture->resource());
}

Object root() {
    return Stage::current().root();
}

}  // namespace ui
