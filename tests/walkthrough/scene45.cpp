/*
 * Lists the steps that play one scene, with the two longest puzzles written as functions ahead of
 * the table. Each step starts from an object of the scene and then works under "top", so it makes
 * its own way in.
 */
#include "support/walkthrough.h"

namespace {

// The order of the swipes matters. Settling after each drag keeps the two equal ones, {-120, 0}
// twice running, apart as gestures.
void swipeTheEye(Game& game) {
    game.press({"Scene45/zhu-01", "top/n1"});
    for (const Vec2 by : {Vec2{0, 120}, Vec2{-120, 0}, Vec2{-120, 0}, Vec2{120, 0}}) {
        game.drag("top/n1", by);
        game.settle();
    }
}

/// Plays from memory: it knows a card's face only once it has turned that card up.
void matchTheCards(Game& game) {
    game.press({"Scene45/zhu-04", "top/n1"});
    // From a picture to the first card that showed it. Entries are never erased, so this relies on
    // each picture lying on just two cards.
    std::map<std::string, std::string> seenAt;
    std::string faceUp;
    for (int n = 1; n <= 40; ++n) {
        const std::string card = "top/n" + std::to_string(n);
        const ui::Object picture = game.find(card + "/n3");
        game.press(card);
        // The url is read only here, after the press has turned the card.
        const auto [seen, isNew] = seenAt.emplace(picture.url(), card);
        if (isNew) {
            // With nothing face up, this card opens a turn. Otherwise it was the second card of a
            // failed pair, and the next press starts a new turn.
            faceUp = faceUp.empty() ? card : "";
            continue;
        }
        if (faceUp.empty()) {
            game.press(seen->second);
        } else if (faceUp != seen->second) {
            // Say n1 showed A, n3 is face up with C, and n4 now shows A. That turn is lost, so n4
            // is pressed again and then n1. Had n1 itself been face up, the first press of n4
            // would have made the pair.
            game.press(card);
            game.press(seen->second);
        }
        faceUp.clear();
    }
}

const walkthrough::Scene coffinHall{
    "Scene45",
    {{"Scene42", "n73"}, {"Scene51", "guancai", "n1"}},
    {
        {86.1, Key::Scene45ColumnnuFirstClickCondition, 1, [](Game& game) { game.press("Scene45/zhu-02"); }},
        {86.2, Key::Scene45ColumnaiFirstClickCondition, 1, [](Game& game) { game.press("Scene45/zhu-04"); }},
        {86.3, Key::Scene45ColumnleFirstClickCondition, 1, [](Game& game) { game.press("Scene45/zhu-03"); }},
        {87, Key::Scene45ColumnxiCondition, 1, swipeTheEye},
        {88, Key::Scene45ColumnnuCondition, 1,
         [](Game& game) {
             game.press({"Scene45/zhu-02", "top/n1"});
             game.turnDials({{"n2", 3}, {"n3", 5}, {"n4", 1}, {"n5", 6}});
         }},
        {89, Key::Scene45ColumnleCondition, 1,
         [](Game& game) {
             game.press({"Scene45/zhu-03", "top/n1"});
             game.press({"top/n1", "top/n4", "top/n5", "top/n7", "top/n10", "top/n11", "top/n16"});
         }},
        {90.5, Key::Scene45CardGameLostCondition, 1,
         [](Game& game) {
             game.press({"Scene45/zhu-04", "top/n1"});
             game.use(tool::SmallBlock, "top");
         }},
        {91, Key::Scene45ColumnaiCondition, 1, matchTheCards,
         [](Game& game) {
             // n45 lies outside the cards, which are n1 to n40.
             game.press({"Scene45/zhu-04", "top/n1", "top/n45"});
         }},
        {91.5, Key::Scene45CoffinGetClueCondition, 1, [](Game& game) { game.open("Scene45/guancai"); }},
        {98.5, Key::Scene45CoffinWaterCondition, 1,
         [](Game& game) {
             game.open("Scene45/guancai");
             game.use(tool::RootlessWater, "top/n1");
         }},
        {99, Key::Scene45CoffinPowderCondition, 1,
         [](Game& game) {
             game.open("Scene45/guancai");
             game.use(tool::GroundPowder, "top/n1");
         }},
    }};

}  // namespace
