/*
 * Shows the tool from the Inspection it was opened with and unlocks its clue. Unlocking turns the
 * page here and sends the tool's id, on which the tool bar marks the record and saves it.
 */
#include "interface/popups/popups.h"
#include "shell/audio_manager.h"
#include "shell/sdk_manager.h"
#include "story/inspecting.h"

void CheckToolView::ConfigUI() {
    shown_ = std::any_cast<Inspection>(data);
    _view["n2"].onTap([this] { dismiss(); });
    _view["n3"].onTap([this] { getclue(); });
    _view.setPage(shown_.tool.watchad);
    // The second tool enters the inventory as soon as this view opens, but is shown only after it
    // is dismissed.
    if (shown_.gettoolagainid == tool::Firewood) ToolPickUp::TestUsePickTool(story::firewood);
    _view["n7"].setText(shown_.tool.name);
    _view["n5"].setText(shown_.tool.introduce);
    _view["n6"].setText("线索：" + shown_.tool.clue);
    _view["n4"].setUrl(iconOf(shown_.tool.id));
}

void CheckToolView::getclue() {
    buttonClick();
    const auto unlock = [this] {
        _view.setPage(1);
        EventUtil::SendMessage(Event::UpdateCheckToolWactchAdCondition, shown_.tool.id);
    };
    // The pliers' clue opens at once; any other tool's waits for watchAd to call unlock.
    if (shown_.tool.id != tool::Pliers) return watchAd(*this, unlock);
    unlock();
    EventUtil::SendMessage(Event::ClickTipsBtnGuideControl);
}

void CheckToolView::dismiss() {
    buttonClick();
    EventUtil::SendMessage(Event::ClickTipsClosebtnGuideControl);
    close();
    // Follows close(), since it opens this same view again. No second id is passed on.
    if (shown_.gettoolagainid == tool::Firewood) ToolPickUp::Opentoolviewagain(story::firewood);
    if (const Talk lines = story::closingLines(shown_.tool.id); shown_.playtalkcloseview && !lines.empty())
        say(lines);
}
