#pragma once

#include <map>
#include <typeinfo>
#include <variant>

#include "platform/ui/object.h"
#include "shell/event_names.h"

/// A callback that knows whose it is: two are equal when they have the same target and method.
template <class TValue>
class Handler {
public:
    /// `method` is a member function of the target or a lambda, and may leave out the value.
    template <class Target, class Method>
    Handler(Target* target, Method method) : target_(target), method_(typeid(Method).name()) {
        if constexpr (std::is_member_function_pointer_v<Method>) {
            method_.append(reinterpret_cast<const char*>(&method), sizeof method);
            call_ = adapted(std::bind_front(method, target));
        } else {
            call_ = adapted(std::move(method));
        }
    }

    void operator()(const TValue& value) const { call_(value); }
    bool operator==(const Handler& other) const {
        return target_ == other.target_ && method_ == other.method_;
    }

private:
    template <class Callable>
    static auto adapted(Callable callable) {
        if constexpr (std::is_invocable_v<Callable, const TValue&>)
            return callable;
        else
            return [callable](const TValue&) { callable(); };
    }

    const void* target_;
    std::string method_;
    std::function<void(const TValue&)> call_;
};

/// Delivers at once, in the order of subscription.
template <class TKey, class TValue>
class EventSender {
public:
    void AddListener(const TKey& key, Handler<TValue> handler) { dict[key].push_back(std::move(handler)); }

    void RemoveListener(const TKey& key, const Handler<TValue>& handler) {
        std::erase(dict[key], handler);
        if (dict[key].empty()) dict.erase(key);
    }

    bool HasListener(const TKey& key) const { return dict.contains(key); }

    void SendMessage(const TKey& key, const TValue& value) const {
        if (!HasListener(key)) return;
        // A copy: whoever subscribes or leaves meanwhile changes only later sends.
        for (const auto& handler : std::vector(dict.at(key))) handler(value);
    }

    void Clear() { dict.clear(); }

private:
    std::map<TKey, std::vector<Handler<TValue>>> dict;
};

struct TalkGroup {
    struct Speaker {
        int firstLine;
        std::string portrait, name;
    };

    std::vector<std::string> lines;
    std::vector<Speaker> speakers;  ///< each holds until the next
    std::string finishEvent;
};

/// Something to happen on the tap that leaves a line of the next talk, counted from 1.
struct TalkCue {
    std::string tag;
    int line = 0;
};

using Payload =
    std::variant<std::monostate, bool, int, std::string, ui::Object, std::vector<std::string>, TalkCue>;

inline bool isTrue(const Payload& payload) {
    return std::holds_alternative<bool>(payload) && std::get<bool>(payload);
}

/// The game's two buses: one for talk groups, one for everything else.
class EventUtil {
public:
    static void AddListener(std::string_view eventType, Handler<Payload> handler);
    static void AddListener(std::string_view eventType, Handler<TalkGroup> handler);
    static void RemoveListener(std::string_view eventType, const Handler<Payload>& handler);
    static void RemoveListener(std::string_view eventType, const Handler<TalkGroup>& handler);
    static bool HasListener(std::string_view eventType);
    static void SendMessage(std::string_view eventType, const Payload& eventArg = {});
    static void SendMessage(std::string_view eventType, const TalkGroup& eventArg);

private:
    static EventSender<std::string, Payload> sender;
    static EventSender<std::string, TalkGroup> sender1;
};

struct MessageManager {
    static void NoticeSceneControl(std::string_view tag) { EventUtil::SendMessage(tag); }
};

/// Listeners that are removed when their owner goes.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    ~Subscriptions();

    template <class TValue = Payload, class Target, class Method>
    void add(std::string_view eventType, Target* target, Method method) {
        const Handler<TValue> handler(target, std::move(method));
        EventUtil::AddListener(eventType, handler);
        removals_.push_back(
            [name = std::string(eventType), handler] { EventUtil::RemoveListener(name, handler); });
    }

private:
    std::vector<std::function<void()>> removals_;
};
