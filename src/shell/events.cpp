/*
 * Calls are routed to one of two senders by the type of the value, so a listener for talk groups
 * does not hear a plain message of the same name. Subscriptions pairs each listener added through
 * it with its removal.
 */
#include "shell/events.h"

EventSender<std::string, Payload> EventUtil::sender;
EventSender<std::string, TalkGroup> EventUtil::sender1;

void EventUtil::AddListener(std::string_view eventType, Handler<Payload> handler) {
    sender.AddListener(std::string(eventType), std::move(handler));
}

void EventUtil::AddListener(std::string_view eventType, Handler<TalkGroup> handler) {
    sender1.AddListener(std::string(eventType), std::move(handler));
}

void EventUtil::RemoveListener(std::string_view eventType, const Handler<Payload>& handler) {
    sender.RemoveListener(std::string(eventType), handler);
}

void EventUtil::RemoveListener(std::string_view eventType, const Handler<TalkGroup>& handler) {
    sender1.RemoveListener(std::string(eventType), handler);
}

bool EventUtil::HasListener(std::string_view eventType) {
    // Either bus is enough, so true does not tell which kind of value is awaited.
    return sender.HasListener(std::string(eventType)) || sender1.HasListener(std::string(eventType));
}

void EventUtil::SendMessage(std::string_view eventType, const Payload& eventArg) {
    sender.SendMessage(std::string(eventType), eventArg);
}

void EventUtil::SendMessage(std::string_view eventType, const TalkGroup& eventArg) {
    sender1.SendMessage(std::string(eventType), eventArg);
}

Subscriptions::~Subscriptions() {
    // Each removal finds its listener by target and method, so the target is compared but not
    // called.
    for (const auto& remove : removals_) remove();
}
