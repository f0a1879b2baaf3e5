#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "platform/engine/clock.h"
#include "platform/engine/geometry.h"
#include "platform/engine/routine.h"

namespace engine {

class GameObject;

/// Code attached to an object of the tree. Its routines and timers end with it.
class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    virtual ~Behaviour();

    GameObject& gameObject() const { return *object_; }

    void start(Routine routine);
    void after(double seconds, Action action);
    /// Calls it now and then every period, until cancelled by that name.
    void invokeRepeating(const std::string& name, double period, const Action& action);
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;

    /// Wraps a callback that others keep, so that it does nothing once this behaviour is gone.
    template <class Callback>
    auto whileAlive(Callback callback) const {
        return [alive = std::weak_ptr(alive_), callback](const auto&... arguments) {
            if (!alive.expired()) callback(arguments...);
        };
    }

protected:
    /// At creation, before its first frame, and every frame.
    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void update(float /*seconds*/) {}
    /// While true, `update` is called at the full frame rate even if nothing else moves.
    virtual bool busy() const { return false; }
    /// Makes a method callable by name, for animation events and the Java side.
    void expose(const std::string& name, std::function<void(const std::string&)> method);

private:
    friend class GameObject;
    friend class World;

    GameObject* object_ = nullptr;
    bool started_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
    std::vector<std::shared_ptr<Task>> tasks_;
    std::map<std::string, std::function<void(const std::string&)>> methods_;
};

class GameObject {
public:
    explicit GameObject(std::string name) : name_(std::move(name)) {}
    ~GameObject();

    const std::string& name() const { return name_; }
    GameObject& addChild(std::string name);
    /// Objects about to be destroyed are left out, here and in `find`.
    std::vector<GameObject*> children() const;
    /// By a path of names such as "Canvas/draw"; null if there is none.
    GameObject* find(std::string_view path) const;
    /// It goes at the end of the frame.
    void destroy() { doomed_ = true; }

    Behaviour& attach(std::unique_ptr<Behaviour> behaviour);
    template <class T, class... Arguments>
    T& attach(Arguments&&... arguments) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    template <class T>
    T* behaviour() const {
        for (const auto& candidate : behaviours_)
            if (auto* match = dynamic_cast<T*>(candidate.get())) return match;
        return nullptr;
    }
    /// Calls the exposed method of that name.
    void sendMessage(const std::string& method, const std::string& argument = {}) const;

    Vec2 position;

private:
    friend class World;
    void collect(std::vector<Behaviour*>& into) const;
    void sweep();

    std::string name_;
    bool doomed_ = false;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

/// The object tree, and what the host knows that the game may ask.
class World : public Current<World> {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;

    World(uint32_t seed, std::function<int()> wallMilliseconds)
        : random_(seed), wallMilliseconds_(std::move(wallMilliseconds)) {}

    GameObject& root() { return root_; }

    /// A name given twice is a fault of the program: the second class would silently replace the first.
    void registerClass(const std::string& name, Factory factory);
    bool knowsClass(const std::string& name) const { return classes_.contains(name); }
    std::unique_ptr<Behaviour> create(const std::string& className) const;

    /// From any thread; the object gets it in the next frame.
    void postMessage(std::string object, std::string method, std::string argument);

    void beginFrame(float seconds);
    void endFrame() { root_.sweep(); }
    bool busy() const;

    float randomRange(float low, float high);
    /// The millisecond of the wall clock's second.
    int wallMilliseconds() const { return wallMilliseconds_(); }

private:
    struct Message {
        std::string object, method, argument;
    };

    std::mt19937 random_;
    std::function<int()> wallMilliseconds_;
    std::map<std::string, Factory> classes_;
    std::mutex inboxLock_;
    std::vector<Message> inbox_;
    GameObject root_{""};
};

inline GameObject* find(std::string_view path) {
    return World::current().root().find(path);
}

/// Nothing happens if there is no such object.
inline void destroy(std::string_view path) {
    if (GameObject* object = find(path)) object->destroy();
}

std::string_view applicationVersion();

}  // namespace engine
