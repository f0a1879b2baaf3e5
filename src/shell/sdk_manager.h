#pragma once

#include "platform/java/bridge.h"
#include "shell/views.h"

/// Asks the Java side for rewarded ads. Where there is none, an ad counts as watched at once.
class SDKManager : public engine::Behaviour {
public:
    using Callback = std::function<void(const std::string& answer)>;

    static inline SDKManager* instance = nullptr;
    /// What an ad answers without a Java side.
    std::string desktopAnswer = "1";

    ~SDKManager() override { instance = nullptr; }

    /// Covers the screen and turns touch off until the answer has come; "1" means the ad was watched.
    void GameWatchAd(Callback callback);
    void WatchAdResult(const std::string& Result);
    void vantelosecretview();

private:
    void onCreate() override;
    /// Logs one of the two lines; false if Java threw.
    bool callJava(const char* method, const std::string& success, const std::string& failure);

    java::Object _ajo;
    Callback _callback;
    std::vector<ui::Object> loadingcomlist;
    TouchHold watching_;  ///< while an ad is being shown
};

/// Gives the reward if the ad is watched and the one who asked is still there.
void watchAd(const engine::Behaviour& asker, Action reward);
