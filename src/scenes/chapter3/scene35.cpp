// The cell behind the gate, where the bride was kept while her price was agreed. Freeing her ends the
// chapter.
#include "scenes/mechanics/dial_lock.h"
#include "scenes/mechanics/set_pieces.h"
#include "story/chapter3/cell.h"

namespace {

using namespace story::cell;

// Freeing the girl and ending the chapter are two saved steps: Scene35GirlSaveCondition when the
// shackles open, and Scene35LastPlotTalkFinishCondition when the farewell has been said. Between
// the two, SceneTalkPlay can start the farewell again. The scissors from the wall box cut the
// pillow, and the note inside it goes back to the torch in Scene34.
class Scene35 final : public SceneView {
public:
    Scene35() : SceneView(Package::Scene35Pkgname, "CJ_3-5_Component_window") {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        // savegirlfinishtalk passes this event to its talk, so the chapter ends after the farewell
        // and not when it begins.
        listen(Event::Scene35SaveGirlTalkFinish, [this] { plottalkfinish(); });
    }

    void Allitemcondition() override {
        wallboxcondition();
        pillowcondition();
        diarycondition();
        bedboxcondition();
        girlcondition();
    }

    void diarycondition() { _view["n7"].setPage(isSet(Key::Scene35DiaryCondition)); }
    void bedboxcondition() { _view["n9"].setPage(isSet(Key::Scene35BedBoxCondition)); }

    void wallboxcondition() {
        _view["n1"].setPage(isSet(Key::Scene35WallBoxCondition));
        _view["n1/n3"].setVisible(isThere(Key::Scene35WallBoxScissorsCondition));
    }

    // Called twice from the close-up, after the cut and after the paper is taken, because the page
    // and the paper hang on different keys.
    void pillowcondition() {
        _view["n4"].setPage(isSet(Key::Scene35PillowCondition));
        _view["n4/n6"].setVisible(isThere(Key::Scene35PillowPaperCondition));
    }

    // The page follows the shackles, but the girl stays visible until the last talk is done.
    // savegirlfinishtalk fades her out from full, so hiding her at the first key would leave an
    // interrupted farewell with nobody to fade.
    void girlcondition() {
        _view["n11"].setPage(isSet(Key::Scene35GirlSaveCondition));
        _view["n11/girl"].setVisible(!isSet(Key::Scene35LastPlotTalkFinishCondition));
    }

    void setUp() override {
        hotspot("n1", &Scene35::wallboxpartwindow);
        hotspot("n4", &Scene35::pillowpartwindow);
        hotspot("n9", &Scene35::bedboxpartwindow);
        hotspot("n7", &Scene35::diarypartwindow);
        hotspot("n11", &Scene35::girlhandpartwindow);
        punishWrongTaps(_view);
        arrow("n15", "Scene34");
    }

    // There are three states. While she is captive the opening talk is said, once. If she is free
    // but the farewell was not finished, as after leaving in the middle of it, it starts again
    // from the beginning. With both keys set nothing is played.
    void SceneTalkPlay() override {
        if (!isSet(Key::Scene35GirlSaveCondition))
            sayOnce(Key::Scene35FirstEnterTalkCondition, sheDoesNotHear);
        else if (!isSet(Key::Scene35LastPlotTalkFinishCondition))
            start(savegirlfinishtalk());
    }

    void wallboxpartwindow() {
        const ui::Object box = openCloseUp("CJ_3-5_Component_2110_lv02");
        box.setPage(isSet(Key::Scene35WallBoxCondition));
        // This lock names neither a clue key nor a first value, unlike the other dial locks of the
        // two scenes.
        dialLock({.dials = childrenOf(box, {"n4", "n5", "n6", "n7", "n8", "n9", "n10", "n11"}),
                  .values = 10,
                  .target = {6, 5, 4, 9, 7, 3, 8, 2},
                  .turn = rollingFaces("n0/n0", "n0/n2", "ui://changjing3-5/2110-sz0"),
                  .sound = AudioManager::LockPlay,
                  .solved = successDelay(*this, {.sound = Clip::openboxeffect,
                                                 .key = Key::Scene35WallBoxCondition,
                                                 .then = swingOpen(box)})});
        pickUp({.item = box["n2"],
                .key = Key::Scene35WallBoxScissorsCondition,
                .tool = scissors,
                .hint = 70,
                .then = [this] { wallboxcondition(); }});
    }

