/*
 * Counts taps on nothing and turns a full count into a lost hit point. The tap count lives only in
 * memory, while the hit points live in the save, so playerhpInit reads the save again on each
 * redraw. A loss is saved before the ghost appears and drawn once its animation has ended.
 */
#include "interface/hud/hit_points.h"

#include "interface/hud/main_ui.h"
#include "platform/engine/log.h"
#include "shell/audio_manager.h"

namespace {

constexpr int kWrongTapsPerHit = 36;

/// Hit points that no game can have give way to a full row.
int playerhpnow() {
    // A missing key gives -1, which fails the range check below, so a first game and a bad value
    // end in the same reset. Only the bad value is logged.
    const int stored = LocalSave::HasKey(Key::PlayerHp) ? LocalSave::LoadData(Key::PlayerHp, -1) : -1;
    if (stored >= 0 && stored <= HitPoints::kFull) return stored;
    if (LocalSave::HasKey(Key::PlayerHp))
        engine::log(engine::Level::Warning, "PlayerHp = " + std::to_string(stored) +
                                                " is out of range; it is replaced by its default");
    save(Key::PlayerHp, HitPoints::kFull);
    return HitPoints::kFull;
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
    // The page is the number of points lost: with 3 of 5 left it is page 2.
    hud::topMenu().setPage(kFull - playerhpnow());
    if (playerhpnow() == 0 && !views().isOpen("HpEmptyWatchAd")) views().openUI("HpEmptyWatchAd");
}

// wrongTap sends no payload and counts up; forgiveWrongTaps sends true and resets the count. While
// the player is invincible both are ignored.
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
    // Touch stays off until the callback below releases it, so no tap is counted during the
    // animation.
    const TouchHold held = holdTouch();
    const ui::Object ghost = hud_.addChild(ui::create(Package::ShareResourcePkgname, "gui"));
    hud_.setChildIndex(ghost, 0);
    ghost.transition("gui").on("shockeffect", effect(Clip::shockeffect)).play().then([this, ghost, held] {
        playerhpInit();
        hud::blinkHitPoints();
        held.release();
        // Set before the message goes out, so that whoever handles it finds the flag already up.
        MainUI::isinvincible = true;
        EventUtil::SendMessage(Event::ClickHurtHpInvincibleTimer);
        ghost.dispose();
    });
}
