/*
 * Plays the passage, whose five steps lie between 79 and 86 and are split up by steps of scene41
 * and scene43.
 */
#include "support/walkthrough.h"

namespace {

const walkthrough::Scene passage{
    "Scene42",
    {{"Scene41", "n23"}, {"Scene43", "n5"}, {"Scene44", "n2"}, {"Scene45", "n26"}},
    {
        {79, Key::Scene42ArmComDreamCondition, 1,
         [](Game& game) {
             game.press({"Scene42/n5", "top/n4"});
         }},
        {81, Key::Scene42ArmComDreamCondition, 2,
         [](Game& game) {
             game.press("Scene42/n5");
             // The same key had the number 1 at 79 and gets 2 here. Scene41's step with the
             // hammer's key, at 80, lies between the two.
             game.use(tool::Sledgehammer, "top");
         }},
        {85.7, Key::Scene42HoleGetClueCondition, 1, [](Game& game) { game.press("Scene42/n8"); }},
        {85.8, Key::Scene42ArmComRealityGetClueCondition, 1, [](Game& game) { game.press("Scene42/n19"); }},
        {86, Key::Scene42WallRealityCondition, 1,
         [](Game& game) {
             game.open("Scene42/n10");
             // The sledgehammer serves a second time, five orders after 81.
             game.use(tool::Sledgehammer, "top");
         }},
    }};

}  // namespace
