/*
 * Plays the yard before the hall door, where the steps gather around two nodes, n5 for the cart
 * and n8 for the stone and the iron box. The cart's steps run from 34 to 39, the door is opened at
 * 40, and the box follows from 42.5 to 44. Steps of scene23, scene24 and scene25 fall in between,
 * so a change of order here can move a step past one that stands in another file.
 */
#include "support/walkthrough.h"

namespace {

const walkthrough::Scene hallDoor{"Scene22",
                                  {{"Scene21", "n14"}, {"Scene23", "n13"}, {"Scene24", "n12"}},
                                  {
                                      {34, Key::Scene22CartOilCondition, 2,
                                       [](Game& game) {
                                           game.press({"Scene22/n5", "top/n18"});
                                       }},
                                      {38, Key::Scene22CartCondition, 1,
                                       [](Game& game) {
                                           game.press("Scene22/n5");
                                           // Order 38 comes just after 37 in scene23, the step
                                           // with the wheel's key.
                                           game.use(tool::Wheel, "top/n12");
                                       }},
                                      {38.5, Key::Scene22CartValleyBirdCondition, 1,
                                       [](Game& game) {
                                           game.press("Scene22/n5");
                                           game.use(tool::Knife, "top/n13");
                                       }},
                                      {39, Key::Scene22CartKeyCondition, 2,
                                       [](Game& game) {
                                           // Reaches n9 through bird01 inside the open view, after
                                           // the knife has been used at 38.5.
                                           game.press({"Scene22/n5", "top/bird01/n9"});
                                       }},
                                      {40, Key::Scene22HallDoorCondition, 1,
                                       [](Game& game) {
                                           game.press("Scene22/n1");
                                           game.use(tool::OldKey, "top/n1");
                                       }},
                                      {42.5, Key::Scene22StoneCondition, 1,
                                       [](Game& game) {
                                           game.press("Scene22/n8");
                                           // The crowbar goes to top/stone, while the later steps
                                           // on n8 press top/n2 instead; that is why 42.5 stands
                                           // before 43.
                                           game.use(tool::Crowbar, "top/stone");
                                       }},
                                      {43, Key::Scene22IronBoxCondition, 1,
                                       [](Game& game) {
                                           game.press({"Scene22/n8", "top/n2"});
                                           // The second top is read after the press on top/n2, so
                                           // n7 is looked up in the view that is in front by then.
                                           game.use(tool::BoxButton, "top/n7");
                                       }},
                                      {43.5, Key::Scene22IronBoxCondition, 2,
                                       [](Game& game) {
                                           // Presses the same n7 that took the button at 43, and
                                           // only then turns the dials. Both steps share one key,
                                           // with the number 1 for the button and 2 for the dials.
                                           game.press({"Scene22/n8", "top/n2", "top/n7"});
                                           game.turnDials({{"n2", 2}, {"n3", 4}, {"n4", 1}, {"n6", 1}});
                                       }},
                                      {44, Key::Scene22IronBoxBoardCondition, 2,
                                       [](Game& game) {
                                           game.press({"Scene22/n8", "top/n2", "top/n8"});
                                       }},
                                  }};

}  // namespace
