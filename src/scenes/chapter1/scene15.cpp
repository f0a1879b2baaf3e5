// The side room: everything it takes to make the talisman that breaks the seal.
#include "scenes/chapter1/chess_lock.h"
#include "scenes/chapter1/talisman_desk.h"
#include "scenes/mechanics/set_pieces.h"
#include "story/chapter1/side_room.h"

namespace {

using namespace story::sideRoom;

// The order matters: a state below Taken means the rod is still on the rack. New states must keep
// Taken last.
enum Rod { Bare, Glued, Taken };
// The values are the page numbers of the diary close-up. Turning is the page shown for a moment
// between the two spreads.
enum DiaryPage { FirstSpread, Turning, LastSpread };

class Scene15 final : public SceneView {
public:
    Scene15() : SceneView(Package::Scene15Pkgname, "CJ1-5_Component_window") {}

private:
    void ClassAwake() override {
        ui::bindItem("ui://changjing1-5/CJ1-5_Component_2039-14", ChessComponent{});
        ui::bindItem("ui://changjing1-5/CJ1-5_Component_2039-15", ChessComponent{});
        // The trigger box on the plaque sends this event when the paper touches it. The desk is no
        // scene and cannot start a routine by itself, so the scene does it.
        listen(Event::Scene15DeskTalismanEnterWood, [this] { start(desk_.talismanenterwood()); });
    }

    // Split by prop so that a close-up can redraw just the part it has changed, as the freezer and
    // the cupboard do.
    void Allitemcondition() override {
        desk_.tablecondition();
        cupboardcondition();
        freezercondition();
        penpylonscondition();
    }

    void cupboardcondition() {
        _view["n10"].setPage(isSet(Key::Scene15CupboardCondition));
        // "c2" follows the scare alone, so the paper figure and the door are drawn independently.
        _view["n10"].setPage("c2", isSet(Key::Scene15GhostFirstClickCondition));
        _view["n10/lump"].setVisible(isThere(Key::Scene15CupboardCinnabarblockCondition));
    }

    void freezercondition() {
        _view["n11"].setPage(isSet(Key::Scene15FreezerCondition));
        _view["n11/ice"].setVisible(isThere(Key::Scene15FreezerIceBlockCondition));
    }

    void penpylonscondition() {
        // Bare (0) and Glued (1) leave the rod in the room; Taken (2) removes it.
        _view["n6/n1"].setVisible(stateOf(Key::Scene15PenpylonsPenRodCondition) < Taken);
    }

    void setUp() override {
        hotspot("n5", &Scene15::dogstatuepartwindow);
        hotspot("n6", &Scene15::penpylonspartwindow);
        hotspot("n7", &Scene15::grinderpartwindow);
        hotspot("n8", &Scene15::raggedwallpartwindow);
        // The handler belongs to desk_ and not to Scene15, so it is reached through a lambda where
        // the other props pass a Scene15 method.
        _view["n9"].onTap([this] { desk_.tablepartwindow(); });
        hotspot("n10", &Scene15::cupboardpartwindow);
        hotspot("n11", &Scene15::freezerpartwindow);
        arrow("n17", "Scene13");
        arrow("n18", "Scene14");
        punishWrongTaps(_view);
        // A game quit during the pounding still holds the lump that is already powder.
        if (isSet(Key::Scene15GrinderCondition) && inInventory(tool::CinnabarBlock))
            ToolUse::UseToolTimes(tool::CinnabarBlock);
    }

    void freezerpartwindow() {
        const ui::Object freezer = openCloseUp("CJ1-5_Component_2038_lv02");
        freezer.setPage(isSet(Key::Scene15FreezerCondition));
        freezer.onTap([this, freezer] {
            if (isSet(Key::Scene15FreezerCondition)) return;
            freezer.setPage(1);
            // Besides turning the page here and in the room, this key is the fourth one that
            // Scene14 needs before its drawer lock has all its clues.
            save(Key::Scene15FreezerCondition, 1);
            freezercondition();
        });
        caption(freezer["n4"], "紫色的小人雕像");
        pickUp({.item = freezer["n3"],
                .key = Key::Scene15FreezerIceBlockCondition,
                .tool = ice,
                .hint = 21,
                .then = [this] { freezercondition(); }});
    }

