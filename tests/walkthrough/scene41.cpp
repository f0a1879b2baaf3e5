/*
 * Plays the cave mouth in three stretches: the diary at 78, the ceiling box at 79.5 and 80, and
 * the wall box, ceiling box and grinder from 91.7 to 98. Steps of scene42 and scene43 fill the
 * space between. The ceiling box's key is used twice, with 1 at 79.5 and 2 at 96.5, so those two
 * steps stay in that order however far apart they are.
 */
#include "support/walkthrough.h"

namespace {

const walkthrough::Scene caveMouth{"Scene41",
                                   {{"Scene42", "n16"}, {"Scene24", "n17"}},
                                   {
                                       {78, Key::Scene41DiaryFirstPageFinish, 1,
                                        [](Game& game) {
                                            game.open("Scene41/n0");
                                            game.press("top/n2");
                                            // The count makes four presses of the same node, after
                                            // n2 has been pressed once.
                                            game.press("top/n17", 4);
                                        }},
                                       {79.5, Key::Scene41CeilBoxCondition, 1,
                                        [](Game& game) {
                                            game.press("Scene41/n8");
                                            // This step goes through the scene's n8, and the name
                                            // n8 comes again inside the view; they are two
                                            // different nodes. The later steps with the ceiling
                                            // box's keys go through n1.
                                            game.use(tool::CarvedArm, "top/n8");
                                        }},
                                       {80, Key::Scene41CeilBoxHammerCondition, 2,
                                        [](Game& game) {
                                            game.press({"Scene41/n1", "top/n3"});
                                        }},
                                       {91.7, Key::Scene41WallBoxBtnFirstClickCondition, 1,
                                        [](Game& game) {
                                            // Presses n40 once for a key of its own, before the
                                            // step at 91.8 turns the dials.
                                            game.press({"Scene41/n10", "top/n40"});
                                        }},
                                       {91.8, Key::Scene41WallBoxCondition, 1,
                                        [](Game& game) {
                                            game.press("Scene41/n10");
                                            // The first dial is the n40 that 91.7 has already
                                            // pressed, so these two steps share a node and can't
                                            // be changed apart from each other.
                                            game.turnDials({{"n40", 4}, {"n41", 3}, {"n42", 1}});
                                        }},
                                       {91.9, Key::Scene41WallBoxLongPointerCondition, 2,
                                        [](Game& game) {
                                            // Comes before 96 in scene43, where the long hand is
                                            // used on the clock.
                                            game.press({"Scene41/n10", "top/n3"});
                                        }},
                                       {92, Key::Scene41WallBoxCoinCondition, 2,
                                        [](Game& game) {
                                            game.press({"Scene41/n10", "top/n4"});
                                        }},
                                       {96.5, Key::Scene41CeilBoxCondition, 2,
                                        [](Game& game) {
                                            game.press({"Scene41/n1", "top/n5"});
                                            // The dials are in the view behind top/n5, while step
                                            // 97 presses top/n4 beside it.
                                            game.turnDials({{"n11", 4}, {"n14", 5}, {"n15", 1}});
                                        }},
                                       {97, Key::Scene41CeilBoxPotionCondition, 2,
                                        [](Game& game) {
                                            game.press({"Scene41/n1", "top/n4"});
                                        }},
                                       {97.5, Key::Scene41GrinderFlowerCondition, 1,
                                        [](Game& game) {
                                            game.press("Scene41/n9");
                                            // The grinder takes two things, the petal here and the
                                            // leaf at 98. Each has its own key with the number 1,
                                            // so neither step counts on the other's key.
                                            game.use(tool::SoulPetal, "top");
                                        }},
                                       {98, Key::Scene41GrinderGrassCondition, 1,
                                        [](Game& game) {
                                            game.press("Scene41/n9");
                                            game.use(tool::OneLeaf, "top");
                                        }},
                                   }};

}  // namespace
