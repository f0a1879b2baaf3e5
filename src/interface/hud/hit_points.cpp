#include "interface/hud/hit_points.h"

#include "interface/hud/main_ui.h"
#include "shell/audio_manager.h"

namespace {

constexpr int kWrongTapsPerHit = 36;

int playerhpnow() {
    if (!LocalSave::HasKey(Key::PlayerHp)) save(Key::PlayerHp, HitPoints::kFull);
    return std::clamp(LocalSave::LoadData(Key::PlayerHp, HitPoints::kFull), 0, HitPoints::kFull);
}

}  // namespace

HitPoints::HitPoints(ui::Object hud) : hud_(std::move(hud)) {
    subscriptions_.add(Event::MenuUIHPShow, this, &HitPoints::playerhpInit);
    subscriptions_.add(Event::SceneIncorrectClickTimesChange, this,
                       &HitPoints::sceneIncorrectClickTimesChangeControl);
}

void HitPoints::loseOne() {
    save(Key::PlayerHp, std::max(playerhpnow() - 1, 0));
}

void HitPoints::playerhpInit() {
    const bool revealed = isSet(Key::Scene11GhostAniPlayEnd);
    for (const ui::Object& part : hud::hitPointRow())
        if (part.name() != "n7") part.setVisible(revealed);
    hud::topMenu().setPage(kFull - playerhpnow());
    if (playerhpnow() == 0 && !views().isOpen("HpEmptyWatchAd")) views().openUI("HpEmptyWatchAd");
}

void HitPoints::sceneIncorrectClickTimesChangeControl(const Payload& clear) {
    if (MainUI::isinvincible) return;
    if (isTrue(clear))
        nowsceneincorrectclicktimes = 0;
    else if (++nowsceneincorrectclicktimes >= kWrongTapsPerHit)
        punish();
}

void HitPoints::punish() {
    loseOne();
    nowsceneincorrectclicktimes = 0;
    const TouchHold held = holdTouch();
    const ui::Object ghost = hud_.addChild(ui::create(Package::ShareResourcePkgname, "gui"));
    hud_.setChildIndex(ghost, 0);
    ghost.transition("gui").on("shockeffect", effect(Clip::shockeffect)).play().then([this, ghost, held] {
        playerhpInit();
        hud::blinkHitPoints();
        held.release();
        MainUI::isinvincible = true;
        EventUtil::SendMessage(Event::ClickHurtHpInvincibleTimer);
        ghost.dispose();
    });
}
