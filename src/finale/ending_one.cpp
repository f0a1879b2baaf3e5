// The law: she is bound, the two men are arrested, and she passes on.
#include "finale/ending_view.h"
#include "shell/audio_manager.h"
#include "story/finale/endings.h"

namespace {

// Steps through this ending by events. The end of each animation starts a routine that waits for a
// tap, covers that animation and plays the next: 5-1-02 gives way to 5-1-03, then to 5-1-04. The
// third routine types the closing text instead.
class SectionTransition final : public EndingView {
    void ClassAwake() override {
        listen(Event::Scene51Section1Scene1Finish, [this] { start(Section1Scene1Skipable()); });
        listen(Event::Scene51Section1Scene2Finish, [this] { start(Section1Scene2Skipable()); });
        listen(Event::Scene51Section1Scene3Finish, [this] { start(Section1Scene3Skipable()); });
    }

    Routine Section1Scene1Skipable() {
        co_await handOver("5-1-02");
        playAnimation("5-1-03");
    }

    Routine Section1Scene2Skipable() {
        co_await handOver("5-1-03");
        playAnimation("5-1-04");
        sound().changeSceneBgm(Clip::endbgm);
    }

    Routine Section1Scene3Skipable() {
        co_await handOver("5-1-04");
        co_await typeOut(story::endings::afterTheLaw);
        // Touch is held during the fade, so that no tap acts on a view about to close.
        const TouchHold held = holdTouch();
        co_await _view.fade(1, 0, 0.9f);
        close();
        views().openUI("GameOver");
        sound().stopbgm();
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeSectionTransition() {
    return std::make_unique<SectionTransition>();
}
