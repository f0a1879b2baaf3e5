// Below the graveyard: a nest, a chair, a stone table with a box in it, and an old man at a miscarved stone.
#include "scenes/chapter2/colour_box.h"
#include "scenes/mechanics/tools.h"
#include "story/chapter2/graveyard.h"

namespace {

using namespace story::graveyard;

constexpr const char* kTombstone = "CJ2-3_Component_2077_lv02";
/// The old man's one transition is his mourning, and after that his departure.
constexpr float kMourningEnds = 2.9f, kDepartureBegins = 3;

// Turns true when offerToOldMan() takes the second tool, before recarve() has played, so a
// cemetery opened after that point shows him as already helped.
bool oldManIsHelped() {
    return isSet(Key::Scene23CemeteryOldManCondition);
}

/// Her grave matters to the formation only once the book in the Taoist's satchel has been read to its end.
bool knowsWhyHerGrave() {
    return isSet(Key::Scene21BagBookLastPageGetClueCondition);
}

// The saved keys hold the scene's progress: Allitemcondition() redraws the main view from them,
// and the close-ups change them. The old man's part runs by events. offerToOldMan() ends in a
// talk, the end of that talk starts recarve(), and the end of his thanks lets his departure play
// on.
class Scene23 final : public SceneView {
public:
    Scene23() : SceneView(Package::Scene23Pkgname, "CJ2-3_Component_window") {}

private:
    void ClassAwake() override {
        listen(Event::Scene23CemeteryOldManGetToolTalkFinish, [this] { start(recarve()); });
        listen(Event::Scene23CemeteryOldManThanksTalkFinish, [this] {
            // Touch is taken back before the ghost moves again, because sayThanks() released it
            // for the talk. recarve() is still waiting on the same transition and lets go of touch
            // at its end.
            departing = holdTouch();
            ghost().setPaused(false);
        });
    }

    void Allitemcondition() override {
        const bool nestIsUp = isThere(Key::Scene23BirdnestCondition);
        // Page 0 is the table without its disc, whatever the box key says. With the table key set
        // and the box key unset the result is 1, and with both set it is 2.
        _view["n3"].setPage(!isSet(Key::Scene23TableCondition)     ? 0
                            : isSet(Key::Scene23TableBoxCondition) ? 2
                                                                   : 1);
        _view["n3/button"].setVisible(isThere(Key::Scene23TableBoxButtonCondition));
        _view["n3/piece"].setVisible(isThere(Key::Scene23TableBoxBoardCondition));
        // The nest exists twice, as n1 before it is pushed and as n13 after, and one flag drives
        // both so that exactly one of them shows.
        _view["n1"].setVisible(nestIsUp);
        _view["n13"].setVisible(!nestIsUp);
        _view["n13/chisel"].setVisible(isThere(Key::Scene23NestChiselCondition));
        _view["n2"].setPage(oldManIsHelped());
    }

    void setUp() override {
        pickUp({.item = _view["n6"], .key = Key::Scene23CrowbarCondition, .tool = crowbar, .hint = 35});
        hotspot("n1", &Scene23::stickpushbirdnest);
        hotspot("n13", &Scene23::groundbirdnestpartwindow);
        hotspot("n5", &Scene23::chairpartwindow);
        hotspot("n3", &Scene23::tablepartwindow);
        hotspot("n2", &Scene23::cemeterypartwindow);
        hotspot("n16", &Scene23::cemeterypartwindow);
        arrow("n11", "Scene22");
        arrow("n10", "Scene25");
        punishWrongTaps(_view);
    }

    // Stores alreadypickup although no tool is given here, so that isThere() turns false and
    // refresh() swaps n1 for n13, the nest that groundbirdnestpartwindow() opens.
    void stickpushbirdnest() {
        tryTool(*this, {.tool = tool::Pole,
                        .key = Key::Scene23BirdnestCondition,
                        .state = ConditionState::alreadypickup,
                        .otherwise = {"一个鸟巢"},
                        .props = childrenOf(_view, {"n14", "n13"}),
                        .animation = _view.transition("t0"),
                        .then = refresh()});
    }

    void groundbirdnestpartwindow() {
        const ui::Object nest = openCloseUp("CJ2-3_Component_2063_lv02");
        pickUp({.item = nest["n1"],
                .key = Key::Scene23NestChiselCondition,
                .tool = chisel,
                .hint = 36,
                .then = refresh()});
    }

