// The mouth of the cave: a dead man's diary, two locked boxes, and the grinder for the ghost's medicine.
#include "scenes/chapter4/symbol_lock.h"
#include "scenes/mechanics/book.h"
#include "scenes/mechanics/dial_lock.h"
#include "shell/texts.h"
#include "story/chapter4/cave_mouth.h"

namespace {

using namespace story::cave_mouth;

// Runs one room from saved keys: Allitemcondition draws the room from them, and the close-up
// handlers change them and then call the ...condition method for the part that changed. The
// ceiling box climbs through three ordered states, so the code tests it with comparisons: above
// High means it is down, and Open or more means its lock is solved. Lowering the box, dropping the
// doll and grinding are separate chains that meet through these keys. The longer movements are
// Routines that hold touch while they run.
enum CeilBox { High, Lowered, Open };

constexpr int kDiaryPages = 4;

struct Ingredient {
    int tool;
    SaveKey inGrinder;
    const char* image;  ///< in the close-up
    const char* inScene;
};

// The order counts: grinderpartwindow unpacks this array as petal, then leaf, and that binding
// also needs exactly two entries.
constexpr std::array<Ingredient, 2> kIngredients{{
    {tool::SoulPetal, Key::Scene41GrinderFlowerCondition, "n7", "n9/petal"},
    {tool::OneLeaf, Key::Scene41GrinderGrassCondition, "n8", "n9/leaf"},
}};

/// Put in, and waiting for the other.
bool waiting(const Ingredient& ingredient) {
    // Once the powder is made both inGrinder keys are still set, so the finish key is what takes
    // the images away. With the petal in and the leaf not, this is true for the petal and false
    // for the leaf; after grinding it is false for both.
    return isSet(ingredient.inGrinder) && !isSet(Key::Scene41GrinderFinishCondition);
}

int ceilBox() {
    return stateOf(Key::Scene41CeilBoxCondition);
}

class Scene41 final : public SceneView {
public:
    Scene41() : SceneView(Package::Scene41Pkgname, "CJ4-1_Component_window") {}

private:
    void Allitemcondition() override {
        ceilboxcondition();
        dollcondition();
        wallboxcondition();
        grindercondition();
    }

    void ceilboxcondition() {
        // Jumps to the end of the lowering animation without playing it, so a box lowered on an
        // earlier visit hangs low at once.
        if (ceilBox() > High) _view.transition("t0").poseAtEnd();
        _view["n21"].setVisible(ceilBox() > High);
        _view["n5"].setVisible(ceilBox() < Open);
        _view["n1"].setPage(ceilBox() >= Open);
        _view["n1/hammer"].setVisible(isThere(Key::Scene41CeilBoxHammerCondition));
        _view["n1/potion"].setVisible(isThere(Key::Scene41CeilBoxPotionCondition));
    }

    void dollcondition() {
        // dropDoll gets this key marked through sayOnce, so one key covers both the spoken remark
        // and the fallen doll.
        const bool dropped = isSet(Key::Scene41WallBoxBtnFirstClickCondition);
        _view["n20"].setTouchable(!dropped);
        _view.setPage(dropped);
    }

    void wallboxcondition() { _view["n10"].setPage(isSet(Key::Scene41WallBoxCondition)); }

    void grindercondition() {
        for (const Ingredient& each : kIngredients) _view[each.inScene].setVisible(waiting(each));
    }

    void setUp() override {
        hotspot("n0", &Scene41::grasslandpartwindow);
        hotspot("n8", &Scene41::stonedeskpartwindow);
        hotspot("n1", &Scene41::ceilboxpartwindow);
        hotspot("n10", &Scene41::wallboxpartwindow);
        hotspot("n9", &Scene41::grinderpartwindow);
        caption(_view["n20"], "好像是个悬挂的娃娃");
        punishWrongTaps(_view);
        arrow("n16", "Scene42");
        arrow("n17", "Scene24");
    }

    void grasslandpartwindow() {
        const ui::Object grass = openCloseUp("CJ4-1_Component_2114_lv02");
        sayOnce(Key::Scene41GrassFirstClickCondition, skeleton);
        caption(grass["n3"], "匕首已经生锈了，没法用");
        grass["n2"].onTap([this] { diarypartwindow(); });
    }

