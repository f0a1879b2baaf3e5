/*
 * Leads the player through the first scene with a finger on the next thing to tap. The finger
 * itself carries the current step: pointAt() replaces it, and at() lets a handler check the step
 * before moving on, so that an event which comes at another time does not disturb the order. Some
 * handlers answer subscribed events, others are called directly. cupboardOpened() and boxOpened()
 * also bring the close-up that later steps point into.
 */
#include "scenes/chapter1/tutorial.h"

#include "interface/hud/main_ui.h"
#include "shell/saves.h"

namespace {

// Markers and not view names: pointAt() compares them first and looks up any other parent by its
// name.
constexpr const char *kInScene = "", *kInCloseUp = "close-up";

struct Place {
    Vec2 fingertip;
    std::string_view parent;
    const char* guideText = nullptr;  ///< null leaves the text as it is
};

/// In the order of the steps.
constexpr Place kPlaces[]{
    {{649, 665}, kInScene, "点击放大交互物件"},
    {{707, 227}, "MainUI", "遇到难关后点击查看提示"},
    {{395, 929}, "TipsView", ""},
    {{593, 393}, "TipsView"},
    {{90, 234}, "MainUI"},
    {{243, 804}, kInScene, ""},
    {{414, 683}, kInCloseUp},
    {{374, 840}, kInCloseUp, "点击获取道具"},
    {{397, 844}, "CheckToolView", ""},
    {{636, 376}, "CheckToolView"},
    {{90, 234}, "MainUI"},
    {{649, 665}, kInScene},
    {{98, 1268}, "MainUI"},
    {{520, 419}, kInCloseUp},
    {{386, 752}, kInCloseUp},
};

void guide(std::string text) {
    EventUtil::SendMessage(Event::GuideTipsShowOrHide, std::move(text));
}

}  // namespace

Tutorial::Tutorial(ui::Object scene) : scene_(std::move(scene)) {
    subscriptions_.add(Event::Scene01OpenTalkFinish, this, &Tutorial::talk01openfinish);
    subscriptions_.add(Event::Scene01CupboardTalkFinish, this, &Tutorial::cupboardtalkfinish);
    subscriptions_.add(Event::ClickTipsBtnGuideControl, this, &Tutorial::clicktipsbtnguide);
    subscriptions_.add(Event::ClickTipsClosebtnGuideControl, this, &Tutorial::clicktipsbtncloseguide);
    subscriptions_.add(Event::ClickBackScenebtnGuideControl, this, &Tutorial::clickbackbtnguide);
    subscriptions_.add(Event::ClickToolQianziGuideControl, this, &Tutorial::clickToolqianziguide);

    // Resumes from the saves. With the hint seen, the finger goes to the box, or to the cupboard
    // if the pliers are no longer there. With just the opening talk finished it goes to the
    // cupboard, and otherwise it waits for that talk.
    const bool hintSeen = isSet(Key::GuideTipsClickCondition);
    scene_["n11"].setTouchable(hintSeen);
    hud::topMenu()["n5"].setTouchable(hintSeen);
    if (hintSeen)
        pointAt(isThere(Key::Scene01BoxPliersCondition) ? Box : CupboardAgain);
    else if (isSet(Key::Scene01OpenTalkFinishCondition))
        pointAt(Cupboard);
}

void Tutorial::pointAt(Step step) {
    const Place& place = kPlaces[step];
    const ui::Object parent = place.parent == kInScene     ? scene_
                              : place.parent == kInCloseUp ? closeUp_
                                                           : viewOf(std::string(place.parent));
    // The old finger goes first, so there is one at a time.
    GuideFinger.dispose();
    GuideFinger = parent.addChild(ui::create(Package::ShareResourcePkgname, "Finger"));
    GuideFinger.tags().indexnow = step;
    GuideFinger.setScale({0.8f, 0.8f});
    // Lets the tap through to the thing under the finger.
    GuideFinger.setTouchable(false);
    GuideFinger.setPosition(place.fingertip);
    if (place.guideText) guide(place.guideText);
}

bool Tutorial::at(std::initializer_list<Step> steps) const {
    // Without a finger no step matches.
    return GuideFinger && std::ranges::count(steps, GuideFinger.tags().indexnow) > 0;
}

void Tutorial::hideGuideText() const {
    guide("");
}

void Tutorial::talk01openfinish() {
    save(Key::Scene01OpenTalkFinishCondition, 1);
    pointAt(Cupboard);
}

void Tutorial::cupboardOpened(ui::Object closeUp) {
    // Stored before any pointAt(), which may hang the finger on it.
    closeUp_ = std::move(closeUp);
    hud::topMenu()["n5"].setTouchable(true);
    if (at({CupboardAgain})) {
        pointAt(isSet(Key::Scene01CupBoardCondition) ? Parcel : ToolSlot);
    } else if (at({Cupboard})) {
        GuideFinger.dispose();
        hideGuideText();
        // Locked until clicktipsbtnguide() frees it at the HintButton step.
        hud::topMenu()["n3"].setTouchable(false);
    }
    // Catches a game in which the cupboard talk was finished but the hint not yet used: the finger
    // goes straight to the hint button.
    if (!isSet(Key::GuideTipsClickCondition) && isSet(Key::Scene01CupboardFirstClickCondition))
        cupboardtalkfinish();
}

void Tutorial::cupboardtalkfinish() {
    pointAt(HintButton);
    save(Key::Scene01CupboardFirstClickCondition, 1);
}

void Tutorial::boxOpened(ui::Object closeUp) {
    closeUp_ = std::move(closeUp);
    if (at({Box})) pointAt(isSet(Key::Scene01BoxCondition) ? Pliers : Lid);
}

void Tutorial::lidLifted() {
    pointAt(Pliers);
}

void Tutorial::pliersTaken() {
    pointAt(UnlockClue);
}

void Tutorial::wireCut() {
    pointAt(Parcel);
}

// One event serves several taps, told apart by the step: HintButton leads to UnlockHint, and the
// next click leads to CloseHint.
void Tutorial::clicktipsbtnguide() {
    if (at({HintButton})) {
        scene_["n11"].setTouchable(true);
        hud::topMenu()["n3"].setTouchable(true);
        pointAt(UnlockHint);
    } else if (at({UnlockHint})) {
        pointAt(CloseHint);
    } else if (at({UnlockClue})) {
        pointAt(CloseInspection);
    }
}

void Tutorial::clicktipsbtncloseguide() {
    // A player may close the view without unlocking anything, so the step before is accepted as
    // well.
    if (at({UnlockHint, CloseHint}))
        pointAt(BackFromHint);
    else if (at({UnlockClue, CloseInspection}))
        pointAt(BackFromBox);
}

// Going back early returns to the way in: leaving at Lid points at the box again, leaving at Wire
// at the cupboard.
void Tutorial::clickbackbtnguide() {
    if (at({Cupboard, HintButton}))
        pointAt(Cupboard);
    else if (at({BackFromHint, Lid, Pliers}))
        pointAt(Box);
    else if (at({BackFromBox, ToolSlot, Wire, Parcel}))
        pointAt(CupboardAgain);
}

void Tutorial::clickToolqianziguide() {
    if (at({ToolSlot})) pointAt(Wire);
}
