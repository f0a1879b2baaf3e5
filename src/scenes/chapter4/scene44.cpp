// The golden room as it really is: a wet cave with a skeleton, a locked box and the two herbs of the cure.
#include "scenes/mechanics/puzzle.h"
#include "scenes/mechanics/set_pieces.h"
#include "story/chapter4/waking_cave.h"

namespace {

using namespace story::waking_cave;

// Shows the cave after waking and hands out the herbs and the clock's short hand. Entering it
// saves the key that switches Scene42 to its real form, and the first entry is covered by smoke
// that setUp puts up and wakeUp clears. The box lock keeps an up or down state per switch in this
// struct and compares the whole row after a press. Both plants go through pluck, which needs the
// gloves from that box; without them the flower can send the player back to Scene43.
struct Scene44boxgamebutton {
    bool buttondown = false;
};

/// The switches in reading order, as on the floor of the coffin's hall.
constexpr std::string_view rightstring = "110111010";

class Scene44 final : public SceneView {
public:
    Scene44() : SceneView(Package::Scene44Pkgname, "CJ4-4_Component_window") {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        // Ties this state to the button component, so that wireSwitches can fetch it from a button
        // with as<>. It has to be done before a box close-up is opened.
        ui::bindItem("ui://changjing4-4/CJ4-4_Component_2138-an", Scene44boxgamebutton{});
    }

    void Allitemcondition() override {
        _view["n2/petal"].setVisible(isThere(Key::Scene44FlowerPartCondition));
        _view["n3/leaf"].setVisible(isThere(Key::Scene44GrassPartCondition));
        _view["n9/hand"].setVisible(isThere(Key::Scene44SkeletonShortPointerCondition));
        _view["n4"].setPage(isSet(Key::Scene44BoxCondition));
        _view["n4/gloves"].setVisible(isThere(Key::Scene44BoxGloveCondition));
        _view["n4/block"].setVisible(isThere(Key::Scene44BoxLittleBoardCondition));
        _view["n6"].setPage(isSet(Key::Scene43pictureCondition));
    }

    void setUp() override {
        save(Key::Scene42DreamRealityCondition, 1);
        // trans is left unfilled on later visits, and SceneTalkPlay uses that to tell whether
        // wakeUp is due.
        if (!isSet(Key::Scene44FirstEnterTalkCondition)) trans = holdSmoke(_view);
        hotspot("n2", &Scene44::flowerpartwindow);
        hotspot("n3", &Scene44::grasspartwindow);
        hotspot("n4", &Scene44::boxpartwindow);
        hotspot("n6", &Scene44::picturepartwindow);
        hotspot("n9", &Scene44::skeletonpartwindow);
        punishWrongTaps(_view);
        arrow("n10", "Scene42");
    }

    void SceneTalkPlay() override {
        if (trans) start(wakeUp());
    }

    Routine wakeUp() {
        co_await clearSmoke(trans);
        // Marks the key that setUp tests, so the smoke is not put up next time.
        sayOnce(Key::Scene44FirstEnterTalkCondition, onlyAnIllusion);
    }

    void skeletonpartwindow() {
        const ui::Object skeleton = openCloseUp("CJ4-4_Component_2134_lv02");
        sayOnce(Key::Scene44SkeletonFirstClickCondition, anotherSkeleton);
        pickUp({.item = skeleton["n1"],
                .key = Key::Scene44SkeletonShortPointerCondition,
                .tool = shortHand,
                .hint = 94,
                .then = refresh()});
        caption(skeleton["n2"], "坏了的怀表，已经不动了");
        caption(skeleton["n3"], "一具已经腐朽的骷髅");
    }

    void picturepartwindow() {
        const ui::Object mural = openCloseUp("CJ4-4_Component_2139_lv02");
        const bool bared = isSet(Key::Scene43pictureCondition);
        mural.setPage(bared);
        if (bared)
            sayOnce(Key::Scene44PictureUnlockFirstClickCondition, dreamAndWaking);
        else
            caption(mural, "破旧的壁画");
    }

    void boxpartwindow() {
        const ui::Object box = openCloseUp("CJ4-4_Component_2138_lv02")["n1"];
        box.setPage(isSet(Key::Scene44BoxCondition));
        wireSwitches(box);

        const Action taken = [this] {
            Allitemcondition();
            if (!isThere(Key::Scene44BoxGloveCondition) && !isThere(Key::Scene44BoxLittleBoardCondition))
                hintDone(90);
        };
        pickUp({.item = box["n3"], .key = Key::Scene44BoxGloveCondition, .tool = silkGloves, .then = taken});
        pickUp({.item = box["n4"],
                .key = Key::Scene44BoxLittleBoardCondition,
                .tool = smallBlock,
                .then = taken});
    }

