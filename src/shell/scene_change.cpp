/*
 * Swaps full scenes with a cross-fade and opens close-ups over them. Both hold touch before the
 * animation starts and release it from the completion callback, which keeps its own copy of the
 * hold.
 */
#include "shell/scene_change.h"

#include "shell/saves.h"

Done crossFade(const std::string& from, const std::string& to) {
    views().openUI(to)._view.fade(0, 1, kCrossFadeSeconds);
    // The name is captured by copy because the callback runs after the caller's string may be
    // gone.
    return viewOf(from).fade(1, 0, kCrossFadeSeconds).then([from] { views().closeUI(from); });
}

void ChangeScene::ChangeScenecurrency(const std::string& openscene) {
    EventUtil::SendMessage(Event::ChangeSceneClearPartWindowList);
    EventUtil::SendMessage(Event::SceneIncorrectClickTimesChange, true);
    const TouchHold fading = holdTouch();
    // Read before the new view opens, so the checks below refer to the scene being left.
    const auto old = LocalSave::LoadData<std::string>(Key::NowOpenScene);
    crossFade(old, openscene).then([fading] { fading.release(); });

    // isThere stands first, so an absent key is saved as 1 on whichever scene change comes first.
    if (isThere(Key::Scene12SealExistCondition) && old == "Scene12")
        engine::destroy("Canvas/FengYin02(Clone)");
    if (old == "Scene01") engine::destroy("Canvas/Dream-effect(Clone)");
}

ui::Object PartWindow::OpenPartWindow(const std::string& pkgName, const std::string& windowname,
                                      ui::Object nowbasescene) {
    const TouchHold fading = holdTouch();
    const ui::Object window = ui::create(pkgName, windowname);
    EventUtil::SendMessage(Event::PartWindowConditionMenuChange, window);
    nowbasescene.addChild(window).setSortingOrder(ui::order::kCloseUp);
    window.fade(0, 1, 0.5f).then([fading] { fading.release(); });
    EventUtil::SendMessage(Event::Scene12SealClickAble, true);
    return window;
}
