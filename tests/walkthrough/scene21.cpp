/*
 * Plays the threshing ground in two stretches, 32.8 to 33 and 51.1 to 53, with the work of other
 * scenes between them. Two helpers build the steps that differ only in tool, key and place: six
 * offerings at one node, then three repairs under another. The lighter at 52 shares its key with
 * the incense at 51.6 and carries the number 2, so it has to stay behind it.
 */
#include "support/walkthrough.h"

namespace {

// Builds a step with the number 1 that uses the tool on top/n12. The lambda copies the tool
// because it runs after this function has returned.
walkthrough::Step offer(double order, int tool, SaveKey key) {
    return {order, key, 1, [tool](Game& game) {
                game.open("Scene21/n9");
                game.use(tool, "top/n12");
            }};
}

// Works like offer() under n3, with the target passed in as well. The lambda keeps the pointer and
// not the text, so part must point to characters that outlive the step, as string literals do.
walkthrough::Step repair(double order, int tool, SaveKey key, const char* part) {
    return {order, key, 1, [tool, part](Game& game) {
                game.open("Scene21/n3");
                game.use(tool, part);
            }};
}

const walkthrough::Scene threshingGround{
    "Scene21",
    {{"Scene22", "n11"}, {"Scene12", "n10"}},
    {
        {32.8, Key::Scene21TaoistFirstClickTalkCondition, 1, [](Game& game) { game.open("Scene21/n14"); }},
        {33, Key::Scene21BagBookLastPageGetClueCondition, 1,
         [](Game& game) {
             game.press({"Scene21/n8", "top/n1"});
             // Counts from 1 to 5, which makes five openings of top/n18.
             for (int page = 1; page <= 5; ++page) game.open("top/n18");
         }},
        offer(51.1, tool::Bracelet, Key::Scene21BraceletCondition),
        offer(51.2, tool::WoodenTag, Key::Scene21BoardCondition),
        offer(51.3, tool::BarrelOfWater, Key::Scene21WaterCondition),
        offer(51.4, tool::GraveSoil, Key::Scene21SoilCondition),
        offer(51.5, tool::AshUrn, Key::Scene21BoneAshCondition),
        offer(51.6, tool::Incense, Key::Scene21IncenseCondition),
        {52, Key::Scene21IncenseCondition, 2,
         [](Game& game) {
             game.open("Scene21/n9");
             game.use(tool::Lighter, "top/n4");
         }},
        repair(52.1, tool::Crank, Key::Scene21DieselengineHandleCondition, "top/n21"),
        repair(52.2, tool::Diesel, Key::Scene21DieselengineOilCondition, "top/n21"),
        repair(52.3, tool::Tape, Key::Scene21DieselengineWireCondition, "top/n22"),
        // From the engine's start on there are only talks and the video, as far as chapter 3.
        {53, Key::Scene21DieselenginePowerCondition, 1,
         [](Game& game) {
             game.open("Scene21/n3");
             // Taps for as long as touch is on, looking again before each tap. The cap of 60 ends
             // the loop even if touch never goes off; with a wait of 0.1 after each tap that is at
             // most 6 in waits.
             for (int taps = 0; taps < 60 && game.touchOn(); ++taps) {
                 game.tap("top/n11/n22");
                 game.wait(0.1);
             }
         }},
    }};

}  // namespace
