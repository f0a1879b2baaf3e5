/*
 * Queues talk groups and plays the front one, where a tap either completes the line being typed or
 * moves on. Voices and a cue arrive as messages of their own ahead of their group, gather in
 * announced_ and enter the queue with it. talkprogressindexnow counts the lines begun in the front
 * group, and 0 means that no talk is on screen.
 */
#include "interface/hud/talk_player.h"

#include "shell/audio_manager.h"
#include "shell/camera_control.h"

TalkPlayer::TalkPlayer(BaseUI& hud) : hud_(hud), typewriter_(hud) {
    subscriptions_.add<TalkGroup>(Event::GameTalkTipsPlay, this, &TalkPlayer::GameTalkTipsPlayEventFun);
    subscriptions_.add(Event::GameTalkDubbingName, this, &TalkPlayer::receivedubbingnamelist);
    subscriptions_.add(Event::TalkPlayingControlInit, this, &TalkPlayer::talkplayingcontroldata);
    hud._view.onTap([this] { Clicktalk(); });
    HideOrShowTalkComAndMask(true);
}

std::optional<std::string> TalkPlayer::line() const {
    if (talkprogressindexnow == 0) return {};
    return talks_.front().group.lines[talkprogressindexnow - 1];
}

void TalkPlayer::GameTalkTipsPlayEventFun(const TalkGroup& group) {
    if (group.lines.empty()) throw std::invalid_argument("a talk without lines");
    announced_.group = group;
    // The exchange leaves announced_ empty, so this group's voices and cue cannot carry over to
    // the next one.
    talks_.push_back(std::exchange(announced_, {}));
    // A size of 1 means that nothing was playing; otherwise endGroup starts this group in its
    // turn.
    if (talks_.size() == 1) showNextLine();
}

void TalkPlayer::receivedubbingnamelist(const Payload& clips) {
    for (const auto& clip : std::get<std::vector<std::string>>(clips)) announced_.voices.push_back(clip);
}

void TalkPlayer::talkplayingcontroldata(const Payload& cue) {
    announced_.cue = std::get<TalkCue>(cue);
}

void TalkPlayer::Clicktalk() {
    if (typewriter_.typing()) return typewriter_.finish();
    // Reading the flag also clears it, so one finished line takes one tap. With no talk on screen
    // it is false, which keeps front() from being called on an empty queue.
    if (!std::exchange(talkplayfinish, false)) return;

    const Queued& talk = talks_.front();
    if (talk.cue.tag == Event::Scene51GhostTalkScreenShock && talk.cue.line == talkprogressindexnow)
        hud_.start(engine::find("Stage Camera")->behaviour<CameraControl>()->Shake(0.6f, 0.05f));
    if (talkprogressindexnow < std::ssize(talk.group.lines))
        showNextLine();
    else
        endGroup();
}

void TalkPlayer::showNextLine() {
    const Queued& talk = talks_.front();
    const int index = talkprogressindexnow++;
    HideOrShowTalkComAndMask(false);
    for (const auto& speaker : talk.group.speakers) {
        // firstLine counts from 0. A line at which no speaker starts keeps the portrait and name
        // already shown.
        if (speaker.firstLine != index) continue;
        hud_._view["n5/n5"].setUrl("ui://Main/" + speaker.portrait);
        hud_._view["n6/n1"].setText(speaker.name);
    }
    // There may be fewer voices than lines. An empty name stops the last clip, while a line past
    // the end of the list leaves the sound alone.
    if (index < std::ssize(talk.voices)) {
        if (talk.voices[index].empty())
            sound().stopdubbingeffect();
        else
            sound().playdubbing(talk.voices[index]);
    }
    // The pause keeps the tap that finished a line from also dismissing it.
    typewriter_.type(hud_._view["n6/n2"], talk.group.lines[index],
                     [this] { hud_.after(0.25, [this] { talkplayfinish = true; }); });
}

void TalkPlayer::endGroup() {
    // Copied, because pop_front destroys the group that holds it.
    const std::string finishEvent = talks_.front().group.finishEvent;
    talks_.pop_front();
    talkprogressindexnow = 0;
    HideOrShowTalkComAndMask(true);
    sound().stopdubbingeffect();
    if (!talks_.empty()) showNextLine();
    if (!finishEvent.empty()) MessageManager::NoticeSceneControl(finishEvent);
    // The queue is looked at again after the finish event, since a talk queued while that event is
    // handled means it is not quiet yet.
    if (talks_.empty() && onQuiet) onQuiet();
}

void TalkPlayer::HideOrShowTalkComAndMask(bool hideornot) {
    for (const char* part : {"n8", "n6", "n5"}) hud_._view[part].setVisible(!hideornot);
    // The tool bar takes touches only while the talk box is hidden.
    hud_._view["n4"].setTouchable(hideornot);
}
