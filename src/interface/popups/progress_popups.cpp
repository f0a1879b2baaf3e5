/*
 * Runs two cards that hand out their reward from the callback given to watchAd: one hit point, or
 * the move to another scene.
 */
#include "interface/popups/popups.h"
#include "shell/scene_change.h"
#include "shell/sdk_manager.h"

void HpEmptyWatchAd::ConfigUI() {
    _view["n1"].onTap([this] {
        watchAd(*this, [this] {
            // Saved before MenuUIHPShow, whose redraw reads the save and would still find 0.
            save(Key::PlayerHp, 1);
            EventUtil::SendMessage(Event::MenuUIHPShow);
            EventUtil::SendMessage(Event::ClickHurtHpInvincibleTimer);
            close();
        });
    });
}

void SectionEnd::ConfigUI() {
    const int chapter = std::any_cast<int>(data);
    _view["n5"].setUrl("ui://Start&End/js_0" + std::to_string(chapter));
    _view["n4"].onTap([this, chapter] { watchAd(*this, [this, chapter] { moveOn(chapter); }); });
}

void SectionEnd::moveOn(int nowendvalue) {
    close();
    // Chapter 1 matches none of these, so its card just closes.
    if (nowendvalue == 2) ChangeScene::ChangeScenecurrency("Scene31");
    if (nowendvalue == 3) ChangeScene::ChangeScenecurrency("Scene21");
    if (nowendvalue == 4) ChangeScene::ChangeScenecurrency("Scene51");
    // With 0 saved, needwacthadenternextsection finds no card waiting.
    save(Key::SectionEndValue, 0);
}
