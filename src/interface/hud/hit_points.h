#pragma once

#include "shell/events.h"

/// The row of coin swords, and the ghost that comes for one after too many taps on nothing.
class HitPoints {
public:
    static constexpr int kFull = 5;

    explicit HitPoints(ui::Object hud);

    /// Takes one from the saved count, which never goes below 0.
    static void loseOne();
    /// Redraws the row, and asks for a refill when none is left.
    void playerhpInit();

private:
    void sceneIncorrectClickTimesChangeControl(const Payload& clear);
    void punish();

    ui::Object hud_;
    int nowsceneincorrectclicktimes = 0;
    Subscriptions subscriptions_;
};
