/*
 * Plays the hall from order 41 to 48: the tangram on n4, then the table on n13, then the censer on
 * n18. The tangram takes the missing piece at 44.3 before layTangram() places the others at 44.6,
 * and 45 reaches into the same view afterwards. The censer's two steps share a key, with the
 * incense as 1 and the lighter as 2.
 */
#include "support/walkthrough.h"

namespace {

// Lays six pieces by turning each one and then dragging it to a fixed place; n6 is not among them.
void layTangram(Game& game) {
    struct Move {
        std::string piece;
        int turns;
        Vec2 to;
    };
    game.press({"Scene24/n4", "top/n3", "top/n13"});
    // Naming Move on the first entry gives the list its type, so the others can be bare braces.
    for (const auto& [piece, turns, to] : {Move{"top/n3", 0, {498, 632}},
                                           {"top/n1", 3, {370, 504}},
                                           {"top/n2", 2, {369, 356}},
                                           {"top/n4", 1, {283, 592}},
                                           {"top/n5", 2, {327, 422}},
                                           {"top/n7", 3, {240, 673}}}) {
        game.press(piece);
        // The button n14 is the same for every piece, so the press on the piece has to come right
        // before it. A count of 0, as for n3, leaves the piece unturned.
        game.press("top/n14", turns);
        // Turns the target into an offset from where the piece stands now: from {400, 600} to
        // {498, 632} the drag would be {98, 32}. The position is read after the turning, at the
        // last moment.
        game.drag(piece, to - game.find(piece).position());
    }
    game.settle();
}

const walkthrough::Scene hall{
    "Scene24",
    {{"Scene22", "n22"}, {"Scene41", "n33"}},
    {
        {41, Key::Scene24MemorialtabletCircleStone, 2,
         [](Game& game) {
             game.press({"Scene24/n2", "top/n13"});
         }},
        {44.3, Key::Scene24GameBoardCondition, 1,
         [](Game& game) {
             game.press("Scene24/n4");
             game.use(tool::TangramPiece, "top/n22");
         }},
        {44.6, Key::Scene24GameSuccessCondition, 1, layTangram,
         [](Game& game) {
             game.press({"Scene24/n4", "top/n19"});
         }},
        {45, Key::Scene24GameIncenseCondition, 2,
         [](Game& game) {
             game.press({"Scene24/n4", "top/n21"});
         }},
        {45.2, Key::Scene24LanternFirstClickCondition, 1, [](Game& game) { game.press("Scene24/n1"); }},
        {45.4, Key::Scene24TableCondition, 1,
         [](Game& game) {
             game.press({"Scene24/n13", "top/n5"});
         }},
        {45.6, Key::Scene24TableBoxCondition, 1,
         [](Game& game) {
             game.press({"Scene24/n13", "top/n1"});
             // The five numbers are 1 to 5, each used once.
             game.turnDials({{"n10", 2}, {"n11", 1}, {"n12", 5}, {"n13", 4}, {"n14", 3}});
         }},
        {46, Key::Scene24TableBoxBraceletCondition, 2,
         [](Game& game) {
             // Reaches n3 inside the same top/n1 whose dials were turned at 45.6.
             game.press({"Scene24/n13", "top/n1/n3"});
         }},
        {47, Key::Scene24TableTapeCondition, 2,
         [](Game& game) {
             game.press({"Scene24/n13", "top/n6"});
         }},
        {47.5, Key::Scene24CenserCondition, 1,
         [](Game& game) {
             game.press("Scene24/n18");
             game.use(tool::Incense, "top");
         }},
        {48, Key::Scene24CenserCondition, 2,
         [](Game& game) {
             game.press("Scene24/n18");
             game.use(tool::Lighter, "top");
         }},
    }};

}  // namespace
