// The dream room: a voice in the dark, a cupboard wired shut, and a parcel that says where to go.
#include "platform/ui/animation_object.h"
#include "scenes/chapter1/tutorial.h"
#include "scenes/mechanics/set_pieces.h"
#include "scenes/mechanics/tools.h"
#include "story/prologue/dream.h"

namespace {

using namespace story::dream;

// The steps are chained by saved keys: the box gives the pliers, the pliers cut the cupboard's
// wire, and only an open cupboard lets the parcel be read. The end of the parcel's talk raises the
// event that leaves for Scene02Car.
class Scene01 final : public SceneView {
public:
    Scene01() : SceneView(Package::Scene01Pkgname, "CJ0-1_Component_window") {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        listen(Event::Scene01EnterNextSceneTalkFinish, [this] { endtalkfinishchangescene(); });
        // Returns the haze to the order given in setUp, since the close-ups raise it to 14 or 18.
        listen(Event::Scene01BackBtnDreamPrefabOrderChange, [this] { haze_.setSortingOrder(12); });
    }

    void Allitemcondition() override {
        _view["n11"].setPage(isSet(Key::Scene01BoxCondition));
        _view["n17"].setPage(isSet(Key::Scene01CupBoardCondition));
    }

    void setUp() override {
        // Must come before any hotspot can fire, because the handlers use tutorial_ without
        // testing that it holds a value.
        tutorial_.emplace(_view);
        _view["n21"].hide();
        hotspot("n15", &Scene01::babybedpartwindow);
        hotspot("n17", &Scene01::OpenCupboardWindow);
        hotspot("n11", &Scene01::OpenBoxWindow);
        caption(_view["n19"], "灰蒙蒙的，看不清楚");

        sound().changeSceneBgm(Clip::cemeterybgm);
        haze_ = ui::AnimationObject::place("Prefabs/Dream-effect").picture();
        haze_.setPosition({0, -48});
        haze_.setSortingOrder(12);
    }

    void SceneTalkPlay() override {
        // The opening talk is offered on each entry until its key is set.
        if (isSet(Key::Scene01OpenTalkFinishCondition)) return;
        say(voiceInTheDark, Event::Scene01OpenTalkFinish);
    }

    void babybedpartwindow() {
        caption(openCloseUp("CJ0-1-02_Component_2001_lv02"), "碰不到这孩子，也许因为这是在梦里");
        tutorial_->hideGuideText();
        haze_.setSortingOrder(14);
    }

    void OpenCupboardWindow() {
        if (!isSet(Key::Scene01CupboardFirstClickCondition)) {
            say(wiredCupboard, Event::Scene01CupboardTalkFinish);
            hintDone(0);
        }
        const ui::Object cupboard = openCloseUp("CJ0-1-02_Component_2002_lv02");
        cupboard.setPage(isSet(Key::Scene01CupBoardCondition));
        tutorial_->cupboardOpened(cupboard);
        haze_.setSortingOrder(18);

        const ToolTap cutWire{.tool = tool::Pliers,
                              .key = Key::Scene01CupBoardCondition,
                              .otherwise = {"打不开，铁丝拧的很紧"},
                              .props = childrenOf(cupboard, {"n12", "n11"}),
                              .animation = cupboard.transition("t0"),
                              .wait = 0.5f,
                              .hint = 2,
                              .then = [this, cupboard] {
                                  // The open close-up and the room behind it are separate objects,
                                  // so both have to be moved to the cut state.
                                  cupboard.setPage(1);
                                  Allitemcondition();
                                  AudioManager::OpenCupboardSound();
                                  tutorial_->wireCut();
                              }};
        cupboard.onTap([this, cutWire] {
            // Taps do nothing until the guide key is set, even with the pliers in hand. The key is
            // read at tap time, so a cupboard already open reacts as soon as it changes.
            if (isSet(Key::GuideTipsClickCondition)) tryTool(*this, cutWire);
        });
        cupboard["n8"].onTap([this] { readParcel(); });
    }

    void OpenBoxWindow() {
        if (!isSet(Key::GuideTipsClickCondition)) return;  // the tutorial has not yet shown the hints
        const ui::Object box = openCloseUp("CJ0-1-02_Component_2003_lv02");
        box.setPage(isSet(Key::Scene01BoxCondition));
        tutorial_->boxOpened(box);
        haze_.setSortingOrder(14);

        box.onTap([this, box] {
            // The box stays tappable after opening; this keeps later taps from repeating the sound
            // and the tutorial step.
            if (isSet(Key::Scene01BoxCondition)) return;
            save(Key::Scene01BoxCondition, 1);
            box.setPage(1);
            Allitemcondition();
            AudioManager::OpenCupboardSound();
            tutorial_->lidLifted();
        });
        pickUp({.item = box["n3"],
                .key = Key::Scene01BoxPliersCondition,
                .tool = pliers,
                .hint = 1,
                .then = [this] { tutorial_->pliersTaken(); }});
    }

    void readParcel() {
        // n8 is wired even while the cupboard is shut, so the check has to be made here on each
        // tap.
        if (!isSet(Key::Scene01CupBoardCondition)) return;
        tutorial_->parcelTapped();
        openCloseUp("CJ0-1-02_Component_2002_lv03");
        say(parcelLabel, Event::Scene01EnterNextSceneTalkFinish);
    }

    void endtalkfinishchangescene() {
        hud::topMenu().setPage("c2", 0);
        // The haze was placed from a prefab outside the scene's view, so it is removed by name.
        // The path has to keep matching the prefab named in setUp.
        engine::destroy("Canvas/Dream-effect(Clone)");
        storyTransition(*this, "Scene02Car", [] { sound().backLoopBgm(false); });
    }

    // Empty until setUp, because it is built from _view.
    std::optional<Tutorial> tutorial_;
    ui::Object haze_;
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene01() {
    return std::make_unique<Scene01>();
}
