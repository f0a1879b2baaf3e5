// The living room: five clay dolls hidden about the house open the drawer that holds the glue.
#include "scenes/chapter1/ring_lock.h"
#include "scenes/chapter1/television.h"
#include "scenes/mechanics/dial_lock.h"
#include "story/chapter1/living_room.h"

namespace {

using namespace story::living_room;

// Reads the key that lightStove() saves. The room, the fire hole, the iron pot and the doll check
// go through here, so they agree on whether the stove burns.
bool stoveLit() {
    return isSet(Key::Scene14CookingBenchCondition);
}

// Asks for four dolls, though the drawer has five dials: the orange one has no key of its own to
// test. The last key is saved by the freezer in Scene15, so with the picture cut, the stove lit
// and the television finished the answer is still false until that freezer has been opened.
bool allDollsUncovered() {
    return isSet(Key::Scene14PictureCondition) && stoveLit() && isSet(Key::Scene14TvGameSuccessCondition) &&
           isSet(Key::Scene15FreezerCondition);
}

// Progress is kept in saved keys and not in members. A close-up reads its keys when it is opened,
// and its handlers save a key first and redraw the room after.
class Scene14 final : public SceneView {
public:
    Scene14() : SceneView(Package::Scene14Pkgname, "CJ1-4_Component_window") {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        // The event is the one SceneTalkPlay() hands to say(). Until it arrives the key stays
        // unset, so an opening talk that was cut short is said again next time.
        listen(Event::Scene14PlotTalkFinish, [] { save(Key::Scene14TalkFinishCondition, 1); });
    }

    // Draws the whole room from the saved keys and changes none of them, so it can be called as
    // often as needed. Call it after save(), or it draws the old state.
    void Allitemcondition() override {
        _view["n9"].setPage(isSet(Key::Scene14PictureCondition));
        _view["n8"].setPage(isSet(Key::Scene14ClothesHangerCondition));
        _view["n7"].setPage(stoveLit());
        _view["n12"].setPage(stoveLit());
        _view["n6"].setPage(isSet(Key::Scene14CupboardCondition));
        _view["n6/liquor"].setVisible(isThere(Key::Scene14CupboardAlcoholCondition));
        _view["n5"].setPage(isSet(Key::Scene14TvTableCondition));
        _view["n4"].setPage(isSet(Key::Scene14TvCondition));
        // The television has two independent page controls: the default one tells whether it has
        // been switched on, "c2" whether its last channel has been reached.
        _view["n4"].setPage("c2", isSet(Key::Scene14TvGameSuccessCondition));
    }

    void setUp() override {
        hotspot("n8", &Scene14::clotheshangerpartwindow);
        hotspot("n9", &Scene14::picturepartwindow);
        hotspot("n11", &Scene14::cupboardpartwindow);
        hotspot("n4", &Scene14::tvpartwindow);
        hotspot("n12", &Scene14::cookingbenchholepartwindow);
        hotspot("n7", &Scene14::cookingbenchpartwindow);
        hotspot("n5", &Scene14::tvtablepartwindow);
        arrow("n14", "Scene15");
        punishWrongTaps(_view);
    }

    void SceneTalkPlay() override {
        if (!isSet(Key::Scene14TalkFinishCondition)) say(meetingMa, Event::Scene14PlotTalkFinish);
    }

    void clotheshangerpartwindow() {
        const ui::Object rack = openCloseUp("CJ1-4_Component_2032_lv02");
        rack.setPage(isSet(Key::Scene14ClothesHangerCondition));
        // A toggle, unlike the other props here: with the key unset a tap saves 1 and shows page
        // 1, and the next tap saves 0 and goes back to page 0. The new value is worked out before
        // save(), because afterwards the key would already read the other way round.
        rack["n3"].onTap([this, rack] {
            const bool parted = !isSet(Key::Scene14ClothesHangerCondition);
            save(Key::Scene14ClothesHangerCondition, parted);
            rack.setPage(parted);
            rack.transition("sway").play();
            Allitemcondition();
        });
        pickUp(
            {.item = rack["n2"], .key = Key::Scene14ClothesHangerKinfeCondition, .tool = knife, .hint = 17});
    }

