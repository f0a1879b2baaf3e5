#pragma once

#include "shell/views.h"

enum class ChannelId { Other, Vantelo };

/// Starts the game, shows the tap effect, and counts the seconds without a tap and those of invincibility.
class NewBehaviourScript : public engine::Behaviour {
public:
    /// The publishing channel.
    static inline ChannelId channelid = ChannelId::Other;

    explicit NewBehaviourScript(Action endInvincibility) : endInvincibility_(std::move(endInvincibility)) {}

private:
    void onCreate() override;
    void onStart() override;
    void update(float seconds) override;

    void showTapEffect(Vec2 point);
    void tipstimerrunorend(const Payload& run);
    void tipstimer();
    void invincibletimestart();
    void invincibletimer();

    int tipstime = 0, invincibletime = 0;
    Action endInvincibility_;
    Subscriptions subscriptions_;
};
