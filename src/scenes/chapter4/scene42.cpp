// The passage: a golden gallery while Lin dreams, and a walled-up tunnel once he has woken.
#include "interface/hud/hit_points.h"
#include "scenes/mechanics/set_pieces.h"
#include "scenes/mechanics/tools.h"
#include "story/chapter4/passage.h"

namespace {

using namespace story::passage;

// Draws the passage in one of two forms and lets the sledgehammer open a way through in both. The
// saved wall state doubles as a page number for the dream wall, in the room and in its close-up,
// so the order of these values must match the pages: 0 with the arm, 1 without it, 2 broken. While
// the dream lasts, SceneTalkPlay also counts visits and brings a figure nearer. Handlers save a
// state first and redraw the room from it afterwards.
enum DreamWall { ArmOnIt, ArmTaken, Smashed };

/// Where the figure stands on one visit, and how plainly.
struct hostshow {
    Vec2 pos;
    float scale, alpha;
};

/// On the visit after the last of these she reaches him.
constexpr std::array<hostshow, 5> hostshowdic{{
    {{388, 499}, 0.05f, 0.13f},
    {{389, 523}, 0.1f, 0.18f},
    {{387, 605}, 0.2f, 0.3f},
    {{388, 645}, 0.28f, 0.4f},
    {{375, 919}, 0.6f, 0.6f},
}};

// The key is saved by Scene44's setUp, so the passage changes form once that room has been
// entered.
bool awake() {
    return isSet(Key::Scene42DreamRealityCondition);
}

int dreamWall() {
    return stateOf(Key::Scene42ArmComDreamCondition);
}

// The sounds are hung on two named points of the animation, so they follow its timing and need no
// waits here.
ui::Transition twoBlows(ui::Object wall) {
    return wall.transition("t0")
        .on("effect1", effect(Clip::pushwalleffect))
        .on("effect2", effect(Clip::pushwalleffect));
}

class Scene42 final : public SceneView {
public:
    Scene42() : SceneView(Package::Scene42Pkgname, "CJ4-2_Component_window") {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        listen(Event::Scene42FirstTalkFinish, [this] { start(talkfinish()); });
    }

    void Allitemcondition() override {
        _view.setPage(awake());
        _view["n5"].setPage(dreamWall());
        _view["n28"].setVisible(dreamWall() >= Smashed);
        _view["n10"].setPage(isSet(Key::Scene42WallRealityCondition));
        _view["n26"].setVisible(isSet(Key::Scene42WallRealityCondition));
    }

    void setUp() override {
        // On the first visit this stays off; talkfinish switches it on behind the smoke after the
        // opening talk.
        _view["n21"].setPlaying(isSet(Key::Scene42FirstEnterTalkCondition) && !awake());
        hotspot("n5", &Scene42::armdreampartwindow);
        hotspot("n9", &Scene42::holepartwindow);
        hotspot("n8", &Scene42::holepartwindow);
        hotspot("n19", &Scene42::armrealitypartwindow);
        hotspot("n10", &Scene42::wallrealitypartwindow);
        punishWrongTaps(_view);
        arrow("n2", "Scene44");
        arrow("n28", awake() ? "Scene44" : "Scene43");
        arrow("n26", "Scene45");
        arrow("n23", "Scene41");
    }

    void SceneTalkPlay() override {
        sayOnce(Key::Scene42FirstEnterTalkCondition, dizzy, Event::Scene42FirstTalkFinish);
        if (!awake()) hostclose();
    }

    Routine talkfinish() {
        const TouchHold held = holdTouch();
        const ui::Object smoke = addSmoke(_view);
        co_await smoke.transition("t0").play();
        _view["n21"].setPlaying(true);
        co_await clearSmoke(smoke);
        say(armsMove);
    }

