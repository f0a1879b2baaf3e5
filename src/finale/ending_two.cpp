// Her revenge, and the way home to her parents.
#include "finale/ending_view.h"
#include "shell/audio_manager.h"
#include "story/finale/endings.h"

namespace {

namespace talks = story::endings;

// Drives this ending as a chain of events: an animation or a talk ends, its event starts one
// routine, and that routine closes with the talk or animation whose end starts the next. The
// pictures pass one after another through picture_, so bringIn() and takeAway() must alternate.
class Section2Transition final : public EndingView {
    void ClassAwake() override {
        ui::loadPackage(std::string("lumo/") + Package::Scene01Pkgname);
        ui::loadPackage(std::string("lumo/") + Package::Scene52Pkgname);
        listen(Event::Scene52Section2Scene1Finish, [this] { start(section2scene1skipable()); });
        listen(Event::Scene52Section2Scene2Finish, [this] { start(section2scene2skipable()); });
        listen(Event::Scene52Section2BabyTalkFinish, [this] { start(section2textshow()); });
        listen(Event::Scene52Section2HomeTalk1Finish, [this] { start(home2talk()); });
        listen(Event::Scene52Section2HomeTalk2Finish, [this] { start(home3talk()); });
        listen(Event::Scene52Section2HomeTalk3Finish, [this] { start(dinnerwindow()); });
    }

    Routine section2scene1skipable() {
        co_await handOver("5-2-02");
        playAnimation("5-2-03");
    }

    Routine section2scene2skipable() {
        // Moves on without a tap, as it calls coverAnimation() and not handOver().
        co_await coverAnimation("5-2-03");
        // The fade is kept in a variable and awaited later, so that n21 can be hidden as soon as
        // the window exists. Awaiting bringIn() at once would leave n21 in sight for the whole 1.5
        // seconds.
        const Done shown = bringIn(Package::Scene01Pkgname, "CJ0-1_Component_window");
        picture_["n21"].hide();
        co_await shown;
        say(talks::aboutTheChild, Event::Scene52Section2BabyTalkFinish);
    }

    Routine section2textshow() {
        co_await takeAway();
        co_await typeOut(talks::theWayHome);
        // typeOut() leaves its text standing on the backdrop, so it is emptied before the next
        // picture fades in.
        scenetext().setText("");
        co_await bringIn(Package::Scene52Pkgname, "CJ5-2-04_Component_window");
        say(talks::atTheDoor, Event::Scene52Section2HomeTalk1Finish);
        sound().changeSceneBgm(Clip::endbgm);
    }

    // Keeps the same window: it fades out and in again, 3 seconds in all, before the next talk.
    Routine home2talk() {
        co_await picture_.fade(1, 0, kFadeSeconds);
        co_await picture_.fade(0, 1, kFadeSeconds);
        say(talks::herLastWords, Event::Scene52Section2HomeTalk2Finish);
    }

    Routine home3talk() {
        co_await takeAway();
        co_await bringIn(Package::Scene52Pkgname, "CJ5-2-05_Component_window");
        say(talks::inTheKitchen, Event::Scene52Section2HomeTalk3Finish);
    }

    Routine dinnerwindow() {
        co_await takeAway();
        co_await bringIn(Package::Scene52Pkgname, "CJ5-2-06_Component_window");
        co_await seconds(2);
        co_await takeAway();
        co_await seconds(1);
        co_await typeOut(talks::afterHerRevenge);
        co_await _view.fade(1, 0, kFadeSeconds);
        views().openUI("Section2End");
        close();
        sound().stopbgm();
    }

    // Returns while the fade still runs, so the caller decides when to wait for it. picture_ is
    // overwritten here, so the picture before it must already have been taken away.
    Done bringIn(const char* package, const char* window) {
        picture_ = _view.addChild(ui::create(package, window));
        return picture_.fade(0, 1, kFadeSeconds);
    }

    // Disposes of the picture only when its fade has ended; picture_ is of no use after that until
    // the next bringIn().
    Routine takeAway() {
        co_await picture_.fade(1, 0, kFadeSeconds);
        picture_.dispose();
    }

    ui::Object picture_;
};

/// The closing picture, which takes no tap.
class Section2End final : public BaseUI {
public:
    Section2End() : BaseUI(Package::Scene52Pkgname, "CJ5-2-07_Component_window", kBottom) {}

private:
    void ConfigUI() override { start(farewell(_view.transition("t0"))); }

    Routine farewell(ui::Transition texttrans1) {
        // Puts the transition at its start now, since play() comes only on the next frame.
        texttrans1.pose(0);
        // When the transition reaches "pause" it stands still until the delayed call lets it run
        // on, which makes the wait for play() below that much longer.
        texttrans1.on("pause", [this, texttrans1] {
            texttrans1.setPaused(true);
            after(1, [texttrans1] { texttrans1.setPaused(false); });
        });
        co_await engine::nextFrame();
        co_await texttrans1.play();
        co_await seconds(1.5);

        const TouchHold held = holdTouch();
        const ui::Object closingScreen = views().openUI("GameOver")._view;
        // Made transparent at once, so that the closing screen isn't seen while this view still
        // fades out.
        closingScreen.setAlpha(0);
        co_await _view.fade(1, 0, 1.5f);
        close();
        // The hold goes along into the callback, so touch comes back when the closing screen is
        // fully shown, not when this view closes.
        closingScreen.fade(0, 1, 1.5f).then([held] { held.release(); });
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeSection2Transition() {
    return std::make_unique<Section2Transition>();
}

std::unique_ptr<engine::Behaviour> makeSection2End() {
    return std::make_unique<Section2End>();
}