    void diarypartwindow() {
        const ui::Object diary = openCloseUp("CJ4-1_Component_2115_lv02");
        hintDone(78);
        leafThrough(*this, {.closeUp = diary,
                            .pages = kDiaryPages,
                            .forward = diary["n17"],
                            .backward = diary["n18"],
                            .checkbtn = diary["n6"],
                            .insideCover = diary["n16"],
                            .leftLeaf = diary["n13"],
                            .turningLeaf = diary["n14"],
                            .text = ReadCheckTextScene41::getchecktextscene41,
                            .turnedTo = [](int page) {
                                // The remark belongs to the last page: turning to page 2 says
                                // nothing, reaching page 4 speaks, and the key keeps it from being
                                // said again.
                                if (page == kDiaryPages) sayOnce(Key::Scene41DiaryFirstPageFinish, lastPage);
                            }});
    }

    void stonedeskpartwindow() {
        const ui::Object desk = openCloseUp("CJ4-1_Component_2118_lv02");
        const auto arm = childrenOf(desk, {"mushou", "n3"});
        caption(desk["n10"], "一串神秘的字符");
        desk["n1"].onTap(
            [this] { caption(openCloseUp("CJ4-1_Component_2119_lv02")["n2"], "上面有红色的数字"); });
        toolTap(*this, {.target = desk["n8"],
                        .tool = tool::CarvedArm,
                        .key = Key::Scene41CeilBoxCondition,
                        .state = Lowered,
                        .otherwise = {"一个凹槽", Key::Scene41StoneDeskFirstClickCondition, groove},
                        .props = arm,
                        .animation = desk.transition("arm").on("rotation", effect(Clip::movestoneeffect)),
                        .then = [this, arm] {
                            setVisible(arm, true);
                            start(lowerCeilBox());
                        }});
        setVisible(arm, ceilBox() > High);
    }

    Routine lowerCeilBox() {
        const TouchHold held = holdTouch();
        // By now the key must hold Lowered. This call therefore gives the room its final look,
        // with t0 at its end, and pose(0) then winds t0 back so the box can be seen coming down.
        // Swapped round, the box would hang low before the animation starts.
        ceilboxcondition();
        _view.transition("t0").pose(0);
        co_await seconds(0.7);
        // The desk close-up goes before the animation starts, since the movement happens in the
        // room behind it.
        hud::closeCloseUp();
        co_await _view.transition("t0").play();
    }

    void ceilboxpartwindow() {
        if (ceilBox() <= High) return hud::banner("太高了，够不着");
        const ui::Object box = openCloseUp("CJ4-1_Component_2116_lv02");
        box.setPage(ceilBox() >= Open);
        pickUp({.item = box["n3"],
                .key = Key::Scene41CeilBoxHammerCondition,
                .tool = sledgehammer,
                .hint = 80,
                .then = [this] { ceilboxcondition(); }});
        // The talkplay condition is true when both herbs from Scene44 have already been taken,
        // which makes the potion the last of the three ingredients. Scene44's pluck makes the
        // matching test for the herbs, so the two must change together.
        pickUp({.item = box["n4"],
                .key = Key::Scene41CeilBoxPotionCondition,
                .tool = rootlessWater,
                .hint = 97,
                .talkplay =
                    !isThere(Key::Scene44GrassPartCondition) && !isThere(Key::Scene44FlowerPartCondition),
                .then = [this] { ceilboxcondition(); }});
        box["n5"].onTap([this, box] { symbollockpartwindow(box); });
    }

    void symbollockpartwindow(ui::Object box) {
        symbolLock(*this, openCloseUp("CJ4-1_Component_2117_lv02"),
                   {Key::Scene43ClockCondition, Key::Scene43pictureCondition},
                   successDelay(*this, {.key = Key::Scene41CeilBoxCondition,
                                        .state = Open,
                                        .then =
                                            [this, box] {
                                                sound().playeffect(Clip::openboxeffect);
                                                box.setPage(1);
                                                ceilboxcondition();
                                            },
                                        .ending = Ending::CloseCloseUp}));
    }

    void wallboxpartwindow() {
        const ui::Object box = openCloseUp("CJ4-1_Component_2121_lv02");
        box.setPage(isSet(Key::Scene41WallBoxCondition));
        // Shared by both pick-ups: hint 92 ends when the second piece leaves the box, whichever
        // that is.
        const auto hintOnceEmpty = [] {
            if (!isThere(Key::Scene41WallBoxLongPointerCondition) &&
                !isThere(Key::Scene41WallBoxCoinCondition))
                hintDone(92);
        };
        pickUp({.item = box["n3"],
                .key = Key::Scene41WallBoxLongPointerCondition,
                .tool = longHand,
                .then = hintOnceEmpty});
        pickUp({.item = box["n4"],
                .key = Key::Scene41WallBoxCoinCondition,
                .tool = coin,
                .then = hintOnceEmpty});

        if (isSet(Key::Scene41WallBoxBtnFirstClickCondition)) {
            box.transition("t1").poseAtEnd();
            digitLock(box);
        } else {
            // Before the doll has fallen, a tap on one of the dials sets off dropDoll instead of
            // turning a number.
            for (const ui::Object& dial : dialsOf(box)) dial.onTap([this, box] { start(dropDoll(box)); });
        }
    }