    void chairpartwindow() {
        openCloseUp("CJ2-3_Component_2059_lv02").onTap([this] { openCloseUp("CJ2-3_Component_2059_lv03"); });
    }

    void tablepartwindow() {
        const ui::Object table = openCloseUp("CJ2-3_Component_2060_lv02"), hole = table["n16"],
                         tablebox = table["n9"];
        sayOnce(Key::Scene23TableFirstClickCondition, whyAHole);
        // On a later visit the disc is already in, so the table is posed as the grinding left it
        // and the hole is out of reach.
        if (isSet(Key::Scene23TableCondition)) {
            hole.hide();
            table.transition("t0").poseAtEnd();
        }
        toolTap(*this, {.target = hole,
                        .tool = tool::StoneDisc,
                        .key = Key::Scene23TableCondition,
                        .otherwise = {"中间有个洞，缺少了什么吗？"},
                        .animation = table.transition("t0").on("grind", effect(Clip::movestoneeffect)),
                        .then = [this, hole] {
                            hole.hide();
                            Allitemcondition();
                        }});

        tablebox.setPage(isSet(Key::Scene23TableBoxCondition));
        tablebox["n13"].onTap([this, tablebox] { boxgamepartwindow(*this, showDone(tablebox)); });
        // Shared by both pickups because they can be taken in either order. After the first, one
        // isThere() is still true and hint 42 stays open; after the second both are false and it
        // is done.
        const Action taken = [this] {
            Allitemcondition();
            if (!isThere(Key::Scene23TableBoxButtonCondition) && !isThere(Key::Scene23TableBoxBoardCondition))
                hintDone(42);
        };
        pickUp({.item = tablebox["n11"],
                .key = Key::Scene23TableBoxButtonCondition,
                .tool = button,
                .then = taken});
        pickUp({.item = tablebox["n12"],
                .key = Key::Scene23TableBoxBoardCondition,
                .tool = tangramPiece,
                .then = taken});
    }

    void cemeterypartwindow() {
        cemetery_ = openCloseUp("CJ2-3_Component_2062_lv02");
        sound().changeSceneBgm(Clip::cemeterybgm);
        Talk meeting = meetingTheOldMan;
        // The opening line is settled at the first visit. sayOnce() does not repeat the talk, so
        // reading the book later does not bring the other line.
        if (!knowsWhyHerGrave()) meeting.front() = wonderingWhereSheLies;
        sayOnce(Key::Scene23FirstEnterTalkCondition, meeting);

        cemetery_["n1"].onTap([this] { tombstonepartwindow(); });
        cemetery_["n4"].onTap([this] { gravepartwindow(); });
        cemetery_["OG/n20"].onTap(offerToOldMan);
        pickUp(
            {.item = cemetery_["n3"], .key = Key::Scene23CemeteryWheelCondition, .tool = wheel, .hint = 37});
        cemeterycondition();
        // Before he is helped he loops through his mourning, 0 to 2.9. Afterwards the transition
        // is set to its end, so his departure is not played again.
        if (oldManIsHelped())
            ghost().poseAtEnd();
        else
            ghost().loop(0, kMourningEnds);
    }

    // Redraws the open close-up and then the main view, so callers need only this one. cemetery_
    // must be set before the call. The wheel shows from the time he is helped until it is taken;
    // the OG group, ghost included, goes when the grave is dug.
    void cemeterycondition() {
        const bool helped = oldManIsHelped(), dug = isSet(Key::Scene23CemeteryGraveCondition);
        cemetery_["n1"].setPage(helped);
        cemetery_["n4"].setPage(dug);
        cemetery_["n3"].setVisible(helped && isThere(Key::Scene23CemeteryWheelCondition));
        cemetery_["OG/n20"].setTouchable(!helped);
        cemetery_["OG"].setVisible(!dug);
        Allitemcondition();
    }

    ui::Transition ghost() const { return cemetery_["OG"].transition("Ghost-zhi"); }

