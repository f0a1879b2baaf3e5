/*
 * Runs one ad request from the covering overlay to the reward. GameWatchAd stores the callback and
 * asks Java; the answer comes back through the exposed WatchAdResult, which uncovers the screen
 * and then calls the callback. Without a bridge, or if the call throws, the same path is fed a
 * local answer.
 */
#include "shell/sdk_manager.h"

#include "platform/engine/log.h"

using engine::Level;

void SDKManager::onCreate() {
    // watchAd goes through this pointer, so the component must be created before anyone asks for
    // an ad.
    instance = this;
    expose("WatchAdResult", [this](const std::string& answer) { WatchAdResult(answer); });
}

void SDKManager::GameWatchAd(Callback callback) {
    watching_ = holdTouch();
    const ui::Object overlay =
        ui::root().addChild(ui::create(Package::ShareResourcePkgname, "Component_Loading"));
    overlay.setPivot({0.5f, 0.5f}, true);
    overlay.setPosition(ui::root().size() * 0.5f);
    loadingcomlist.push_back(overlay);
    _callback = std::move(callback);

    if (!java::Bridge::connected())
        WatchAdResult(desktopAnswer);
    else if (!callJava("WatchAd", "GameWatchAd-Android Success <<<<<<:", "GameWatchAd-Android Error <<<<<<:"))
        WatchAdResult("0");
}

void SDKManager::WatchAdResult(const std::string& Result) {
    after(0.3, [this, Result] {
        // Overlay and touch hold are cleared before the callback, so an ad started from inside it
        // keeps its own.
        for (const ui::Object& overlay : std::exchange(loadingcomlist, {})) overlay.dispose();
        std::exchange(watching_, {}).release();
        // Runs a copy, since a new request in the callback overwrites _callback.
        if (const Callback callback = _callback) callback(Result);
        engine::log(Level::Console, "WatchAdResult" + Result + " <<<<<<<");
    });
}

void SDKManager::vantelosecretview() {
    if (java::Bridge::connected())
        callJava("VanteloSecretView", "GameWatchAd-Android VanteloSecretView Click <<<<<<:",
                 "GameWatchAd-Android VanteloSecretView Error <<<<<<:");
}

bool SDKManager::callJava(const char* method, const std::string& success, const std::string& failure) {
    try {
        _ajo = java::Object("com.kiwano.ad.AdManager");
        _ajo.call(method);
        engine::log(Level::Console, success);
        return true;
    } catch (const std::runtime_error& error) {
        engine::log(Level::Console, failure + error.what());
        return false;
    }
}

void watchAd(const engine::Behaviour& asker, Action reward) {
    SDKManager::instance->GameWatchAd(asker.whileAlive([reward](const std::string& answer) {
        // Any other answer, such as the "0" of a failed call, gives nothing.
        if (answer == "1") reward();
    }));
}
