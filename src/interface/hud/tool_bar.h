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
    /// Each arrow lit while there are slots beyond it, and greyed, not to be pressed, at the end.
    void showArrows() const;
    void Itemlist(int index, ui::Object slot) const;
    void Toolclick(int index);
    void Checktool() const;
    void UpdateToolItemWatchAd(const Payload& id);

    ui::Object list, checkitemcom, back, on;
    std::vector<Tooldata> useitemlistarr;
    int nowselecttoolindex = kNothingSelected;
    Subscriptions subscriptions_;
};
