/*
 * Lists the steps that play one scene of the walkthrough, each pairing a number and a Key with a
 * lambda that acts on the Game. The numbers rise down the list. Each lambda begins at an object of
 * the scene itself and reaches under "top" only afterwards, so it does not count on a view that an
 * earlier step left open.
 */
#include "support/walkthrough.h"

namespace {

const walkthrough::Scene wakingCave{
    "Scene44",
    {{"Scene42", "n10"}, {"Scene43", "n2"}},
    {
        {85.5, Key::Scene44SkeletonFirstClickCondition, 1, [](Game& game) { game.open("Scene44/n9"); }},
        {89.8, Key::Scene44BoxCondition, 1,
         [](Game& game) {
             game.press({"Scene44/n4", "top/n1/n14", "top/n1/n15", "top/n1/n17", "top/n1/n18", "top/n1/n19",
                         "top/n1/n21"});
         }},
        {89.9, Key::Scene44BoxGloveCondition, 2,
         [](Game& game) {
             game.press({"Scene44/n4", "top/n1/n3"});
         }},
        {90, Key::Scene44BoxLittleBoardCondition, 2,
         [](Game& game) {
             // The same box as in the step before, but another child of it: n4 here, n3 there.
             game.press({"Scene44/n4", "top/n1/n4"});
         }},
        // Ahead of its hint: with the petal gone, one tap on the flower is the way back into the dream.
        {92.5, Key::Scene44FlowerPartCondition, 2,
         [](Game& game) {
             game.open("Scene44/n2");
             game.use(tool::SilkGloves, "top/n1");
         }},
        {94, Key::Scene44SkeletonShortPointerCondition, 2,
         [](Game& game) {
             game.open("Scene44/n9");
             game.press("top/n1");
         }},
        {95, Key::Scene44GrassPartCondition, 2,
         [](Game& game) {
             game.open("Scene44/n3");
             game.use(tool::SilkGloves, "top/n2");
         }},
    }};

}  // namespace
