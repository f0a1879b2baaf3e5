/*
 * Runs the screens before and after play: a tap on the boot notice leads to the loading bar, the
 * full bar to the title menu, and the menu to MainUI, while the closing screen leads back to the
 * menu. The steps forward are cross-fades from the current class name to the next; the closing
 * screen closes and opens views itself.
 */
#include "interface/front/front_end.h"

#include "platform/engine/log.h"
#include "shell/audio_manager.h"
#include "shell/scene_change.h"

void StateView::ConfigUI() {
    sound().InitBgmSound();
    _view["n1"].onTap([this] {
        // The flag is set by the first tap, so more taps during the cross-fade don't start it
        // again.
        if (!std::exchange(sureclick, true)) crossFade(className(), "LoadingView");
    });
}

void LoadingView::ConfigUI() {
    // One step per 0.015 seconds fills the bar in about 1.5 seconds; it follows the clock, not any
    // work done.
    invokeRepeating("loadingtimer", 0.015, [this] { loadingtimer(); });
}

void LoadingView::loadingtimer() {
    _view["n2"].setValue(++nowprogressvalue);
    if (nowprogressvalue < 100) return;
    // Stopped before the change of view, as a further tick would start the cross-fade again.
    cancelInvoke("loadingtimer");
    crossFade(className(), "StartView");
}

void StartView::ConfigUI() {
    // A failure of the music is only logged, so that the buttons below still get their handlers.
    try {
        sound().bgmplaycontrol();
    } catch (const std::exception& error) {
        engine::log(engine::Level::Console, std::string("play bgm error") + error.what());
    }
    _view["n33"].setText("v" + std::string(engine::applicationVersion()));
    _view["n5"].hide();
    _view["n5"].onTap(buttonClick);
    _view["n4"].onTap([] {
        views().openUI("ClearSave", true);
        buttonClick();
    });
    _view["n6"].onTap([this] { startGame(); });
    _view["n7"].onTap([this] { showAgeNotice(); });
    _view["n8"].onTap([] {
        views().openUI("SettingView");
        buttonClick();
    });
}

void StartView::startGame() {
    if (std::exchange(startclick, true)) return;
    sound().stopbgm();
    crossFade(className(), "MainUI");
}

void StartView::showAgeNotice() {
    const ui::Object notice = _view.addChild(ui::create(pkgName(), "Start_Component_Remind"));
    notice["n2"].onTap([notice] {
        notice.dispose();
        buttonClick();
    });
}

void GameOver::ConfigUI() {
    _view["n7"].onTap([this] {
        sound().stopbgmloop();
        views().closeUI("MainUI");
        close();
        views().openUI("StartView");
    });
}
