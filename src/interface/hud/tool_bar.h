#pragma once

#include "shell/events.h"
#include "shell/saves.h"

/// The inventory as a row of slots, and the inspect row of the selected tool.
class ToolBar {
public:
    explicit ToolBar(ui::Object itemlistcom);

private:
    static constexpr int kNothingSelected = -10;

    void Refreshlist();
    void redraw();
    void Itemlist(int index, ui::Object slot) const;
    void Toolclick(int index);
    void Checktool() const;
    void UpdateToolItemWatchAd(const Payload& id);

    ui::Object list, checkitemcom;
    std::vector<Tooldata> useitemlistarr;
    int nowselecttoolindex = kNothingSelected;
    Subscriptions subscriptions_;
};
