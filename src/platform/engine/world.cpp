/*
 * Keeps the tree of objects and runs their behaviours frame by frame. beginFrame delivers the
 * messages posted since the last one, then starts and updates behaviours; endFrame removes objects
 * marked by destroy. Until that sweep a marked object stays in memory, hidden from find and
 * children but still updated. Behaviours reach the clock for their timers, so the clock has to
 * outlive the tree.
 */
#include "platform/engine/world.h"

#include "platform/engine/log.h"

namespace engine {

// Timers are removed by owner here, and the tasks go with the members afterwards, which destroys
// their suspended routines.
Behaviour::~Behaviour() {
    Clock::current().cancel(this);
}

void Behaviour::start(Routine routine) {
    // Finished tasks are cleared only here, so the list does not grow with every routine started.
    std::erase_if(tasks_, [](const auto& task) { return task->finished(); });
    const auto task = std::make_shared<Task>(std::move(routine), this);
    tasks_.push_back(task);
    Task::begin(task);
}

void Behaviour::after(double seconds, Action action) {
    Clock::current().schedule(seconds, {.owner = this, .action = std::move(action)});
}

void Behaviour::invokeRepeating(const std::string& name, double period, const Action& action) {
    // Scheduled before the first call, so that the action can already cancel itself by name.
    Clock::current().schedule(period, {this, name, period, action});
    action();
}

void Behaviour::cancelInvoke(std::string_view name) {
    Clock::current().cancel(this, name);
}

bool Behaviour::isInvoking(std::string_view name) const {
    return Clock::current().scheduled(this, name);
}

void Behaviour::expose(const std::string& name, std::function<void(const std::string&)> method) {
    methods_[name] = std::move(method);
}

GameObject::~GameObject() {
    // The newest first: what came later may rely on what came before.
    while (!children_.empty()) {
        // Moved out first, so the child is off the list by the time its destructor runs.
        const auto last = std::move(children_.back());
        children_.pop_back();
    }
    while (!behaviours_.empty()) behaviours_.pop_back();
}

GameObject& GameObject::addChild(std::string name) {
    return *children_.emplace_back(std::make_unique<GameObject>(std::move(name)));
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> living;
    for (const auto& child : children_)
        if (!child->doomed_) living.push_back(child.get());
    return living;
}

// "Canvas/draw" looks for a child "Canvas" and then asks it for "draw". Only the first living
// child with a matching name is followed; if the rest of the path fails there, a namesake is not
// tried.
GameObject* GameObject::find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_)
        if (!child->doomed_ && child->name_ == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->find(path.substr(slash + 1));
    return nullptr;
}

Behaviour& GameObject::attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = *behaviours_.emplace_back(std::move(behaviour));
    // Set before onCreate, which may then use gameObject.
    attached.object_ = this;
    attached.onCreate();
    return attached;
}

// The first behaviour exposing the name takes the message, and later ones are not asked.
void GameObject::sendMessage(const std::string& method, const std::string& argument) const {
    for (const auto& behaviour : behaviours_)
        if (const auto found = behaviour->methods_.find(method); found != behaviour->methods_.end())
            return found->second(argument);
    throw std::runtime_error(name_ + " has no method " + method);
}

// An object's own behaviours come before those of its children, which fixes the update order.
void GameObject::collect(std::vector<Behaviour*>& into) const {
    for (const auto& behaviour : behaviours_) into.push_back(behaviour.get());
    for (const auto& child : children_) child->collect(into);
}

// The index moves on only past a child that stays, since erasing shifts the next one into its
// place.
void GameObject::sweep() {
    for (size_t i = 0; i < children_.size();) {
        if (children_[i]->doomed_) {
            const auto gone = std::move(children_[i]);
            children_.erase(children_.begin() + i);
        } else {
            children_[i++]->sweep();
        }
    }
}

void World::registerClass(const std::string& name, Factory factory) {
    // try_emplace leaves the first factory in place when the name is taken.
    if (!classes_.try_emplace(name, std::move(factory)).second)
        throw std::logic_error("the class " + name + " is registered twice");
}

std::unique_ptr<Behaviour> World::create(const std::string& className) const {
    if (!knowsClass(className)) throw std::runtime_error("no class " + className);
    return classes_.at(className)();
}

void World::postMessage(std::string object, std::string method, std::string argument) {
    const std::lock_guard lock(inboxLock_);
    inbox_.push_back({std::move(object), std::move(method), std::move(argument)});
}

void World::beginFrame(float seconds) {
    std::vector<Message> messages;
    {
        // Swapping holds the lock only briefly, so a handler can post without deadlock; its
        // message waits for the next frame.
        const std::lock_guard lock(inboxLock_);
        messages.swap(inbox_);
    }
    for (const Message& message : messages)
        guarded([&] {
            const GameObject* object = root_.find(message.object);
            if (!object)
                throw std::runtime_error("no object " + message.object + " to take " + message.method);
            object->sendMessage(message.method, message.argument);
        });

    // A snapshot, so behaviours attached during the updates wait until the next frame. The
    // pointers stay valid because destroy merely marks an object.
    std::vector<Behaviour*> behaviours;
    root_.collect(behaviours);
    for (Behaviour* behaviour : behaviours)
        guarded([&] {
            // Marked as started before the call: an onStart that throws is not repeated, and only
            // this frame's update is skipped.
            if (!std::exchange(behaviour->started_, true)) behaviour->onStart();
            behaviour->update(seconds);
        });
}

bool World::busy() const {
    std::vector<Behaviour*> behaviours;
    root_.collect(behaviours);
    return std::ranges::any_of(behaviours, [](const Behaviour* behaviour) { return behaviour->busy(); });
}

float World::randomRange(float low, float high) {
    return std::uniform_real_distribution(low, high)(random_);
}

std::string_view applicationVersion() {
    return YEGUIREN_VERSION;
}

}  // namespace engine