    void pillowpartwindow() {
        const ui::Object pillow = openCloseUp("CJ_3-5_Component_2106_lv02");
        const ui::Object papercom = pillow["n6"];
        const ui::Transition cutting = pillow.transition("t1");
        // The sounds are hung on the same transition that toolTap is given below, one for each of
        // the three marks, so they must be in place before a tap can play it.
        for (const auto snip : {"jiandao1", "jiandao2", "jiandao3"})
            cutting.on(snip, effect(Clip::scissorseffect));
        const bool cut = isSet(Key::Scene35PillowCondition);
        // The cut is shown by the animation's pose and not by a page: at its end for a pillow
        // already cut, at 0 for a whole one. Without this a later visit would not show the saved
        // cut.
        cutting.pose(cut ? cutting.length() : 0);
        // Touch is what keeps the paper from being taken out of a whole pillow. On the visit that
        // makes the cut, cutOpen gives it back.
        papercom.setTouchable(cut);

        const Action cutOpen = [this, papercom] {
            papercom.setTouchable(true);
            pillowcondition();
        };
        toolTap(*this, {.target = pillow,
                        .tool = tool::Scissors,
                        .key = Key::Scene35PillowCondition,
                        .otherwise = {"一个破旧的枕头"},
                        .props = childrenOf(pillow, {"n7", "n8"}),
                        .animation = cutting,
                        .then = cutOpen});
        pickUp({.item = papercom,
                .key = Key::Scene35PillowPaperCondition,
                .tool = blankNote,
                .hint = 71,
                .talkplay = true,
                .then = [this] { pillowcondition(); }});
    }

    void bedboxpartwindow() {
        const ui::Object box = openCloseUp("CJ_3-5_Component_2108_lv02");
        box.setPage(isSet(Key::Scene35BedBoxCondition));
        // Both clues are keys of Scene34, one from the torch and one from the iron wall. The
        // target keeps within the range of 1 to 5.
        dialLock({.dials = childrenOf(box, {"n3", "n4", "n5", "n6"}),
                  .first = 1,
                  .values = 5,
                  .target = {3, 5, 2, 4},
                  .turn = clipFrames("n0"),
                  .sound = AudioManager::PlayScene14TVCupboardGameSound,
                  .clue = {Key::Scene34TorchPaperCondition, Key::Scene34IronWallCondition},
                  .solved = successDelay(*this, {.sound = Clip::openboxeffect,
                                                 .key = Key::Scene35BedBoxCondition,
                                                 .then = swingOpen(box)})});
        // The small key is for the diary. The room draws no key in this box, so there is nothing
        // to redraw.
        pickUp({.item = box["n7"], .key = Key::Scene35BedBoxKeyCondition, .tool = smallKey, .hint = 74});
    }

    void diarypartwindow() {
        const ui::Object diary = openCloseUp("CJ_3-5_Component_2107_lv02");
        diary.setPage(isSet(Key::Scene35DiaryCondition));
        // The key saved here matters beyond this room: it is the clue for the six-dial lock in
        // Scene34, whose box holds the tube key for the shackles.
        toolTap(*this, {.target = diary,
                        .tool = tool::SmallKey,
                        .key = Key::Scene35DiaryCondition,
                        .otherwise = {"一本上锁的日记"},
                        .props = childrenOf(diary, {"n5", "n6", "n7"}),
                        .animation = diary.transition("t0").on("unlock", effect(Clip::scene35unlockeffect)),
                        .wait = 0.5f,
                        .hint = 75,
                        .then = swingOpen(diary)});
    }

    void girlhandpartwindow() {
        // With the shackles open the hotspot does nothing, so the farewell cannot be started a
        // second time from here.
        if (isSet(Key::Scene35GirlSaveCondition)) return;
        const ui::Object hands = openCloseUp("CJ_3-5_Component_2109_lv02");
        // The order counts. The room is redrawn and the close-up closed first, so that the fade
        // and the smoke play in open view. The redraw leaves the girl visible, as her last key is
        // not yet set.
        const Action freed = [this] {
            girlcondition();
            hud::closeCloseUp();
            start(savegirlfinishtalk());
        };
        toolTap(*this, {.target = hands,
                        .tool = tool::TubeKey,
                        .key = Key::Scene35GirlSaveCondition,
                        .otherwise = {"手上戴了镣铐，得想办法解开"},
                        .props = childrenOf(hands, {"n2", "n3"}),
                        .animation = hands.transition("t0").on("unlock", effect(Clip::scene35unlockeffect)),
                        .hint = 77,
                        .then = freed});
    }

    Routine savegirlfinishtalk() {
        // The hold is a local of the coroutine, so it lasts through the waits below and ends with
        // the routine, once the talk has been started.
        const TouchHold held = holdTouch();
        co_await seconds(0.6);
        // The fade is not awaited, so the smoke starts along with it. Both begin about 0.6 seconds
        // in and the fade ends near 2.4, but the talk waits for the smoke alone: a longer fade
        // would run on into it.
        _view["n11/girl"].fade(1, 0, 1.8f, {.ease = ui::Ease::In});
        co_await addSmoke(_view).transition("t0").play();
        say(sheIsGone, Event::Scene35SaveGirlTalkFinish);
    }

    void plottalkfinish() {
        // Saved before the chapter is closed. With this key unset, SceneTalkPlay would play the
        // farewell again on the next visit.
        save(Key::Scene35LastPlotTalkFinishCondition, 1);
        hud::endChapter(3);
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene35() {
    return std::make_unique<Scene35>();
}