    void dogstatuepartwindow() {
        const ui::Object shrine = openCloseUp("CJ1-5_Component_2036_lv02");
        // Done on opening, without a tap on the statue, because the orange doll can be seen at
        // once. No key records the visit.
        hintDone(22);
        punishWrongTaps(shrine);
        caption(shrine["n9"], "橙色的小人雕像");
        remarkOn(shrine["n10"], {"一个精致的天狗雕像", Key::Scene15DogStatueFirstClickCondition, dogWorship});
    }

    void penpylonspartwindow() {
        const ui::Object rack = openCloseUp("CJ1-5_Component_2037_lv02");
        // One key decides both parts: Bare shows the rod alone, Glued shows the rod with its glue,
        // Taken shows neither.
        rack["n1"].setVisible(stateOf(Key::Scene15PenpylonsPenRodCondition) < Taken);
        rack["n2"].setVisible(stateOf(Key::Scene15PenpylonsPenRodCondition) == Glued);
        rack["n4"].hide();
        // Glue on a bare rod and the brush head on a glued one move the work along. Everything
        // else gets a banner: the brush head on a bare rod is told that it cannot join yet, and
        // glue on a glued rod just brings the description.
        rack["n1"].onTap([this, rack] {
            const bool glued = stateOf(Key::Scene15PenpylonsPenRodCondition) == Glued;
            if (!glued && holding(tool::Glue)) return glueRod(rack);
            if (glued && holding(tool::BrushHead)) return start(fitBrushHead(rack));
            hud::banner(holding(tool::BrushHead) ? "笔头还无法连接上笔杆" : "一根毛笔的笔杆");
        });
    }

    static void glueRod(ui::Object rack) {
        hud::forgiveWrongTaps();
        setVisible(childrenOf(rack, {"n2", "n4"}), true);
        // The hold lives in the callback, because glueRod() returns while the animation is still
        // playing. Held in a local, touch would come back too early.
        rack.transition("tu").play().then([held = holdTouch()] { held.release(); });
        save(Key::Scene15PenpylonsPenRodCondition, Glued);
        ToolUse::UseToolTimes(tool::Glue);
    }

    Routine fitBrushHead(ui::Object rack) {
        const TouchHold held = holdTouch();
        // The joining is played by a separate piece laid over the rack. It has to be disposed of
        // afterwards, or it would cover the empty rack.
        const ui::Object joining = rack.addChild(ui::create(pkgName(), "CJ1-5_Component_2037_lv03"));
        co_await joining.transition("t0").on("compose", effect(Clip::composeeffect)).play();
        co_await seconds(0.7);

        setVisible(childrenOf(rack, {"n1", "n2"}), false);
        // Saved after the animation, unlike the gluing. A quit before this point leaves the rod
        // glued and the brush head unspent, so the step can be repeated. penpylonscondition()
        // reads the key, so it must follow.
        save(Key::Scene15PenpylonsPenRodCondition, Taken);
        penpylonscondition();
        joining.dispose();
        ToolPickUp::PickPpToolControl(brush);
        hintDone(26);
        held.release();
        ToolUse::UseToolTimes(tool::BrushHead);
    }

    // Looking at the wall is enough to earn the clue; lockpartwindow() hands the same key to the
    // chess lock. Saving it again on later visits changes nothing.
    void raggedwallpartwindow() {
        caption(openCloseUp("CJ1-5_Component_2042_lv02"), "上面画着奇怪的符号");
        save(Key::Scene15WallGetClueCondition, 1);
    }

    void cupboardpartwindow() {
        const ui::Object cupboard = openCloseUp("CJ1-5_Component_2039_lv02");
        cupboard.setPage(isSet(Key::Scene15CupboardCondition));
        cupboard["n8"].setPage(isSet(Key::Scene15GhostFirstClickCondition));
        cupboard["n9"].onTap([this, cupboard] { lockpartwindow(cupboard); });
        pickUp({.item = cupboard["n10"],
                .key = Key::Scene15CupboardCinnabarblockCondition,
                .tool = cinnabarBlock,
                .hint = 28,
                .then = [this] { cupboardcondition(); }});
        cupboard["n8"].onTap([this, cupboard] {
            if (!isSet(Key::Scene15GhostFirstClickCondition)) return start(scare(cupboard));
            hud::banner("一个奇怪的纸人");
        });
        // The paper figure and the diary share one scare. Whichever is tapped first sets it off
        // and does nothing else, so a player who starts with the diary needs a second tap to read
        // it.
        cupboard["n11"].onTap([this, cupboard] {
            if (!isSet(Key::Scene15GhostFirstClickCondition)) return start(scare(cupboard));
            diarypartwindow();
        });
    }

