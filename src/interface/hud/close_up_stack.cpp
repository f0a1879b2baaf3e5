/*
 * Keeps the open close-up windows in a list, newest last, and sets the top menu's c2 page to 1
 * when one opens and back to 0 when none is left. Events add a window or empty the list, while the
 * back button closes the newest window with a fade. Two request texts instead close two windows in
 * a row and then send an unlock event.
 */
#include "interface/hud/close_up_stack.h"

#include "shell/audio_manager.h"
#include "shell/views.h"

namespace {

/// The cemetery has music of its own, and the television a loop.
constexpr std::string_view kCemetery = "CJ2-3_Component_2062_lv02", kTelevision = "CJ1-4_Component_2031_lv02";

// An empty result means an ordinary close of one window. The back button's false gets it, since it
// holds no string, and so does any other text.
std::string_view unlockEventFor(const Payload& request) {
    const auto* text = std::get_if<std::string>(&request);
    if (text && *text == "Scene45FourCloumn") return Event::Scene45FourColumnUnlock;
    if (text && *text == "Scene45OneCloumn") return Event::Scene45FirstColumnUnlock;
    return {};
}

}  // namespace

CloseUpStack::CloseUpStack(ui::Object topMenu) : TopMenu(std::move(topMenu)) {
    subscriptions_.add(Event::PartWindowConditionMenuChange, this,
                       &CloseUpStack::PartWindowConditionMenuChangeEventFun);
    subscriptions_.add(Event::ChangeSceneClearPartWindowList, this,
                       &CloseUpStack::changesceneclearpartwindowlist);
    subscriptions_.add(Event::Scene12OpenSealToMainUI, this, [this] { Scene12OpenSealOrnot = true; });
    TopMenu["n3"].onTap([this] {
        buttonClick();
        EventUtil::SendMessage(Event::ClickBackScenebtnGuideControl);
        PartWindowNoticeMenuCloseItEventFun(false);
    });
}

void CloseUpStack::PartWindowConditionMenuChangeEventFun(const Payload& window) {
    TopMenu.setPage("c2", 1);
    partwindowlist.push_back(std::get<ui::Object>(window));
}

void CloseUpStack::changesceneclearpartwindowlist() {
    // The windows are only forgotten here; unlike closeTop(), this neither fades nor disposes of
    // them.
    partwindowlist.clear();
    TopMenu.setPage("c2", 0);
}

void CloseUpStack::PartWindowNoticeMenuCloseItEventFun(const Payload& request) {
    // The second close starts from the callback of the first, and the unlock event follows the
    // second. With only one window open, the second call finds the list empty and the event isn't
    // sent.
    if (const auto unlock = unlockEventFor(request); !unlock.empty())
        closeTop([this, unlock] { closeTop([unlock] { EventUtil::SendMessage(unlock); }); });
    else
        closeTop([] {});
}

void CloseUpStack::closeTop(Action closed) {
    // With nothing to close, the menu is reset and closed is not called.
    if (partwindowlist.empty()) return noticeEmpty();
    // The window stays in the list until its fade ends, so a tap in those 0.35 seconds could
    // otherwise close it twice.
    const TouchHold fading = holdTouch();
    const ui::Object window = partwindowlist.back();
    // Reads and clears the flag in one step, so only the first close after the seal was opened
    // removes its object.
    if (std::exchange(Scene12OpenSealOrnot, false)) {
        engine::destroy("Canvas/FengYin01(Clone)");
        EventUtil::SendMessage(Event::Scene12SealClickAble, false);
    }
    if (window.item() == kCemetery) sound().backLoopBgm(true);
    window.fade(1, 0, 0.35f).then([this, window, closed, fading] {
        if (window.item() == kTelevision) sound().stoploopeffect();
        // Erased by value, not from the end, since another window may have been added during the
        // fade.
        std::erase(partwindowlist, window);
        window.dispose();
        if (partwindowlist.empty()) noticeEmpty();
        // Runs before the release: a second closeTop() started here takes its own hold first, so
        // touch stays off through both fades.
        closed();
        fading.release();
    });
}

void CloseUpStack::noticeEmpty() const {
    TopMenu.setPage("c2", 0);
    EventUtil::SendMessage(Event::Scene12SealClickAble, false);
    EventUtil::SendMessage(Event::Scene01BackBtnDreamPrefabOrderChange);
}
