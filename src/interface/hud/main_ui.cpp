#include "interface/hud/main_ui.h"

#include "interface/hints.h"
#include "interface/hud/banner.h"
#include "interface/hud/close_up_stack.h"
#include "interface/hud/hit_points.h"
#include "interface/hud/talk_player.h"
#include "interface/hud/tool_bar.h"
#include "platform/engine/log.h"
#include "shell/audio_manager.h"

namespace {

/// Where the prologue and each chapter begin.
constexpr std::array<const char*, 5> kFirstSceneOf{"Scene01", "Scene10", "Scene21", "Scene31", "Scene21"};

/// The finale saves no name, so only the scenes before it can be resumed.
bool isResumable(const std::string& name) {
    return name.starts_with("Scene") && name != "Scene51" && engine::World::current().knowsClass(name);
}

/// The saved scene, or where the chapter that the store shows begins.
std::string sceneToResume() {
    if (LocalSave::HasKey(Key::NowOpenScene))
        if (auto saved = LocalSave::LoadData<std::string>(Key::NowOpenScene); isResumable(saved))
            return saved;
    return kFirstSceneOf[chapterReached()];
}

}  // namespace

struct MainUI::Parts {
    explicit Parts(MainUI& hud)
        : talk(hud),
          closeUps(hud._view["n3"]),
          tools(hud._view["n4"]),
          hitPoints(hud._view),
          banner(hud._view["n7"]) {}

    TalkPlayer talk;
    CloseUpStack closeUps;
    ToolBar tools;
    HitPoints hitPoints;
    Banner banner;
};

MainUI::MainUI() : BaseUI(Package::MainUIPkgname, "Main_Component_window", kTop) {}

MainUI::~MainUI() = default;

const std::vector<ui::Object>& MainUI::closeUps() const {
    return parts_->closeUps.windows();
}

std::optional<std::string> MainUI::talkLine() const {
    return parts_->talk.line();
}

void MainUI::ClassAwake() {
    setallscenearr();
    listen(Event::SetAllCanChangeScene, [this] { setallscenearr(); });
    listen(Event::SectionEndOpenWatchAdView, [this] { needwacthadenternextsection(); });
    isinvincible = false;
    // The prologue's scenes, all named Scene0…, bring their own sound.
    if (sceneToResume().starts_with("Scene0")) return;
    try {
        sound().startplaybgmgroup();
    } catch (const std::exception& error) {
        engine::log(engine::Level::Console, std::string("play bgm error") + error.what());
    }
}

void MainUI::setallscenearr() {
    if (!LocalSave::HasKey(Key::NowOpenScene)) InitGamedata::FirstGameDataSet();
    // Progress that cannot be read is made again now, before the lantern is first asked.
    hintProgress();
}

void MainUI::ConfigUI() {
    parts_ = std::make_unique<Parts>(*this);
    const ui::Object hintButton = _view["n3/n5"];
    listen(Event::TipsTransShow, [hintButton](const Payload& blink) {
        hintButton["n1"].setVisible(isTrue(blink));
        if (isTrue(blink))
            hintButton.transition("t0").loop();
        else
            hintButton.transition("t0").pose(0);
    });

    LoadCacheScene();
    parts_->hitPoints.playerhpInit();
    // Only now, so that a scene that is merely being resumed shows no banner and closes nothing.
    listen(Event::MenuUITips,
           [this](const Payload& text) { parts_->banner.Controltipsshow(std::get<std::string>(text)); });
    listen(Event::PartWindowNoticeMenuCloseIt,
           [this](const Payload& how) { parts_->closeUps.PartWindowNoticeMenuCloseItEventFun(how); });
    EventUtil::SendMessage(Event::TipsTimerControl, true);
    LocalSave::WhenUnkept(whileAlive([this] { tellIfUnkept(); }));
    // A talk's portrait would cover the banner.
    parts_->banner.covered = [this] { return parts_->talk.line().has_value(); };
    parts_->talk.onQuiet = [this] { parts_->banner.showWaiting(); };
    // By then the scene's opening talk, if it has one, has begun.
    after(1, [this] { tellIfUnkept(); });

    _view["n3/n4"].onTap([] {
        buttonClick();
        views().openUI("SettingView");
    });
    hintButton.onTap([] {
        buttonClick();
        views().openUI("TipsView");
        EventUtil::SendMessage(Event::ClickTipsBtnGuideControl);
    });

    holdTouchFor(*this, 1);
}

void MainUI::tellIfUnkept() {
    if (LocalSave::TakeUnkeptNotice()) parts_->banner.notice("存档无法写入，当前进度暂时不能保存");
}

void MainUI::LoadCacheScene() {
    const bool hasScene = LocalSave::HasKey(Key::NowOpenScene);
    const std::string saved = hasScene ? LocalSave::LoadData<std::string>(Key::NowOpenScene) : "";
    const std::string scene = sceneToResume();
    if (hasScene && scene != saved)
        engine::log(engine::Level::Warning, "NowOpenScene names no scene; opening " + scene);
    views().openUI(scene);
    // A chapter's end card may be waiting, even where the saved scene could not be read.
    if (hasScene || LocalSave::HasKey(Key::SectionEndValue)) needwacthadenternextsection();
}

void MainUI::needwacthadenternextsection() {
    const int chapter = stateOf(Key::SectionEndValue);
    if (chapter < 1 || chapter > 4 || views().isOpen("SectionEnd")) return;
    views().openUI("SectionEnd", chapter);
}

namespace hud {

ui::Object root() {
    return viewOf("MainUI");
}

ui::Object topMenu() {
    return root()["n3"];
}

ui::Object toolBar() {
    return root()["n4"];
}

std::vector<ui::Object> hitPointRow() {
    std::vector<ui::Object> row;
    for (int n = 7; n <= 16; ++n) row.push_back(topMenu()["n" + std::to_string(n)]);
    return row;
}

void showMenuButtons(bool visible) {
    for (const char* name : {"n4", "n5", "n17"}) topMenu()[name].setVisible(visible);
}

void blinkHitPoints() {
    for (const ui::Object& part : hitPointRow()) part.fade(1, 0, 0.3f, {.repeat = 3, .yoyo = true});
}

void banner(std::string text) {
    EventUtil::SendMessage(Event::MenuUITips, std::move(text));
}

void wrongTap() {
    EventUtil::SendMessage(Event::SceneIncorrectClickTimesChange);
}

void forgiveWrongTaps() {
    EventUtil::SendMessage(Event::SceneIncorrectClickTimesChange, true);
}

void closeCloseUp() {
    EventUtil::SendMessage(Event::PartWindowNoticeMenuCloseIt);
}

void endChapter(int chapter) {
    save(Key::SectionEndValue, chapter);
    EventUtil::SendMessage(Event::SectionEndOpenWatchAdView);
}

}  // namespace hud