    void picturepartwindow() {
        const ui::Object picture = openCloseUp("CJ1-4_Component_2033_lv02");
        const bool cut = isSet(Key::Scene14PictureCondition);
        // A picture cut on an earlier visit jumps to the last frame instead of playing the cut
        // again. The piece n14 belongs to the animation alone, so it is hidden on opening and
        // again when cutPicture() ends.
        if (cut) picture.transition("t0").poseAtEnd();
        setVisible(childrenOf(picture, {"n12", "n13", "n15"}), cut);
        picture["n14"].hide();
        caption(picture["n15"], "红色的小人雕像");
        picture.onTap([this, picture] {
            // The key is read afresh at every tap. The local cut was taken when the window opened
            // and would still be false after cutPicture() has run, which would let a second tap
            // start it again.
            if (!isSet(Key::Scene14PictureCondition) && holding(tool::Knife, {"代表早生贵子寓意的贴图"}))
                start(cutPicture(picture));
        });
    }

    Routine cutPicture(ui::Object picture) {
        const TouchHold held = holdTouch();
        hud::forgiveWrongTaps();
        // Saved before the first co_await, together with spending the knife. If the game is quit
        // during the animation, the picture counts as cut and the next opening shows its end pose.
        save(Key::Scene14PictureCondition, 1);
        ToolUse::UseToolTimes(tool::Knife);
        hintDone(18);
        Allitemcondition();
        setVisible(childrenOf(picture, {"n12", "n13", "n14", "n15"}), true);
        co_await picture.transition("t0")
            .on("cut1", AudioManager::CutPaper)
            .on("cut2", AudioManager::CutPaper)
            .play();
        picture["n14"].hide();
    }

    void cupboardpartwindow() {
        const ui::Object cupboard = openCloseUp("CJ1-4_Component_2034_lv02");
        cupboard.setPage(isSet(Key::Scene14CupboardCondition));
        // Saves nothing itself: the key goes to successDelay() as .key. Allitemcondition() shows
        // the open cupboard only if that key is already set when this runs. The close-up is not
        // part of that redraw, so its page is set by hand.
        const auto opened = [this, cupboard] {
            Allitemcondition();
            cupboard.setPage(1);
            AudioManager::OpenCupboardSound();
        };
        cupboard["n3"].onTap([this, opened] {
            openRingLock(*this, successDelay(*this, {.wait = 1,
                                                     .key = Key::Scene14CupboardCondition,
                                                     .then = opened,
                                                     .ending = Ending::CloseCloseUp}));
        });
        // The bottle is drawn in the room as well as in the close-up, so this pick-up asks for a
        // refresh. The knife on the clothes rack is not drawn by Allitemcondition() and needs
        // none.
        pickUp({.item = cupboard["n2"],
                .key = Key::Scene14CupboardAlcoholCondition,
                .tool = liquor,
                .hint = 19,
                .then = refresh()});
    }

    void tvpartwindow() { openTelevision(*this, refresh()); }

    void cookingbenchholepartwindow() {
        const ui::Object hole = openCloseUp("CJ1-4_Component_2036_lv02");
        hole.setPage(stoveLit());
        // These two parts belong to the lighting animation. lightStove() shows them, and a stove
        // that already burns is drawn by its page instead.
        setVisible(childrenOf(hole, {"n7", "n8"}), false);
        caption(hole["n9"], "蓝色的小人雕像");
        hole.onTap([this, hole] {
            if (!stoveLit() && holding(tool::Lighter, {"黑黢黢的，啥都看不见"})) start(lightStove(hole));
        });
    }

    Routine lightStove(ui::Object hole) {
        const TouchHold held = holdTouch();
        hud::forgiveWrongTaps();
        // Saving first makes stoveLit() true before the animation starts, so Allitemcondition()
        // below already draws both views of the stove as lit, and a further tap on the hole does
        // nothing.
        save(Key::Scene14CookingBenchCondition, 1);
        ToolUse::UseToolTimes(tool::Lighter);
        hintDone(23);
        Allitemcondition();
        setVisible(childrenOf(hole, {"n7", "n8"}), true);
        hole.setPage(1);  // the animation keeps the fire dark until it catches
        co_await hole.transition("dahuo").on("fire", effect(Clip::lighterfireeffect)).play();
    }