    void hostclose() {
        constexpr SaveKey visits = Key::Scene42EntertimesHostCloseCondition;
        // On the very first visit the key does not exist yet, so there is no earlier figure to
        // compare with and no remark.
        if (LocalSave::HasKey(visits)) sayOnce(Key::Scene42HostFirstGoForwardCondition, figureIsNearer);
        // Counts this visit from 1; max keeps a negative stored state from giving an index below
        // 0. Visit 1 uses entry 0, visit 5 uses entry 4, and visit 6 exceeds the five entries, so
        // anidelay runs instead and sets the count back to 0.
        const int entertimes = std::max(stateOf(visits), 0) + 1;
        save(visits, entertimes);
        if (entertimes > std::ssize(hostshowdic)) return start(anidelay());

        const auto& [pos, scale, alpha] = hostshowdic[entertimes - 1];
        const ui::Object host = _view["n15"];
        host.setPosition(pos);
        host.setScale({scale, scale});
        host.setAlpha(alpha);
        host.show();
    }

    Routine anidelay() {
        co_await seconds(0.11);
        const TouchHold held = holdTouch();
        // Saved before the long animation; the next visit then counts as 1 and shows the faintest
        // figure again.
        save(Key::Scene42EntertimesHostCloseCondition, 0);
        HitPoints::loseOne();
        sound().playeffect(Clip::shockeffect);
        co_await _view.transition("t1").play();
        EventUtil::SendMessage(Event::MenuUIHPShow);
        hud::blinkHitPoints();
    }

    void armdreampartwindow() {
        if (dreamWall() >= Smashed) return goTo("Scene43");
        const ui::Object wall = openCloseUp("CJ4-2_Component_2122_lv02");
        // Shared by the tap handlers and the takeArm coroutine, which go on using it after this
        // method has returned, hence the shared_ptr.
        const auto firstpickuparm = std::make_shared<bool>(false);
        wall.setPage(dreamWall());
        wall["n4"].setVisible(dreamWall() == ArmOnIt);
        wall["n4"].onTap([=, this] { start(takeArm(wall, firstpickuparm)); });
        wall.onTap([=, this] {
            if (dreamWall() >= Smashed) return goTo("Scene43");
            if (dreamWall() == ArmOnIt) return;
            // After the arm comes off, one tap on the wall is swallowed: exchange returns true and
            // clears the flag, and the next tap gets through to smash. Holding the sledgehammer
            // skips this, because && stops at its first operand, and the flag is left as it is.
            if (!holding(tool::Sledgehammer) && std::exchange(*firstpickuparm, false)) return;
            smash(wall, Key::Scene42ArmComDreamCondition, Smashed, 81, "充满裂缝的墙壁");
        });
    }

    Routine takeArm(ui::Object wall, std::shared_ptr<bool> firstpickuparm) {
        const TouchHold held = holdTouch();
        co_await wall["n4"].transition("t0").play();
        wall["n4"].hide();
        *firstpickuparm = true;
        save(Key::Scene42ArmComDreamCondition, ArmTaken);
        ToolPickUp::PickPpToolControl(carvedArm);
        hintDone(79);
        wall.setPage(1);
        Allitemcondition();
    }

    void holepartwindow() {
        const ui::Object hole = openCloseUp("CJ4-2_Component_2123_lv02");
        hole.setPage(awake());
        save(Key::Scene42HoleGetClueCondition, 1);
        caption(hole["n1"], "上面有黄色的数字");
    }

    void armrealitypartwindow() {
        caption(openCloseUp("CJ4-2_Component_2124_lv02"), "上面有特殊的符号");
        save(Key::Scene42ArmComRealityGetClueCondition, 1);
    }

    void wallrealitypartwindow() {
        if (isSet(Key::Scene42WallRealityCondition)) return goTo("Scene45");
        const ui::Object wall = openCloseUp("CJ4-2_Component_2125_lv02");
        sayOnce(Key::Scene42WallRealityFirstClickCondition, draught);
        wall.onTap([this, wall] {
            if (isSet(Key::Scene42WallRealityCondition)) return goTo("Scene45");
            smash(wall, Key::Scene42WallRealityCondition, 1, 86, "墙后传来阵阵风声");
        });
    }

    // Serves both walls; the caller gives the key and the state to store in it, Smashed for the
    // dream wall and 1 for the real one.
    void smash(ui::Object wall, SaveKey key, int state, int hint, std::string withoutHammer) {
        tryTool(*this, {.tool = tool::Sledgehammer,
                        .key = key,
                        .state = state,
                        .otherwise = {std::move(withoutHammer)},
                        .animation = twoBlows(wall),
                        .hint = hint,
                        .then = refresh()});
    }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene42() {
    return std::make_unique<Scene42>();
}