    static void offerToOldMan() {
        const int offered = MainUI::nowclicktoolid;
        if (offered == tool::None) return say(carvedWrong);
        if (offered != tool::Hammer && offered != tool::Chisel) return say(noUseToHim);
        const SaveKey given = offered == tool::Hammer ? Key::Scene23CemeteryOldManHammerCondition
                                                      : Key::Scene23CemeteryOldManChiselCondition;
        // The same tool must not count twice: a hammer offered two times would bring the sum below
        // to 2, and he would start carving without a chisel.
        if (isSet(given)) return;

        // The key counts the tools he has. The first one gives 0 + 1 = 1 and he is still one
        // short; the other gives 1 + 1 = 2, and the function goes on to mark him helped.
        const int toolsHeHas = stateOf(Key::Scene23CemeteryOldManNeedItemCondition) + 1;
        save(given, 1);
        save(Key::Scene23CemeteryOldManNeedItemCondition, toolsHeHas);
        ToolUse::UseToolTimes(offered);
        hud::forgiveWrongTaps();
        if (toolsHeHas == 1) return say(oneToolShort);
        save(Key::Scene23CemeteryOldManCondition, 1);
        say(readyToCarve, Event::Scene23CemeteryOldManGetToolTalkFinish);
    }

    Routine recarve() {
        // Kept in the member and not in a local, since sayThanks() releases it and the thanks
        // event takes it again while this routine is suspended.
        departing = holdTouch();
        const ui::Object stone = PartWindow::OpenPartWindow(pkgName(), kTombstone, _view);
        co_await seconds(0.8);
        setVisible(childrenOf(stone, {"n2", "n3", "n4", "n5"}), true);
        co_await stone.transition("t0").on("knock", effect(Clip::chiselstoneeffect)).play();
        // Changed before the carving window closes, so the cemetery already has the new stone when
        // it comes back into view.
        cemetery_["n1"].setPage(1);
        co_await seconds(0.5);
        hud::closeCloseUp();

        // On the talk cue sayThanks() pauses the ghost, so the co_await below stays suspended
        // until the talk ends and the listener in ClassAwake() unpauses it.
        ghost().on("effect", effect(Clip::shockeffect)).on("talk", [this] { sayThanks(); });
        co_await ghost().play(kDepartureBegins, ghost().length());
        say(heWasAGhost);
        cemeterycondition();
        cemetery_["n3"].fade(0, 1, 0.8f);
        departing.release();
    }

    /// Touch is on for the talk only, while the ghost waits.
    void sayThanks() {
        ghost().setPaused(true);
        say(thanks, Event::Scene23CemeteryOldManThanksTalkFinish);
        departing.release();
    }

    void tombstonepartwindow() {
        const ui::Object stone = openCloseUp(kTombstone);
        stone["n1"].setVisible(!oldManIsHelped());
        stone["n2"].setVisible(oldManIsHelped());
        if (oldManIsHelped())
            caption(stone, "一座残破的墓碑");
        else
            stone.onTap([] { say(knowsWhyHerGrave() ? tooManyGraves : whoSheWas); });
    }

    // Does nothing until the old man is helped, so neither the soil nor the urn can be had before
    // that.
    void gravepartwindow() {
        if (!oldManIsHelped()) return;
        const ui::Object grave = openCloseUp("CJ2-3_Component_2062_lv03"), boneash = grave["n7"];
        const ui::Transition dig = grave.transition("t0");
        const bool dug = isSet(Key::Scene23CemeteryGraveCondition);
        for (int stroke = 1; stroke <= 5; ++stroke)
            dig.on("shovel" + std::to_string(stroke), effect(Clip::shovelsoileffect));
        if (dug) dig.poseAtEnd();

        toolTap(*this, {.target = grave,
                        .tool = tool::Shovel,
                        .key = Key::Scene23CemeteryGraveCondition,
                        .otherwise = {"一个无名坟堆"},
                        .props = childrenOf(grave, {"chan", "tu02", "n7"}),
                        .animation = dig,
                        .gives = soil,
                        .then = [this, boneash] {
                            boneash.show();
                            cemeterycondition();
                        }});
        pickUp({.item = boneash,
                .key = Key::Scene23CemeteryGraveBoneAshCondition,
                .tool = urn,
                .hint = 51,
                .talkplay = true});
        if (!dug) boneash.hide();
    }

    ui::Object cemetery_;
    TouchHold departing;  ///< from the carving to the end of the old man's departure, but for his thanks
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene23() {
    return std::make_unique<Scene23>();
}
