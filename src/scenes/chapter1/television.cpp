/*
 * Plays the television as a row of channels, with the close-up's page as the current one.
 * openTelevision() restores the set and hooks up its buttons; channelUp() leads to the scare,
 * where success is saved and the caller's action redraws the room. Only being switched on and
 * being finished are saved, so a set left half-way starts again from snow.
 */
#include "scenes/chapter1/television.h"

#include "story/chapter1/living_room.h"

namespace {

using namespace story::living_room;

// The close-up's page is the channel.
constexpr int kOff = 0, kSnow = 1, kFirstGlimpse = 2, kScare = 5;

/// Its caller holds touch off until the channel has come up.
Done showChannel(ui::Object tv, int channel) {
    buttonClick();
    tv.setPage(channel);
    return tv.transition("c0" + std::to_string(channel)).play();
}

void channelDown(ui::Object tv) {
    if (tv.page() <= kSnow || tv.page() == kScare) return;
    // Channels 4 and 3 step back with an animation; channel 2 drops to snow without one.
    if (tv.page() > kFirstGlimpse) {
        showChannel(tv, tv.page() - 1).then([held = holdTouch()] { held.release(); });
    } else {
        buttonClick();
        tv.setPage(kSnow);
    }
}

Routine channelUp(ui::Object tv, Action changed) {
    const TouchHold held = holdTouch();
    // The button's handler rules out a dark set and the scare, so this is 2 to 5.
    const int channel = tv.page() + 1;
    const Done shown = showChannel(tv, channel);
    if (channel == kScare) sound().playeffect(Clip::shockeffect);
    co_await shown;
    if (channel == kFirstGlimpse) say(figureOnTheScreen);
    if (channel == kScare) {
        say(scareRepelled);
        save(Key::Scene14TvGameSuccessCondition, 1);
        hintDone(20);
        changed();
    }
}

}  // namespace

void openTelevision(SceneView& scene, Action changed) {
    const ui::Object tv = scene.openCloseUp("CJ1-4_Component_2031_lv02");
    if (isSet(Key::Scene14TvCondition)) {
        tv.setPage(kSnow);
        sound().playloopeffect(Clip::tvloopeffect);
    }
    caption(tv["n37"], "黄色的小人雕像");
    if (isSet(Key::Scene14TvGameSuccessCondition)) {
        tv.setPage(kScare);
        tv["n27"].hide();
        // Leaves before the buttons are hooked up, so a finished set stays on its last page.
        return;
    }

    tv["n26"].onTap([tv] {
        if (tv.page() == kOff) hud::banner("一台老式的电视机，好像还能用");
    });
    tv["n9"].onTap([tv, changed] {
        if (tv.page() != kOff) return;
        save(Key::Scene14TvCondition, 1);
        changed();
        tv.setPage(kSnow);
        buttonClick();
        sound().playloopeffect(Clip::tvloopeffect);
    });
    tv["n10"].onTap([tv] { channelDown(tv); });
    tv["n11"].onTap([&scene, tv, changed] {
        if (tv.page() != kOff && tv.page() != kScare) scene.start(channelUp(tv, changed));
    });
}
