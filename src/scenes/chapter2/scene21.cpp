// The threshing ground: the Taoist and his formation. Chapter 2 begins and ends here, and chapter 4 begins.
#include "platform/engine/log.h"
#include "platform/video/player.h"
#include "scenes/chapter2/diesel_engine.h"
#include "scenes/chapter2/formation.h"
#include "scenes/chapter2/progress.h"
#include "scenes/mechanics/book.h"
#include "scenes/mechanics/set_pieces.h"
#include "shell/texts.h"
#include "story/chapter2/threshing_ground.h"
#include "story/tengu_eye.h"

namespace {

using namespace story::threshing_ground;

bool formationIsLive() {
    return formationIsReady() && isSet(Key::Scene21DieselenginePowerCondition);
}

// Asked twice, in setUp for the smoke and in SceneTalkPlay for the opening that clears it. It
// turns false once openChapter4 has set the talk's key, so the opening isn't repeated.
bool chapter4IsDue() {
    return formationIsLive() && chapter2IsOver() && chapter3IsOver() &&
           !isSet(Key::Scene21FourthChapterStartTalkPlayCondition);
}

/// Returns what it hid, so that a hit point already lost does not come back with the rest.
std::vector<ui::Object> hideHud() {
    auto hidden = hud::topMenu().children();
    hidden.push_back(hud::toolBar());
    std::erase_if(hidden, [](const ui::Object& child) { return child.name() == "n0" || !child.visible(); });
    setVisible(hidden, false);
    return hidden;
}

class Scene21 final : public SceneView {
public:
    Scene21() : SceneView(Package::Scene21Pkgname, "CJ2-1_Component_window") {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        // A talk ends in an event, and these handlers carry the story on. The finale runs from
        // formationWakes through EnterPlot and its video to afterTheStorm, and then to
        // plotfinishtalkfinish.
        listen(Event::Scene21StartTalkFinish, [this] { start(titleCard(_view, 2)); });
        listen(Event::Scene21NormalmatrixStartTalkFinish, [this] { start(EnterPlot()); });
        listen(Event::Scene21PlotFinishTalkFinish, [this] { plotfinishtalkfinish(); });
        listen(Event::Scene41StartTalkFinish, [this] { start(titleCard(_view, 4)); });
    }

    void Allitemcondition() override {
        normalmatrixcondition(_view);
        dieselenginecondition(_view["n3"]);
        _view["n14/n14"].setVisible(!chapter2IsOver());
        // Page 0 lasts through chapter 2, page 1 follows it, and page 2 needs chapter 3 to be over
        // as well.
        _view.setPage(!chapter2IsOver() ? 0 : chapter3IsOver() ? 2 : 1);
        _view["n10"].setVisible(!chapter3IsOver());
        if (chapter3IsOver()) _view["n11/n0"].setTint({1, 0, 0, 1});
    }

    void setUp() override {
        hotspot("n2", &Scene21::trunkpartwindow);
        hotspot("n3", &Scene21::engineclick);
        hotspot("n8", &Scene21::bagpartwindow);
        hotspot("n9", &Scene21::formationclick);
        hotspot("n14", &Scene21::taoistclick);
        arrow("n11", "Scene22");
        arrow("n10", "Scene12");
        punishWrongTaps(_view);
        if (chapter4IsDue()) trans = holdSmoke(_view);
    }

    void SceneTalkPlay() override {
        // Chapter 2 counts as over only in plotfinishtalkfinish, so a player who quits anywhere
        // between the waking and the end of the last talk begins the finale again here.
        if (formationIsLive() && !chapter2IsOver()) {
            // The player may have quit while the engine was still starting, before this was saved.
            completeChapter();
            return NormalmatrixStartTalk();
        }
        if (chapter4IsDue()) start(openChapter4());
        if (sayOnce(Key::Scene21FirstEnterTalkCondition, arriving, Event::Scene21StartTalkFinish))
            sound().playeffect(Clip::windeffect);
    }

    void taoistclick() {
        // sayOnce tells whether it spoke, so the first tap brings the request and later taps the
        // reminder.
        if (!sayOnce(Key::Scene21TaoistFirstClickTalkCondition, taoistsRequest)) say(taoistsReminder);
    }

    void trunkpartwindow() { caption(openCloseUp("CJ2-1_Component_2046_lv02"), "树上刻着一些奇怪的符号"); }

    void bagpartwindow() {
        openCloseUp("CJ2-1_Component_2048_lv02")["n1"].onTap([this] { bookpartwindow(); });
    }

