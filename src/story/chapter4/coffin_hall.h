/*
 * Talk in the hall of four statues, from the empty platform to the cure of the woman in the
 * coffin, who then shows Lin the way out.
 */
#pragma once

#include "story/talk.h"

namespace story::coffinHall {

using namespace cast;

inline const Talk emptyHall{
    {lin, "照日记里说的，养魂棺就该在这儿。"},
    {lin, "可台上是空的，只有四尊石像，还各看各的。"},
};

// One statue is solved here and three remain, so the count holds for the first of the four alone.
inline const Talk firstLight{
    {lin, "亮了！光都流到石台上去了，这就是机关。"},
    {lin, "喜怒哀乐……看来剩下三尊也得一一解开。"},
};

inline const Talk coffinRisen{
    {lin, "原来藏在地底下。这就是养魂棺。"},
    {lin, "棺盖上好像卡着什么东西。"},
};

inline const Talk herTablet{
    {lin, "是块牌位……许念秋。"},
    {lin, "她果然躲在里面养伤。"},
    {lin, "可那是天雷劈的，光靠这口棺材，只能吊住她不散。"},
    {lin, "祸是我闯的。得配出护魂液来救她。"},
};

inline const Talk cured{
    {xu, "……多谢你，小道长。很久没有人肯救我了。"},
    {lin, "别谢我。是我听信了那老道，才把你伤成这样。对不起。"},
    {xu, "……"},
    {lin, "你知道怎么出去吗？得赶在那两个人逃走之前抓住他们。"},
};

inline const Talk theWayOut{
    {lin, "你是说……出路在棺材里？好吧，躺就躺。"},
};

}  // namespace story::coffinHall
