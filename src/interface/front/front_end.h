/*
 * Declares the four views that stand outside play. Each passes its package, component and layer to
 * BaseUI and sets up its controls in ConfigUI().
 */
#pragma once

#include "shell/views.h"

/// The boot notice.
class StateView final : public BaseUI {
public:
    StateView() : BaseUI(Package::StatePkgname, "Statement_Component_window", kBottom) {}

private:
    void ConfigUI() override;

    // Set by the first tap and not cleared again, so one view starts one change.
    bool sureclick = false;
};

class LoadingView final : public BaseUI {
public:
    LoadingView() : BaseUI(Package::LoadingPkgname, "Load_Component_window", kBottom) {}

private:
    void ClassAwake() override { configuineedwait = true; }
    void ConfigUI() override;
    void loadingtimer();

    // Percent shown by the bar: one more per tick, until 100 ends the timer.
    int nowprogressvalue = 0;
};

/// The title menu.
class StartView final : public BaseUI {
public:
    StartView() : BaseUI(Package::StartPkgname, "Start_Component_window", kBottom) {}

private:
    void ConfigUI() override;
    void startGame();
    void showAgeNotice();

    // Set by the first tap on the start button, for the life of this view.
    bool startclick = false;
};

/// The closing screen.
class GameOver final : public BaseUI {
public:
    GameOver() : BaseUI(Package::SectionEndname, "ZJ_Component_QuanJuZhong", kTop) {}

private:
    void ConfigUI() override;
};
