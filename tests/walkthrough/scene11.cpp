/*
 * Registers Scene11 with its way to Scene12 and two steps, orders 3 and 11. Steps from other
 * scenes fall between them, so a full run comes back here.
 */
#include "support/walkthrough.h"

namespace {

using walkthrough::use;

const walkthrough::Scene lane{"Scene11",
                              {{"Scene12", "n21"}},
                              {
                                  {3, Key::Scene11HammerHandleCondition, 2,
                                   [](Game& game) {
                                       game.press({"Scene11/n67", "top/n2"});
                                   }},
                                  {11, Key::Scene11WoodCondition, 1, use(tool::Saw, "Scene11/n5", "top/n1")},
                              }};

}  // namespace