    void wireSwitches(ui::Object box) {
        // While this gate is shut the lock refuses even the right pattern; remind is called on
        // every press either way.
        const ClueGate floorSeen{Key::Scene45FirstEnterTalkCondition};
        const Action swingOpen = [this, box] {
            sound().playeffect(Clip::openboxeffect);
            Allitemcondition();
            box.setPage(1);
            box.transition("open").play();
        };
        const SuccessOnce unlock =
            successDelay(*this, {.wait = 0.6f, .key = Key::Scene44BoxCondition, .then = swingOpen});

        std::vector<ui::Object> buttonlist;
        // Nine buttons, n14 to n22, in the order of the characters of rightstring. Its zeros at
        // positions 2, 6 and 8, counted from 0, mean that n16, n20 and n22 must be up and the
        // other six down.
        for (int n = 14; n <= 22; ++n) buttonlist.push_back(box["n" + std::to_string(n)]);
        // The handler captures by value, so it keeps its own copy of buttonlist after this method
        // returns.
        for (const ui::Object& button : buttonlist)
            button.onTap([=] {
                // A reference, so the flip is stored with the button itself and is seen by the
                // loop below.
                bool& down = button.as<Scene44boxgamebutton>().buttondown;
                down = !down;
                button.setPage(down);
                buttonClick();
                floorSeen.remind();

                // Rebuilt from scratch on a press, so the order of pressing doesn't matter and a
                // wrong switch can simply be pressed again.
                std::string valuelist;
                for (const ui::Object& each : buttonlist)
                    valuelist += each.as<Scene44boxgamebutton>().buttondown ? '1' : '0';
                if (floorSeen.open() && valuelist == rightstring) unlock();
            });
    }

    void grasspartwindow() {
        const ui::Object grass = openCloseUp("CJ4-4_Component_2137_lv02");
        grass["n1"].setTouchable(false);
        grass["n1"].setVisible(isThere(Key::Scene44GrassPartCondition));
        sayOnce(Key::Scene44GrassFirstClickCondition, stingingGrass);
        grass["n2"].onTap([this, grass] { pluck(grass, Key::Scene44GrassPartCondition, oneLeaf); });
    }

    void flowerpartwindow() {
        if (!isThere(Key::Scene44FlowerPartCondition)) return goTo("Scene43");
        const ui::Object flower = openCloseUp("CJ4-4_Component_2136_lv02");
        sayOnce(Key::Scene44FlowerFirstClickCondition, luringFlower);

        const Action pluckPetal = [this, flower] {
            pluck(flower, Key::Scene44FlowerPartCondition, soulPetal);
        };
        flower["n1"].onTap(pluckPetal);
        // n1 goes to pluck either way and without gloves gives its banner, while n2 without gloves
        // sends the player to Scene43.
        flower["n2"].onTap([pluckPetal] { holding(tool::SilkGloves) ? pluckPetal() : goTo("Scene43"); });
    }

    /// Takes the plant's part "n1" with the gloves. Lin remarks on whichever of the three ingredients comes
    /// last.
    void pluck(ui::Object plant, SaveKey key, const Tool& herb) {
        const Action plucked = [this, plant, herb] {
            plant["n1"].hide();
            Allitemcondition();
            // The plucked plant's own key must already read as taken at this point, so that the
            // second herb makes this true.
            const bool bothHerbs =
                !isThere(Key::Scene44FlowerPartCondition) && !isThere(Key::Scene44GrassPartCondition);
            // The flag is true when both herbs and the potion are taken; the talkplay test in
            // Scene41's ceilboxpartwindow covers the case where the potion comes last. Hint 95
            // does not depend on the potion.
            ToolPickUp::PickPpToolControl(herb, bothHerbs && !isThere(Key::Scene41CeilBoxPotionCondition));
            if (bothHerbs) hintDone(95);
        };
        tryTool(*this, {.tool = tool::SilkGloves,
                        .key = key,
                        .state = ConditionState::alreadypickup,
                        .otherwise = {"无法直接摘取"},
                        .props = {plant["hand"]},
                        .animation = plant.transition("t0"),
                        .then = plucked});
    }

    EntrySmoke trans;
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene44() {
    return std::make_unique<Scene44>();
}
