/*
 * Finds and talk in the captive girl's cell. Lin recognises her as the ghost in red, who neither
 * sees nor hears him, and she vanishes once her lock is open.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::cell {

using namespace cast;

inline const Tool scissors{tool::Scissors, "剪刀", 1, "一把老式剪刀，旧是旧，刃口还很利。",
                           "用它剪开枕头上的缝线。"};
// The smell of milk is the clue: closingLines explains that heat brings out such writing.
inline const Tool blankNote{tool::BlankNote, "空白纸条", 1, "一个字也没有，却藏得这么深。闻着有股奶味。",
                            "拿到外面的火把上烤一烤。"};
inline const Tool smallKey{tool::SmallKey, "小巧钥匙", 1, "只有指节长的小钥匙，系着一截红头绳。",
                           "用它打开桌上的日记。"};

inline const Talk sheDoesNotHear{
    {lin, "姑娘，你还好吗？别怕，我是来救你的。"},
    {lin, "姑娘？……姑娘？"},
    {lin, "不应声，眼珠也不动。她好像根本看不见我。"},
    {lin, "等等，这张脸……她就是那个红衣厉鬼！"},
};

inline const Talk sheIsGone{
    {lin, "好了，锁开了。姑娘，快跟我……"},
    {lin, "人呢？刚才还在这儿，怎么看不见了？"},
};

}  // namespace story::cell
