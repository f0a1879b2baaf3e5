/*
 * Packs a talk into one TalkGroup and sends it to the listeners of the play event, after a
 * separate list of its voices if a line has one.
 */
#include "story/talk.h"

#include "shell/events.h"

void say(const Talk& talk, std::string_view finishEvent) {
    TalkGroup group{.finishEvent = std::string(finishEvent)};
    std::vector<std::string> voices;
    for (int i = 0; i < std::ssize(talk); ++i) {
        const auto& [speaker, text, voice] = talk[i];
        if (i == 0 || speaker != talk[i - 1].speaker)
            group.speakers.push_back({i, std::string(speaker.portrait), std::string(speaker.name)});
        group.lines.push_back(text);
        voices.push_back(voice);
    }
    // The list keeps empty voices, so its indexes match the lines; it is not sent when all are
    // empty.
    if (voices != std::vector<std::string>(voices.size()))
        EventUtil::SendMessage(Event::GameTalkDubbingName, voices);
    EventUtil::SendMessage(Event::GameTalkTipsPlay, group);
}
