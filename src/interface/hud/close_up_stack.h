#pragma once

#include "shell/events.h"

/// The open close-ups. Their scenes own them, but only this closes them.
class CloseUpStack {
public:
    explicit CloseUpStack(ui::Object topMenu);

    const std::vector<ui::Object>& windows() const { return partwindowlist; }
    /// Touch is off while the top one fades out: a set piece that needs it off for longer holds it itself.
    /// Scene 4-5's two strings close two windows and then unlock a column.
    void PartWindowNoticeMenuCloseItEventFun(const Payload& request);

private:
    void PartWindowConditionMenuChangeEventFun(const Payload& window);
    void changesceneclearpartwindowlist();
    void closeTop(engine::Action closed);
    void noticeEmpty() const;

    ui::Object TopMenu;
    std::vector<ui::Object> partwindowlist;
    bool Scene12OpenSealOrnot = false;
    Subscriptions subscriptions_;
};