    static std::vector<ui::Object> dialsOf(ui::Object box) {
        return childrenOf(box, {"n40", "n41", "n42", "n43"});
    }

    Routine dropDoll(ui::Object box) {
        // held lives in the coroutine's frame, so the touch hold lasts across the wait and a
        // second tap can't start the routine twice.
        const TouchHold held = holdTouch();
        sound().playeffect(Clip::shockeffect);
        co_await box.transition("t1").play();
        sayOnce(Key::Scene41WallBoxBtnFirstClickCondition, dollsNote);
        // Needs the key that sayOnce has just marked, so it has to follow that line.
        dollcondition();
        // The dials still carry the handler that starts this routine; without clearing it, a turn
        // of the lock would drop the doll again.
        for (const ui::Object& dial : dialsOf(box)) dial.clearTapHandlers();
        digitLock(box);
    }

    void digitLock(ui::Object box) {
        const auto digit = [](const DialStep& step) {
            // Picks the face image by place and digit: an odd index is yellow and an even one red,
            // so index 1 turning to 3 gives "yellow-3".
            return std::string("ui://changjing4-1/") + (step.index % 2 ? "yellow-" : "red-") +
                   std::to_string(step.to);
        };
        dialLock({.dials = dialsOf(box),
                  .values = 10,
                  .target = {4, 3, 1, 0},
                  .turn = rollingFaces("n0/n21", "n0/n32", digit),
                  .sound = AudioManager::LockPlay,
                  .clue = {Key::Scene43PictureGetClueCondition, Key::Scene42HoleGetClueCondition,
                           Key::Scene45CoffinGetClueCondition},
                  .solved = successDelay(*this, {.sound = Clip::openboxeffect,
                                                 .key = Key::Scene41WallBoxCondition,
                                                 .then = [this, box] {
                                                     box.setPage(1);
                                                     wallboxcondition();
                                                 }})});
    }

    void grinderpartwindow() {
        const ui::Object grinder = openCloseUp("CJ4-1_Component_2120_lv02");
        grinder["n2"].hide();
        for (const Ingredient& each : kIngredients) grinder[each.image].setAlpha(waiting(each));
        // When both keys are set and neither ingredient is in hand, a tap does nothing: the banner
        // is for a grinder that still lacks something.
        grinder.onTap([this, grinder] {
            const auto& [petal, leaf] = kIngredients;
            if (holding(petal.tool))
                putIn(grinder, petal, leaf);
            else if (holding(leaf.tool))
                putIn(grinder, leaf, petal);
            else if (!isSet(petal.inGrinder) || !isSet(leaf.inGrinder))
                hud::banner("用来研磨东西的研磨器");
        });
    }

    // The first ingredient is just stored and used up; the second starts the grinding. Petal
    // first: its key is saved, the room shows it, and the method returns. Leaf next: tryTool gets
    // the grinding animation, the powder and the leaf's key. The caller swaps own and other, so
    // either order works.
    void putIn(ui::Object grinder, const Ingredient& own, const Ingredient& other) {
        if (isSet(own.inGrinder)) return;
        grinder[own.image].setAlpha(1);
        if (!isSet(other.inGrinder)) {
            save(own.inGrinder, 1);
            grindercondition();
            return ToolUse::UseToolTimes(own.tool);
        }
        // Twice at once: it is a heavy wheel.
        sound().playeffect(Clip::yanmoeffect);
        sound().playeffect(Clip::yanmoeffect);
        tryTool(*this, {.tool = own.tool,
                        .key = own.inGrinder,
                        .props = {grinder["n2"]},
                        .animation = grinder.transition("mo"),
                        .gives = powder,
                        .hint = 98,
                        .then = [this] {
                            // tryTool is given the ingredient's key, so the finish key is saved
                            // here; grindercondition then finds neither ingredient waiting and
                            // hides both in the room.
                            save(Key::Scene41GrinderFinishCondition, 1);
                            grindercondition();
                        }});
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene41() {
    return std::make_unique<Scene41>();
}
