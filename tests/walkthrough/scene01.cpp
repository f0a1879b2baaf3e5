#include "support/walkthrough.h"

namespace {

const walkthrough::Scene dreamRoom{
    "Scene01",
    {},
    {
        {0, Key::GuideTipsClickCondition, 1,
         [](Game& game) {
             game.open("Scene01/n17");
             game.press({"MainUI/n3/n5", "TipsView/n8", "TipsView/n2"});
         }},
        {1, Key::Scene01BoxPliersCondition, 2,
         [](Game& game) {
             game.press({"Scene01/n11", "top", "top/n3"});
         }},
        {2, Key::Scene01CupBoardCondition, 1,
         [](Game& game) {
             game.press("Scene01/n17");
             game.use(tool::Pliers, "top");
         }},
        // From the label on there are only talks, as far as the first chapter's card.
        {2.5, Key::Scene10FirstClickEnterNextScene, 1,
         [](Game& game) {
             game.press({"Scene01/n17", "top/n8"});
         }},
    }};

}  // namespace
