// The village entrance: an archway, a cistern and the road in.
#include "scenes/mechanics/set_pieces.h"
#include "scenes/mechanics/tools.h"
#include "story/chapter1/entrance.h"

namespace {

using namespace story::entrance;

class Scene10 final : public SceneView {
public:
    Scene10() : SceneView(Package::Scene10Pkgname, "CJ1-0_Component_window") {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        listen(Event::Scene10TalkFinish, [this] { talkfinish(); });
    }

    void setUp() override {
        // Brings back the menu buttons that the preceding CutScene hid.
        hud::showMenuButtons(true);
        sound().startplaybgmgroup();
        hotspot("n12", &Scene10::boardpartwindow);
        remarkOn(_view["n13"], {"黑乎乎的，什么都看不到", Key::Scene10HoleFirstClickCondition, darkCistern});
        arrow("n14", "Scene11");
        arrow("n16", "Scene11");
        arrow("n15", "Scene01");
        // The way back to Scene01 is wired but hidden; n14 and n16 both lead on to Scene11.
        _view["n15"].hide();
    }

    void SceneTalkPlay() override {
        // The key is saved in talkfinish, not here, so leaving before the talk ends makes it play
        // again on the next visit. Once saved, the title card is not started again either, as it
        // hangs on the same event.
        if (!isSet(Key::Scene10FirstClickEnterNextScene)) say(arrival, Event::Scene10TalkFinish);
    }

    void talkfinish() {
        start(titleCard(_view, 1));
        save(Key::Scene10FirstClickEnterNextScene, 1);
    }

    void boardpartwindow() { caption(openCloseUp("CJ1-1_Component_2008-lv02"), "远朝村牌坊"); }
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene10() {
    return std::make_unique<Scene10>();
}
