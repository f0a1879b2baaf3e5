#pragma once

#include <deque>
#include <optional>

#include "interface/typewriter.h"

/// Plays talk groups in the HUD's talk box, a line a tap, one group after another.
class TalkPlayer {
public:
    explicit TalkPlayer(BaseUI& hud);

    std::optional<std::string> line() const;

    /// Called when the last talk waiting has ended.
    std::function<void()> onQuiet;

private:
    struct Queued {
        TalkGroup group;
        std::vector<std::string> voices;
        TalkCue cue;
    };

    void GameTalkTipsPlayEventFun(const TalkGroup& group);
    void receivedubbingnamelist(const Payload& clips);
    void talkplayingcontroldata(const Payload& cue);
    void Clicktalk();
    void showNextLine();
    void endGroup();
    void HideOrShowTalkComAndMask(bool hideornot);

    BaseUI& hud_;
    Typewriter typewriter_;
    Queued announced_;          ///< what was sent ahead of the next group
    std::deque<Queued> talks_;  ///< the first is on screen
    int talkprogressindexnow = 0;
    bool talkplayfinish = false;
    Subscriptions subscriptions_;
};