    void lockpartwindow(ui::Object cupboard) {
        // Takes the cupboard's handle along because the lock sits in a close-up of its own. As
        // with the cupboard in Scene14, the key must be set before this runs, since
        // cupboardcondition() reads it.
        const auto swingOpen = [this, cupboard] {
            cupboardcondition();
            cupboard.setPage(1);
            AudioManager::OpenCupboardSound();
        };
        chessLock(*this, openCloseUp("CJ1-5_Component_2039_lv03"), {Key::Scene15WallGetClueCondition},
                  successDelay(*this, {.wait = 1,
                                       .key = Key::Scene15CupboardCondition,
                                       .hint = 27,
                                       .then = swingOpen,
                                       .ending = Ending::CloseCloseUp}));
    }

    Routine scare(ui::Object cupboard) {
        const TouchHold held = holdTouch();
        sound().playeffect(Clip::shockeffect);
        cupboard["n8"].setPage(1);
        // Not awaited: the talk begins 0.6 seconds later whether or not the animation has ended.
        cupboard.transition("scare").play();
        save(Key::Scene15GhostFirstClickCondition, 1);
        cupboardcondition();
        hud::forgiveWrongTaps();
        co_await seconds(0.6);
        say(changedHand);
    }

    void diarypartwindow() {
        const ui::Object diary = openCloseUp("CJ1-5_Component_2044_lv02");
        // The diary opens at the first spread every time; the page last read is not kept.
        restOn(diary, FirstSpread);
        diary["n5"].onTap([this, diary] { start(pagetimer(diary, LastSpread)); });
        diary["n7"].onTap([this, diary] { start(pagetimer(diary, FirstSpread)); });
        noteButton(_view, diary["n4"], inkRecipe);
    }

    // Shows the forward button on the first spread, and the back button with the note button on
    // the last. Each button can therefore lead only to the other spread, and the recipe cannot be
    // noted before its page is seen.
    static void restOn(ui::Object diary, DiaryPage page) {
        diary.setPage(page);
        diary["n5"].setVisible(page == FirstSpread);
        setVisible(childrenOf(diary, {"n4", "n7"}), page == LastSpread);
    }

    // A turn takes two waits of 0.05 seconds with the Turning page between them. The buttons
    // change only in restOn(), so the hold is what stops a second tap from starting another turn
    // meanwhile.
    static Routine pagetimer(ui::Object diary, DiaryPage to) {
        const TouchHold held = holdTouch();
        AudioManager::BookPage();
        co_await seconds(0.05);
        diary.setPage(Turning);
        co_await seconds(0.05);
        restOn(diary, to);
        if (to == LastSpread) sayOnce(Key::Scene15DiaryFirstClickCondition, tornPages);
    }

    void grinderpartwindow() {
        const ui::Object grinder = openCloseUp("CJ1-5_Component_2041_lv02");
        const bool ground = isSet(Key::Scene15GrinderCondition);
        grinder.setPage(ground);
        grinder["n4"].setVisible(!ground);
        grinder["n6"].setVisible(ground);
        pickUp({.item = grinder["n5"],
                .key = Key::Scene15GrinderCinnabarPowderCondition,
                .tool = cinnabarPowder,
                .hint = 29});
        // Has to follow pickUp(), so that the powder stays hidden until the block has been ground,
        // whatever pickUp() did with it.
        if (!ground) grinder["n5"].hide();
        grinder.onTap([grinder] {
            if (!isSet(Key::Scene15GrinderCondition) && holding(tool::CinnabarBlock, {"空的捣药盅"}))
                grind(grinder);
        });
    }

    static void grind(ui::Object grinder) {
        save(Key::Scene15GrinderCondition, 1);
        setVisible(childrenOf(grinder, {"n5", "n6"}), true);
        // Carries the touch hold with it, since grind() returns as soon as the animation starts.
        // The "finish" cue must stay in the animation: without it the block is not spent and the
        // hold is not released here.
        const auto finish = [grinder, held = holdTouch()] {
            ToolUse::UseToolTimes(tool::CinnabarBlock);
            grinder.setPage(1);
            hud::forgiveWrongTaps();
            held.release();
        };
        grinder.transition("yanmo").on("yanmo", effect(Clip::yanmoeffect)).on("finish", finish).play();
    }

    // Keeps a reference to this scene, so it must not outlive it; as a member it cannot.
    TalismanDesk desk_{*this};
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene15() {
    return std::make_unique<Scene15>();
}
