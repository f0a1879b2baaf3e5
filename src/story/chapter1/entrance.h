/*
 * Lin's remarks on reaching the village, and his one line at a cistern too dark to see into.
 */
#pragma once

#include "story/talk.h"

namespace story::entrance {

inline const Talk arrival{
    {cast::lin, "远朝村，总算到了。好说歹说，大妈才肯指路。", "hro2"},
    {cast::lin, "怪了，连声狗叫都没有，阴气倒是重得吓人。", "hro3"},
    {cast::lin, "来都来了，进去看看吧。", "hro4"},
};

inline const Talk darkCistern{{cast::lin, "一口水窖。里头太黑，连水面都看不见。"}};

}  // namespace story::entrance