    void bookpartwindow() {
        const ui::Object book = openCloseUp("CJ2-1_Component_2050_lv02");
        leafThrough(*this, {.closeUp = book,
                            .pages = 5,
                            .forward = book["n18"],
                            .backward = book["n19"],
                            .checkbtn = book["n9"],
                            .insideCover = book["n13"],
                            .leftLeaf = book["n5"],
                            .turningLeaf = book["n11"],
                            .text = ReadCheckTextScene21::getchecktextscene21,
                            .turnedTo = remarkOnPage});
    }

    static void remarkOnPage(int page) {
        if (page == 4) sayOnce(Key::Scene21BagBookFirstPageFourCondition, tornPages);
        // sayOnce is true only the first time, so turning back to page 5 doesn't report hint 33
        // again.
        if (page == 5 && sayOnce(Key::Scene21BagBookLastPageGetClueCondition, lastPage)) hintDone(33);
    }

    void engineclick() {
        if (chapter2IsOver()) return;
        // Whichever comes last, the engine or the formation, sets off the finale. The formation is
        // tested before the call because judgesuccess would otherwise call forgiveWrongTaps first,
        // even with things still to be placed.
        dieselenginepartwindow(*this, _view["n3"], [this] {
            if (formationIsReady()) judgesuccess();
        });
    }

    void formationclick() {
        normalmatrixpartwindow(*this, [this] { judgesuccess(); });
    }

    // Wrong taps are forgiven after any placing, even while the formation is incomplete. A
    // complete one without power gets only the noPower remark, and starting the engine then leads
    // here again.
    void judgesuccess() {
        hud::forgiveWrongTaps();
        if (!formationIsReady()) return;
        hintDone(52);
        formationIsLive() ? start(wakeFormation()) : say(noPower);
    }

    static void completeChapter() {
        hintDone(53);
        save(Key::NowCompletechapterNum, 2);
    }

    // The chapter is saved before the first wait, so quitting during the pauses doesn't lose it.
    // Touch is held so that the player can't tap elsewhere in these 1.5 seconds.
    Routine wakeFormation() {
        const TouchHold held = holdTouch();
        completeChapter();
        co_await seconds(1);
        hud::closeCloseUp();
        co_await seconds(0.5);
        NormalmatrixStartTalk();
    }

    static void NormalmatrixStartTalk() { say(formationWakes, Event::Scene21NormalmatrixStartTalkFinish); }

    Routine EnterPlot() {
        const TouchHold held = holdTouch();
        co_await seconds(0.8);
        engine::log(engine::Level::Console, "进入剧情");
        co_await showVideo();
        co_await seconds(0.3);
        co_await addSmoke(_view).transition("t0").play();
        say(afterTheStorm, Event::Scene21PlotFinishTalkFinish);
    }

    Routine showVideo() {
        const std::vector<ui::Object> menu = hideHud();
        const ui::Object screen = _view["n22"];
        video::Player& player = video::Player::place("Prefabs/video");
        screen.setTexture(player.targetTexture());
        co_await screen.fade(0, 1, 1.5f);

        sound().stopeffect();
        sound().pauseorresumebgm(true);
        co_await player.play(sound().InitBgmSound()[1]);
        sound().pauseorresumebgm(false);

        setVisible(menu, true);
        // Page 1 is set by hand while the screen still covers the view, as the chapter's key isn't
        // saved yet and Allitemcondition would choose page 0.
        _view.setPage(1);
        co_await screen.fade(1, 0, 2);
        // The screen lets go of the player's texture before the player is destroyed.
        screen.setTexture(nullptr);
        player.gameObject().destroy();
    }

    void plotfinishtalkfinish() {
        // Allitemcondition reads this key, so it has to be saved first; the view then stays on
        // page 1 and the formation disappears.
        save(Key::Scene21LastPlotFinisCondition, 1);
        Allitemcondition();
        hud::endChapter(2);
    }

    Routine openChapter4() {
        // Quitting before the talk leaves chapter 4 due and brings the player through here again,
        // so the tool is given only if it isn't in the inventory yet.
        if (!inInventory(tool::TenguEye)) ToolPickUp::TestUsePickTool(story::tenguEye);
        co_await clearSmoke(trans);
        sayOnce(Key::Scene21FourthChapterStartTalkPlayCondition, backFromThePast,
                Event::Scene41StartTalkFinish);
    }

    EntrySmoke trans;  ///< the smoke that chapter 4 opens under
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene21() {
    return std::make_unique<Scene21>();
}
