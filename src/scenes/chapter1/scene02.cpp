// The journey: two pictures with nothing to tap, each with a talk that leads on to the next.
#include "scenes/mechanics/set_pieces.h"
#include "story/prologue/journey.h"

namespace {

// The talk is held by reference and the event name as a view, so what they refer to must outlive
// the scene; the Stop itself may be a temporary.
struct Stop {
    const char *package, *window;
    std::string_view ambience;
    const char* place;
    const Talk& talk;
    std::string_view finishEvent;
    const char* next;
};

// Touch is shut on awake and given back only once the talk has started, three seconds after the
// place banner. The finish event then stops the looping ambience and moves on to the next scene.
class CutScene final : public SceneView {
public:
    explicit CutScene(const Stop& stop) : SceneView(stop.package, stop.window), stop_(stop) {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        listen(stop_.finishEvent,
               [this] { storyTransition(*this, stop_.next, [] { sound().stoploopeffect(); }); });
        hud::root().setTouchable(false);
    }

    void setUp() override {
        hud::showMenuButtons(false);
        sound().playloopeffect(stop_.ambience);
    }

    void SceneTalkPlay() override {
        hud::banner(stop_.place);
        after(3, [this] {
            say(stop_.talk, stop_.finishEvent);
            hud::root().setTouchable(true);
        });
    }

    // A copy, because the factories below pass a Stop that is gone once construction ends.
    Stop stop_;
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene02Car() {
    return std::make_unique<CutScene>(Stop{Package::Scene02_1Pkgname, "CJ0-2cg01_Component_window",
                                           Clip::busloopeffect, "进山的班车上", story::journey::onTheBus,
                                           Event::Scene02CarTalkFinish, "Scene02Town"});
}

std::unique_ptr<engine::Behaviour> makeScene02Town() {
    return std::make_unique<CutScene>(
        Stop{Package::Scene02_2Pkgname, "CJ0-2cg02_Component_window", Clip::marketloopeffect,
             "远朝村外，山口镇", story::journey::atTheLastStop, Event::Scene02TownTalkFinish, "Scene10"});
}
