/*
 * Shows a copy of the saved inventory as slots. The selection is held twice: as an index here, for
 * the highlight and the inspect row, and as an id in MainUI::nowclicktoolid, which other code
 * reads and clears. RefreshToolList reloads the copy and drops the index but leaves the id to its
 * sender.
 */
#include "interface/hud/tool_bar.h"

#include "interface/hud/main_ui.h"
#include "interface/inventory.h"
#include "shell/audio_manager.h"

namespace {
constexpr int kLeastSlots = 6;
}

ToolBar::ToolBar(ui::Object itemlistcom)
    : list(itemlistcom["n2"]),
      checkitemcom(itemlistcom["n5"]),
      back(itemlistcom["n1"]),
      on(itemlistcom["n3"]) {
    subscriptions_.add(Event::RefreshToolList, this, &ToolBar::Refreshlist);
    subscriptions_.add(Event::UpdateCheckToolWactchAdCondition, this, &ToolBar::UpdateToolItemWatchAd);
    list.onSlotTap([this](int index) { Toolclick(index); });
    list.onDragMove([this] { showArrows(); });
    for (const auto& [arrow, direction] : {std::pair(back, -1), std::pair(on, 1)})
        arrow.onTap([this, direction] {
            buttonClick();
            list.scrollPage(direction);
            showArrows();
        });
    checkitemcom["n0"].onTap([this] { Checktool(); });
    Refreshlist();
}

void ToolBar::Refreshlist() {
    useitemlistarr = inventory();
    // Positions shift when a tool is used up, so an old index could point at another tool or past
    // the end.
    nowselecttoolindex = kNothingSelected;
    redraw();
}

void ToolBar::redraw() {
    // Two tools give 6 slots, 4 of them blank; eight tools give 8.
    list.setSlots(std::max<int>(kLeastSlots, useitemlistarr.size()), "ui://8yz874epsglyq",
                  [this](int index, ui::Object slot) { Itemlist(index, slot); });
    checkitemcom.setVisible(nowselecttoolindex != kNothingSelected);
    if (checkitemcom.visible()) checkitemcom["n1"].setText(useitemlistarr[nowselecttoolindex].name);
    showArrows();
}

void ToolBar::showArrows() const {
    for (const auto& [arrow, direction] : {std::pair(back, -1), std::pair(on, 1)}) {
        const bool further = list.canScroll(direction);
        // Page 0 is the lit arrow and page 1 the greyed one.
        arrow.setPage(!further);
        arrow.setTouchable(further);
    }
}

void ToolBar::Itemlist(int index, ui::Object slot) const {
    // Slots past the last tool get an empty address, so that they show no icon.
    slot["n2"].setUrl(index < std::ssize(useitemlistarr) ? iconOf(useitemlistarr[index].id) : "");
    slot.setPage(index == nowselecttoolindex);
}

void ToolBar::Toolclick(int index) {
    // The blank slots that fill up the row can be tapped too, and have no record to select.
    if (index >= std::ssize(useitemlistarr)) return;
    const int id = useitemlistarr[index].id;
    nowselecttoolindex = index;
    redraw();
    EventUtil::SendMessage(Event::ClickToolQianziGuideControl);
    // The tutorial's pliers cannot be put down again.
    if (std::exchange(MainUI::nowclicktoolid, id) != id || id == tool::Pliers) return;
    // Reached when the tool tapped was already the selected one. The refresh drops the index set
    // above, and with it the highlight and the inspect row.
    EventUtil::SendMessage(Event::RefreshToolList);
    MainUI::nowclicktoolid = tool::None;
}

void ToolBar::Checktool() const {
    buttonClick();
    // The inspect row is visible only while something is selected, so the index is valid here;
    // at() would throw on kNothingSelected.
    views().openUI("CheckToolView", Inspection{useitemlistarr.at(nowselecttoolindex)});
}

void ToolBar::UpdateToolItemWatchAd(const Payload& id) {
    // The |= keeps marks set earlier and marks each record with this id, should there be several.
    for (Tooldata& record : useitemlistarr) record.watchad |= record.id == std::get<int>(id);
    // Writes back the whole local copy, so the copy must be up to date: a change to the saved list
    // has to be followed by RefreshToolList.
    LocalSave::SaveData(Key::ToolDataList, useitemlistarr);
}
