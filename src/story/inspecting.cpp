/*
 * Picks Lin's closing remark from the tool's id alone and builds a new Talk for each call.
 */
#include "story/inspecting.h"

namespace story {

Talk closingLines(int toolId) {
    using cast::lin;
    switch (toolId) {
        case tool::Talisman:
            return {{lin, "还是这么拓下来省事，又快又准。"}};
        case tool::WoodenTag:
            return {{lin, "许念秋……", "hro14"}, {lin, "这块木牌，正好当五行里的“木”。"}};
        case tool::AshUrn:
            return {{lin, "这应该就是那女鬼的骨灰了。"}};
        case tool::WritingBrush:
            return {{lin, "这笔上的墨居然不沾手。找个地方写两笔试试。"}};
        case tool::EmptyPacket:
            return {{lin, "红包总不能是空的。"}, {lin, "多少得往里塞点礼金。"}};
        case tool::BlankNote:
            return {{lin, "纸条上有股奶味，难道有人蘸着奶写过字？"}, {lin, "奶写的字，用火一烤就显出来了。"}};
        // Stacked labels share one return, so all three ingredients of the cure get the same
        // words.
        case tool::RootlessWater:
        case tool::SoulPetal:
        case tool::OneLeaf:
            return {{lin, "材料齐了，这就去配护魂液。"}};
        // A new tool needs a case only if Lin is to remark on it; otherwise it lands here and gets
        // an empty Talk.
        default:
            return {};
    }
}

}  // namespace story
