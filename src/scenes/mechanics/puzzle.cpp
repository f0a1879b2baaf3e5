/*
 * Supplies what puzzles share: gates that read clue flags from the save, a success that fires
 * once, and the delayed endings built on it.
 */
#include "scenes/mechanics/puzzle.h"

#include "shell/sdk_manager.h"

ClueGate::ClueGate(std::initializer_list<SaveKey> flags)
    : ClueGate([keys = std::vector(flags)] { return std::ranges::all_of(keys, isSet); }) {}

void ClueGate::remind() const {
    if (!open() && !std::exchange(*nocluetipsshow, true)) hud::banner(caption_);
}

void SuccessOnce::operator()() const {
    if (!armed()) return;
    const TouchHold held = holdTouch();
    // Emptied before it runs, so a call from inside the action or through a copy finds nothing
    // armed.
    std::exchange(*action_, {})(held);
}

SuccessOnce successDelay(SceneView& scene, SuccessDelay delay) {
    return [&scene, delay](TouchHold held) {
        if (!delay.sound.empty()) sound().playeffect(delay.sound);
        // The captured hold keeps touch off through the wait, until the key is saved and the
        // ending is done.
        scene.after(delay.wait, [delay, held] {
            save(delay.key, delay.state);
            if (delay.hint) hintDone(*delay.hint);
            if (delay.then) delay.then();
            conclude(delay.ending);
            held.release();
        });
    };
}

SuccessOnce boxOpens(SceneView& scene, SuccessDelay delay) {
    // Unlike in successDelay, then is called here without a check, so it must be set.
    delay.then = [showOpen = delay.then] {
        showOpen();
        sound().playeffect(Clip::openboxeffect);
    };
    delay.ending = Ending::CloseCloseUp;
    return successDelay(scene, delay);
}

void rewardedSkip(SceneView& scene, ui::Object button, Action solve) {
    button.onTap([&scene, solve] {
        buttonClick();
        watchAd(scene, solve);
    });
}

bool isBeingClosed(ui::Object part) {
    const auto& open = static_cast<MainUI*>(views().getUI("MainUI"))->closeUps();
    // Climbs to the nearest open close-up and answers whether that is tweening; a part outside all
    // of them gives false.
    for (; part; part = part.parent())
        if (std::ranges::count(open, part) > 0) return part.tweening();
    return false;
}
