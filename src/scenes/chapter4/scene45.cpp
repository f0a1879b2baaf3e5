// The hall at the end of the cave: four statues to light, the coffin that they raise, and the ghost's cure.
#include "scenes/chapter4/statue_puzzles.h"
#include "story/chapter4/coffin_hall.h"

namespace {

using namespace story::coffinHall;

struct Statue {
    // Ends the names of the hall's parts and names the transition that lights them: "red" gives
    // color_red, energy_red, light_red and the transition red.
    const char* colour;
    SaveKey key;
    int hint;
    const char* closeUp;
    const char* puzzle;
};

constexpr Statue xi{"red", Key::Scene45ColumnxiCondition, 87, "CJ4-5_Component_2140_lv02",
                    "CJ4-5_Component_2141_lv02"};
constexpr Statue nu{"green", Key::Scene45ColumnnuCondition, 88, "CJ4-5_Component_2142_lv02",
                    "CJ4-5_Component_2143_lv02"};
constexpr Statue ai{"blue", Key::Scene45ColumnaiCondition, 91, "CJ4-5_Component_2144_lv02",
                    "CJ4-5_Component_2145_lv02"};
constexpr Statue le{"yellow", Key::Scene45ColumnleCondition, 89, "CJ4-5_Component_2147_lv02",
                    "CJ4-5_Component_2148_lv02"};
// The count of lit statues and the lights shown on entry both run over this list, so a statue left
// out would be neither shown nor waited for.
constexpr std::array statues{xi, nu, ai, le};

/// Moments of the hall's "t0" and of the ghost's.
constexpr float kCoffinRisen = 8.75f, kGhostRisen = 9.6f, kGhostPointing = 1.25f;
/// Moments of "shui", which pours the water first, and of "fen", which pours the powder first.
constexpr float kWaterPoured = 2.75f, kPowderPoured = 1.75f, kBrewed = 9;

auto litStatues() {
    return std::ranges::count_if(statues, isSet, &Statue::key);
}

bool getfourcolumnallunlock() {
    return litStatues() == std::ssize(statues);
}

/// Sorrow's board lacks a card, is whole, or has been cleared.
int boardPage() {
    // The blue statue's own key is asked only once the missing card is in, so page 2 needs both
    // flags.
    return !isSet(Key::Scene45CardGameLostCondition) ? 0 : isSet(ai.key) ? 2 : 1;
}

class Scene45 final : public SceneView {
public:
    Scene45() : SceneView(Package::Scene45Pkgname, "CJ4-5_Component_window") {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        ui::bindItem("ui://changjing4-5/CJ4-5_Component_2148-03", Toothcom{});
        ui::bindItem("ui://changjing4-5/CJ4-5_Component_2148-04", Toothcom{});
        ui::bindItem("ui://changjing4-5/CJ4-5_Component_2145-02", Scene45CardGameCom{});
        listen(Event::Scene45FirstColumnUnlock, [this] { start(firstcolumnlight()); });
        listen(Event::Scene45FourColumnUnlock, [this] { start(fourcolumnlightrisecoffin()); });
        listen(Event::Scene45GhostCureTalkFinish, [this] { start(ghostpointcoffin()); });
    }

    // Restores the hall from the save without playing anything. The coffin's pose comes before the
    // ghost's because both are moments of the same transition, and the later one, 9.6, has to be
    // what remains.
    void Allitemcondition() override {
        _view["guancai"].setPage(isSet(Key::Scene45CoffinCondition));
        if (getfourcolumnallunlock()) _view.transition("t0").pose(kCoffinRisen);
        for (const Statue& statue : statues) showLight(statue);
        showLocks();
        if (isSet(Key::Scene45GhostCureCondition)) {
            _view.transition("t0").pose(kGhostRisen);
            _view["ghost"].transition("t0").pose(kGhostPointing);
        }
    }

    void setUp() override {
        hotspot("zhu-01", &Scene45::columnxipartwindow);
        hotspot("zhu-02", &Scene45::columnnupartwindow);
        hotspot("zhu-04", &Scene45::columnaipartwindow);
        // The numbers do not follow the order of the statues list: zhu-03 is the yellow one and
        // zhu-04 the blue one, as in showLocks.
        hotspot("zhu-03", &Scene45::columnlepartwindow);
        hotspot("guancai", &Scene45::coffinpartwindow);
        punishWrongTaps(_view);
        arrow("n73", "Scene42");
    }

