/*
 * Talk for Lin's journey to the village, first his own story on the bus, then the directions he
 * coaxes from a woman at the last stop.
 */
#pragma once

#include "story/talk.h"

namespace story::journey {

inline const Talk onTheBus{
    {cast::linUnseen, "我叫林守一，是个道士。"},
    {cast::linUnseen, "师父在山门口捡到我，一手把我带大。去年他走了，留给我一座漏雨的道观。"},
    {cast::linUnseen, "本以为这辈子就是扫扫地、看看香，直到我开始做那个梦。"},
    {cast::linUnseen, "梦里总有人在求救。听不清是谁，可每次醒来，心里都堵得慌。"},
    {cast::linUnseen, "我照着梦里的地址出了门，一连倒了三趟车。"},
};

// She gives way only in the last line, which the opening of entrance.h recalls. The archway she
// names as a landmark is where the finale takes place.
inline const Talk atTheLastStop{
    {cast::lin, "山口镇，终点站。再往里就不通车了。"},
    {cast::lin, "远朝村应该就在这附近，找个人问问。"},
    {cast::auntie, "小伙子，住店不？有热水，一晚上才三十。", "woman1"},
    {cast::lin, "不了大妈。跟您打听一下，远朝村怎么走？"},
    {cast::auntie, "哪里？你去那个地方干什么！", "woman2"},
    {cast::lin, "怎么，去不得？"},
    {cast::auntie, "那村子不干净，进去的人，没一个出来的。", "woman3"},
    {cast::lin, "巧了，我就是干这个的。"},
    {cast::auntie, "听大妈一句劝，趁天没黑，快回去吧。", "woman4"},
    {cast::lin, "我有个朋友在那儿，非找到不可。您就给我指条路吧。"},
    {cast::auntie, "唉……顺着河往上走，看见牌坊就是。夜里有人喊你，可千万别回头。"},
};

}  // namespace story::journey
