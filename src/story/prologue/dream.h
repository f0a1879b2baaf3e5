/*
 * A find and talk for the recurring dream, which ends with Lin reading a village's name off a
 * parcel.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::dream {

inline const Tool pliers{tool::Pliers, "手钳子", 1, "家家都有的工具，不少东西都能拧开。",
                         "用它拧开柜子上的铁丝。"};

// The pleading voice is unnamed here; Lin recognises it as Ma's in living_room.h.
inline const Talk voiceInTheDark{
    {cast::strangeVoice, "别来找我，求求你，别来找我……", "pelq1"},
    {cast::lin, "谁？谁在那儿？"},
    {cast::strangeVoice, "不是我害死你的，真的不是我！", "pelq2"},
    {cast::narrator, "滋……滋滋……"},
    {cast::lin, "喂？……没声了。"},
    {cast::lin, "又是这间屋子。连着七个晚上，我都梦到这里。"},
    {cast::lin, "师父说过，梦里知道自己在做梦，那就不是梦，是有人在叫你。"},
    {cast::lin, "看来得下山一趟了。先找找，这到底是什么地方。"},
};

// Sets the task that pliers solves: the wire comes off first, then the parcel's address can be
// read.
inline const Talk wiredCupboard{
    {cast::lin, "柜子里好像有个包裹，上面还贴着地址。"},
    {cast::lin, "柜门让铁丝拧死了，得找件工具才行。"},
};

inline const Talk parcelLabel{{cast::lin, "远……朝……村。", "hro1"}};

}  // namespace story::dream
