#pragma once

#include <any>

#include "platform/engine/world.h"
#include "platform/ui/touch_hold.h"
#include "shell/events.h"
#include "shell/package_names.h"

using engine::Action;
using engine::Done;
using engine::Routine;
using engine::seconds;

/// Touch is off for as long as any set piece holds it: take a hold where it starts and keep it (as a local of
/// the routine, a member of the view, a capture of the action that ends it) until it is over.
using ui::holdTouch;
using ui::TouchHold;

/// Touch stays off for that long, or until the owner goes.
inline void holdTouchFor(engine::Behaviour& owner, double seconds) {
    owner.after(seconds, [held = holdTouch()] { held.release(); });
}

/// Every screen, pop-up and scene: a component on an engine object of its own, set up in a fixed order.
class BaseUI : public engine::Behaviour {
public:
    static constexpr int kBottom = 0, kTop = 9999;

    bool talkneedwait = false;      ///< SceneTalkPlay comes 800 ms after ConfigUI
    bool configuineedwait = false;  ///< ConfigUI comes 800 ms after the component appears
    ui::Object _view;
    std::any data;

    const std::string& pkgName() const { return package_; }
    const std::string& winName() const { return window_; }
    int zIndex() const { return zIndex_; }
    const std::string& className() const { return gameObject().name(); }

    /// Called by the view manager; the listeners stay until the end of the frame.
    void onDestroy();

protected:
    BaseUI(std::string package, std::string window, int zIndex)
        : package_(std::move(package)), window_(std::move(window)), zIndex_(zIndex) {}

    virtual void ClassAwake() {}
    virtual void ConfigUI() {}
    virtual void SceneTalkPlay() {}

    /// For as long as the view lives. The lambda may take the `const Payload&`.
    template <class Callable>
    void listen(std::string_view event, Callable handler) {
        subscriptions_.add(event, this, std::move(handler));
    }
    void close();

private:
    void onCreate() final;
    Routine LoadPkg();
    engine::Wait Delay();

    std::string package_, window_;
    int zIndex_;
    Subscriptions subscriptions_;
};

class UIManager {
public:
    static UIManager& getInstance();

    /// The view is registered, and set up as far as its waits allow, when this returns.
    BaseUI& openUI(const std::string& UIClass, std::any data = {});
    /// Null once it was closed; a class that was never opened is an error.
    BaseUI* getUI(const std::string& UIClass) const;
    void closeUI(const std::string& UIClass);

    bool isOpen(const std::string& UIClass) const;
    std::vector<std::string> openViews() const;
    /// Forgets every view, as at the start of the program.
    void reset() { uiList.clear(); }

private:
    friend class BaseUI;
    struct Entry {
        BaseUI* view = nullptr;
        std::any data;
    };

    std::map<std::string, Entry> uiList;
};

inline UIManager& views() {
    return UIManager::getInstance();
}

/// The root component of an open view; empty if it was closed.
ui::Object viewOf(const std::string& UIClass);