    void SceneTalkPlay() override { sayOnce(Key::Scene45FirstEnterTalkCondition, emptyHall); }

    // The red statue saves no first click of its own, because its puzzle is the one that asks for
    // the first clicks of the other three. Once all four are lit, the statues' close-ups no longer
    // open.
    void columnxipartwindow() {
        if (getfourcolumnallunlock()) return;
        wireStatue(xi, openCloseUp(xi.closeUp), eyePuzzle);
    }

    void columnnupartwindow() {
        if (getfourcolumnallunlock()) return;
        const ui::Object columnwindow = openCloseUp(nu.closeUp);
        columnwindow["n1"].setPage(isSet(nu.key));
        // One of the three flags that EyePuzzle's gate waits for; opening the close-up is enough
        // to set it.
        save(Key::Scene45ColumnnuFirstClickCondition, 1);
        wireStatue(nu, columnwindow, dialPuzzle);
    }

    void columnlepartwindow() {
        if (getfourcolumnallunlock()) return;
        const ui::Object columnwindow = openCloseUp(le.closeUp);
        columnwindow["n1"].setPage(isSet(le.key));
        save(Key::Scene45ColumnleFirstClickCondition, 1);
        wireStatue(le, columnwindow, toothPuzzle);
    }

    void columnaipartwindow() {
        if (getfourcolumnallunlock()) return;
        const ui::Object columnwindow = openCloseUp(ai.closeUp);
        // Redraws the board in the close-up and in the hall together. It runs once now and again
        // when cardPuzzle reports the missing card, which turns page 0 into page 1 in both places.
        const Action showBoard = [this, clickcom = columnwindow["n1"]] {
            clickcom.setPage(boardPage());
            showLocks();
        };
        showBoard();
        save(Key::Scene45ColumnaiFirstClickCondition, 1);
        wireStatue(ai, columnwindow, [this, showBoard](ui::Object window, SuccessOnce solved) {
            cardPuzzle(*this, window, showBoard, std::move(solved));
        });
    }

    void wireStatue(Statue statue, ui::Object columnwindow,
                    std::function<void(ui::Object window, SuccessOnce solved)> puzzle) {
        columnwindow["lit"].setVisible(isSet(statue.key));
        caption(columnwindow["n2"], "古怪的雕像");
        // Each tap on n1 turns this action into a new SuccessOnce, so each opening of the puzzle
        // can succeed once. The action takes no hold, so lightStatue has to hold touch for itself.
        const Action solved = [=, this] { start(lightStatue(statue, columnwindow)); };
        columnwindow["n1"].onTap([=, this] {
            if (!isSet(statue.key)) puzzle(openCloseUp(statue.puzzle), solved);
        });
    }

    // Starts with the puzzle still open over the statue's close-up. That close-up is hidden first,
    // then the key is saved, both windows are closed, and only then does the hall's light come on.
    Routine lightStatue(Statue statue, ui::Object columnwindow) {
        const TouchHold held = holdTouch();
        columnwindow.hide();
        co_await seconds(0.8);
        // Saved before the counts below, which must include this statue: the first one lit gives
        // 1, the last gives 4.
        save(statue.key, 1);
        sound().playeffect(Clip::lightballeffect);
        hintDone(statue.hint);
        showLocks();

        if (getfourcolumnallunlock() || litStatues() == 1) {
            // The HUD closes both close-ups, and answers with the event that carries the story on.
            const std::string request = litStatues() == 1 ? "Scene45OneCloumn" : "Scene45FourCloumn";
            EventUtil::SendMessage(Event::PartWindowNoticeMenuCloseIt, request);
            co_await seconds(0.35);
        } else {
            // The second and third statues start no scene of their own, so the puzzle and the
            // close-up are closed here, one after the other.
            hud::closeCloseUp();
            co_await seconds(0.45);
            hud::closeCloseUp();
        }
        showLight(statue);
        _view.transition(statue.colour).play();
    }

    void showLocks() {
        _view["zhu-02"].setPage(isSet(nu.key));
        _view["zhu-03"].setPage(isSet(le.key));
        _view["zhu-04"].setPage(boardPage());
    }

    void showLight(const Statue& statue) {
        for (const std::string part : {"color_", "energy_", "light_"})
            _view[part + statue.colour].setVisible(isSet(statue.key));
    }