    static std::vector<ui::Object> contentsOf(ui::Object pot) {
        return childrenOf(pot, {"n2", "n3", "n4", "n5"});
    }

    void cookingbenchpartwindow() {
        const ui::Object pot = openCloseUp("CJ1-4_Component_2036_lv03");
        pot.setPage(stoveLit());
        pickUp({.item = pot["n5"],
                .key = Key::Scene14CookingBenchPenHeadCondition,
                .tool = brushHead,
                .hint = 24});
        // Comes after pickUp() so that the hiding has the last word on the brush head n5, which
        // must not be seen or taken before the ice has melted. Once the ice key is set, n5 is left
        // as pickUp() made it.
        if (isSet(Key::Scene14CookingBenchIceCondition))
            pot.transition("t0").poseAtEnd();
        else
            setVisible(contentsOf(pot), false);
        // A cold stove answers with a banner whether or not ice is held, and the ice is kept. A
        // lit stove takes the ice once; after that a tap on the pot does nothing.
        pot.onTap([this, pot] {
            if (!stoveLit())
                hud::banner(holding(tool::Ice) ? "现在放冰块好像没啥用" : "一口铁锅，或许可以吃顿饭？");
            else if (!isSet(Key::Scene14CookingBenchIceCondition) && holding(tool::Ice, {"一口炽热的锅"}))
                start(meltIce(pot));
        });
    }

    Routine meltIce(ui::Object pot) {
        const TouchHold held = holdTouch();
        save(Key::Scene14CookingBenchIceCondition, 1);
        ToolUse::UseToolTimes(tool::Ice);
        // The brush head can be shown without asking whether it was taken: it was hidden until
        // now, and the ice key lets this routine start once. Nothing in the room is drawn from
        // that key, so there is no redraw.
        setVisible(contentsOf(pot), true);
        co_await pot.transition("t0").play();
    }

    void tvtablepartwindow() {
        // Once the glue is out, the drawer no longer opens a close-up.
        if (isSet(Key::Scene14TvTableGlueCondition)) return;
        const ui::Object drawer = openCloseUp("CJ1-4_Component_2035_lv03");
        const auto dollOf = [](const DialStep& step) {
            // Dial values run from 0 to 4, so the picture numbers run from 05 to 09 and the fixed
            // zero gives two digits. The target 4, 1, 3, 2, 0 therefore shows the faces 09, 06,
            // 08, 07, 05.
            return "ui://changjing1-4/2035-0" + std::to_string(step.to + 5);
        };
        dialLock({.dials = childrenOf(drawer, {"n1", "n3", "n4", "n5", "n6"}),
                  .values = 5,
                  .target = {4, 1, 3, 2, 0},
                  .turn = rollingFaces("n0/n5", "n0/n6", dollOf),
                  .sound = AudioManager::LockPlay,
                  .clue = ClueGate(allDollsUncovered, "好像缺了点什么线索，先去找找吧"),
                  .solved = [this] { start(successtimer()); }});
    }

    // Here the keys are saved after the pause, so a game quit within that second has to solve the
    // dials again. Touch is held meanwhile, which keeps the dials from being turned after they are
    // right.
    Routine successtimer() {
        const TouchHold held = holdTouch();
        co_await seconds(1);
        ToolPickUp::PickPpToolControl(glue);
        // One key keeps the drawer from being opened again, the other turns the page of the table
        // in the room. They are saved together, before Allitemcondition() reads the second.
        save(Key::Scene14TvTableGlueCondition, 1);
        save(Key::Scene14TvTableCondition, 1);
        hintDone(25);
        hintDone(22);  // the orange doll can be guessed without visiting the statue
        sound().playeffect(Clip::openboxeffect);
        Allitemcondition();
        hud::closeCloseUp();
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene14() {
    return std::make_unique<Scene14>();
}
