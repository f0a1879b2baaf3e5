// The village entrance on the last night, and the choice of ending. Nothing here is saved, not even the
// scene's name: a game left during the finale resumes beside the coffin.
#include "finale/ending_view.h"
#include "scenes/mechanics/set_pieces.h"
#include "story/finale/confrontation.h"

namespace {

namespace talks = story::confrontation;

// Goes from entry to ending by events: the first talk's end brings the change of page and the
// second talk, whose end opens the choice. Each answer has its own finish event, which opens that
// ending's view and closes this one.
class Scene51 final : public BaseUI {
public:
    Scene51() : BaseUI(Package::Scene10Pkgname, "CJ1-0_Component_window", kBottom) {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        listen(Event::Scene51FirstEnterTalkFinish, [this] { start(firstentertalkfinish()); });
        listen(Event::Scene51BeforeSelectionTalkFinish, [this] { beforeselectiontalkfinish(); });
        listen(Event::Scene51Section1TalkFinish, [this] { section1talkfinish(); });
        listen(Event::Scene52Section2TalkFinish, [this] { section2talkfinish(); });
    }

    void ConfigUI() override {
        setVisible(childrenOf(_view, {"n14", "n15"}), false);
        // opening() clears this smoke through trans, so ConfigUI() must have run before
        // SceneTalkPlay().
        trans = holdSmoke(_view);
    }

    void SceneTalkPlay() override { start(opening()); }

    Routine opening() {
        co_await clearSmoke(trans);
        co_await titleCard(_view, 5);
        say(talks::outOfTheCoffin, Event::Scene51FirstEnterTalkFinish);
    }

    Routine firstentertalkfinish() {
        const TouchHold held = holdTouch();
        co_await _view.fade(1, 0, 0.4f);
        // The page changes while the view is fully transparent, so the switch itself isn't seen.
        // With 0.4 seconds out, 0.4 in and a pause of 0.6, the talk follows after about 1.4
        // seconds.
        _view.setPage(1);
        co_await _view.fade(0, 1, 0.4f);
        co_await seconds(0.6);
        // Sent before say(), so that the cue is out before the talk it belongs to begins.
        EventUtil::SendMessage(Event::TalkPlayingControlInit,
                               TalkCue{std::string(Event::Scene51GhostTalkScreenShock), 2});
        say(talks::sheBarsTheWay, Event::Scene51BeforeSelectionTalkFinish);
    }

    void beforeselectiontalkfinish() {
        selectwindow = cover(_view, Package::ShareResourcePkgname, "Component_xz");
        // The fade's callback owns the hold, so neither answer can be tapped before the window is
        // fully shown.
        selectwindow.fade(0, 1, 0.5f).then([held = holdTouch()] { held.release(); });

        const ui::Object section1 = selectwindow["n1/n3"], section2 = selectwindow["n1/n5"];
        // Page 1 marks the chosen answer. The first answer starts out marked, so only a tap on the
        // second has to swap the pages.
        section1.setPage(1);
        section1.onTap([this] { start(choose(talks::theLaw, Event::Scene51Section1TalkFinish)); });
        section2.onTap([this, section1, section2] {
            section1.setPage(0);
            section2.setPage(1);
            start(choose(talks::herRevenge, Event::Scene52Section2TalkFinish));
        });
    }

    Routine choose(Talk answer, std::string_view finishEvent) {
        // Taken before the first wait, so that a second tap can't start another answer. The marked
        // choice stays for 0.8 seconds and fades for 0.8, so the talk begins about 1.6 seconds
        // after the tap.
        const TouchHold held = holdTouch();
        co_await seconds(0.8);
        co_await selectwindow.fade(1, 0, 0.8f);
        selectwindow.dispose();
        say(answer, finishEvent);
    }

    void section1talkfinish() {
        // SectionTransition later finds this animation by the same name in order to cover it, so
        // the two names must agree.
        playAnimation("5-1-02");
        // No talk follows in this ending, so the whole HUD can be made invisible and deaf to
        // touch.
        hud::root().setAlpha(0);
        hud::root().setTouchable(false);
        views().openUI("SectionTransition");
        close();
    }

    void section2talkfinish() {
        // Section2Transition covers this animation by its name, as in the other ending.
        playAnimation("5-2-02", 10);
        // The HUD stays to play this ending's talks.
        for (const ui::Object& bar : {hud::topMenu(), hud::toolBar()})
            for (const ui::Object& part : bar.children())
                if (part.name() != "n0") part.hide();
        views().openUI("Section2Transition");
        close();
    }

    EntrySmoke trans;
    ui::Object selectwindow;
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene51() {
    return std::make_unique<Scene51>();
}