    Routine firstcolumnlight() {
        const TouchHold held = holdTouch();
        co_await seconds(0.5);
        say(firstLight);
    }

    // The transition stops at 8.75, because the stretch from there to 9.6 belongs to the ghost and
    // is played by cure.
    Routine fourcolumnlightrisecoffin() {
        const TouchHold held = holdTouch();
        co_await seconds(0.5);
        co_await _view.transition("t0").on("effect", effect(Clip::movestoneeffect)).play(0, kCoffinRisen);
        say(coffinRisen);
    }

    void coffinpartwindow() {
        if (!getfourcolumnallunlock()) return;
        const ui::Object coffin = openCloseUp("CJ4-5_Component_2149_lv02");
        // The order of pouring is not saved. A finished brew is posed from fen whichever came
        // first, powder alone is fen at 1.75, water alone is shui at 2.75, and an untouched coffin
        // is shui at 0.
        if (isSet(Key::Scene45GhostCureCondition))
            coffin.transition("fen").pose(kBrewed);
        else if (isSet(Key::Scene45CoffinPowderCondition))
            coffin.transition("fen").pose(kPowderPoured);
        else
            coffin.transition("shui").pose(isSet(Key::Scene45CoffinWaterCondition) ? kWaterPoured : 0);

        save(Key::Scene45CoffinGetClueCondition, 1);
        caption(coffin["n14"], "上面有黄色的数字");
        sayOnce(Key::Scene45CoffinFirstClickCondition, herTablet);
        coffin["n1"].onTap([this, coffin] { tapCoffin(coffin); });
    }

    void tapCoffin(ui::Object coffin) {
        // cure sets this key, so from then on a tap on the coffin ends the chapter instead of
        // pouring.
        if (isSet(Key::Scene45CoffinCondition)) return hud::endChapter(4);
        const bool water = isSet(Key::Scene45CoffinWaterCondition);
        const bool powder = isSet(Key::Scene45CoffinPowderCondition);
        const ui::Transition shui = coffin.transition("shui"), fen = coffin.transition("fen");
        for (const ui::Transition& pouring : {shui, fen})
            pouring.on("effect1", effect(Clip::addwatereffect)).on("effect2", effect(Clip::mofazheneffect));

        // The first ingredient chooses the transition and the second one finishes it. Water first
        // plays shui from 0 to 2.75, and powder then takes shui on to 9; powder first plays fen to
        // 1.75, and water takes fen on to 9.
        if (holding(tool::RootlessWater)) {
            if (water) return;
            start(pour(tool::RootlessWater, Key::Scene45CoffinWaterCondition,
                       powder ? fen.play(kPowderPoured, kBrewed) : shui.play(0, kWaterPoured)));
        } else if (holding(tool::GroundPowder, {"得先找到护魂液才行"}) && !powder) {
            start(pour(tool::GroundPowder, Key::Scene45CoffinPowderCondition,
                       water ? shui.play(kWaterPoured, kBrewed) : fen.play(0, kPowderPoured)));
        }
    }

    // The animation is already under way when it is passed in, and only its end is awaited. As the
    // key is set after that, the hold is what keeps a second tap from pouring the same ingredient
    // again. It also covers cure, which is awaited inside it.
    Routine pour(int ingredient, SaveKey key, Done poured) {
        const TouchHold held = holdTouch();
        co_await poured;
        save(key, 1);
        ToolUse::UseToolTimes(ingredient);
        if (isSet(Key::Scene45CoffinWaterCondition) && isSet(Key::Scene45CoffinPowderCondition))
            co_await cure();
    }

    // Both keys are saved before the first wait, right after the second ingredient's. Then the
    // coffin's close-up goes and t0 continues from 8.75, where fourcolumnlightrisecoffin stopped.
    Routine cure() {
        save(Key::Scene45GhostCureCondition, 1);
        save(Key::Scene45CoffinCondition, 1);
        hintDone(99);
        hintDone(78);
        _view["guancai"].setPage(1);
        co_await seconds(0.7);
        hud::closeCloseUp();
        co_await _view.transition("t0").play(kCoffinRisen, kGhostRisen);
        say(cured, Event::Scene45GhostCureTalkFinish);
    }

    Routine ghostpointcoffin() {
        const TouchHold held = holdTouch();
        co_await _view["ghost"].transition("t0").play();
        co_await seconds(0.5);
        say(theWayOut);
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene45() {
    return std::make_unique<Scene45>();
}
