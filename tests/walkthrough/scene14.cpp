/*
 * Plays the living room as steps that pair an order and a save key with a function pressing,
 * opening or using tools on nodes. The orders run from 16.5 to 25, and the gap between 20 and 23
 * is filled by steps of scene15. A path such as top/n3 relies on the press before it, so the calls
 * inside a function can't be swapped.
 */
#include "support/walkthrough.h"

namespace {

using walkthrough::use;

// Nothing can name this object outside the file and nothing here names it again, so it takes
// effect through its construction alone. C++ fixes no construction order between files; the order
// numbers carry the sequence.
const walkthrough::Scene livingRoom{
    "Scene14",
    {{"Scene15", "n14"}},
    {
        {16.5, Key::Scene14TalkFinishCondition, 1, [](Game& game) { game.readTalk(); }},
        {17, Key::Scene14ClothesHangerKinfeCondition, 2,
         [](Game& game) {
             game.press("Scene14/n8");
             // On page 0 the presses are n3 and then n2; on another page n3 is skipped and n2
             // follows at once.
             if (game.find("top").page() == 0) game.press("top/n3");
             game.press("top/n2");
         }},
        {18, Key::Scene14PictureCondition, 1, use(tool::Knife, "Scene14/n9")},
        {18.5, Key::Scene14CupboardCondition, 1,
         [](Game& game) {
             game.press({"Scene14/n11", "top/n3"});
             game.press("top/n4", 7);
             game.press("top/n6", 5);
         },
         [](Game& game) {
             game.press({"Scene14/n11", "top/n3", "top/n10"});
         }},
        {19, Key::Scene14CupboardAlcoholCondition, 2,
         [](Game& game) {
             game.press({"Scene14/n11", "top/n2"});
         }},
        {20, Key::Scene14TvGameSuccessCondition, 1,
         [](Game& game) {
             game.press({"Scene14/n4", "top/n9"});
             // Runs for 2, 3, 4 and 5, so top/n11 is opened four times.
             for (int channel = 2; channel <= 5; ++channel) game.open("top/n11");
         }},
        {23, Key::Scene14CookingBenchCondition, 1, use(tool::Lighter, "Scene14/n12")},
        {23.5, Key::Scene14CookingBenchIceCondition, 1, use(tool::Ice, "Scene14/n7")},
        {24, Key::Scene14CookingBenchPenHeadCondition, 2,
         [](Game& game) {
             game.press({"Scene14/n7", "top/n5"});
         }},
        {25, Key::Scene14TvTableGlueCondition, 1,
         [](Game& game) {
             game.press("Scene14/n5");
             game.turnDials({{"n1", 4}, {"n3", 1}, {"n4", 3}, {"n5", 2}});
         }},
    }};

}  // namespace
