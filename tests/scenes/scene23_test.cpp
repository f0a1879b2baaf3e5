/*
 * Plays scene 23, with its graves, the old man and the table with the colour box, and checks that
 * things are given once and in order. Two helpers supply the saved states most puzzle tests start
 * from, one at the graves and one at the open table. What the old man's meeting says depends on a
 * key from scene 21, so its lines are compared with the story text itself. Paths that begin with
 * "top" refer to the close-up open at that moment, so a check has to follow the press that opens
 * it.
 */
#include "story/chapter2/graveyard.h"
#include "support/walkthrough.h"

namespace {

// The opening talk is marked as done, so a test can go straight to the graves with the tools it
// passes in.
Progress atTheGraves(std::vector<HeldTool> tools) {
    return {"Scene23", {{Key::Scene23FirstEnterTalkCondition, 1}}, std::move(tools), 37};
}

Progress atTheOpenTable() {
    return {"Scene23", {{Key::Scene23TableFirstClickCondition, 1}, {Key::Scene23TableCondition, 1}}, {}, 42};
}

// Piece nk is stored at index k - 1, and callers have to subtract 1 when they look up a piece or a
// slot.
std::vector<Vec2> piecePositions(Game& game) {
    std::vector<Vec2> positions;
    for (int k = 1; k <= 18; ++k) positions.push_back(game.find("top/n" + std::to_string(k)).position());
    return positions;
}

TEST_F(Play, Scene23GivesUpEverythingOnce) {
    Game& game = resume({"Scene23", {}, {tool::Hammer, tool::Pole, tool::StoneDisc, tool::Shovel}, 35});
    walkthrough::playScene(game);
    EXPECT_THAT(game.tools(), ElementsAre(tool::Crowbar, tool::Wheel, tool::BoxButton, tool::TangramPiece,
                                          tool::GraveSoil, tool::AshUrn));
    for (const int hint : {35, 36, 37, 42, 51}) EXPECT_TRUE(game.hintIsDone(hint)) << hint;

    Game& again = restart();
    const auto expectGone = [&](std::initializer_list<const char*> things) {
        for (const char* thing : things) EXPECT_FALSE(again.reachable(thing)) << thing;
    };
    expectGone({"Scene23/n6", "Scene23/n1"});
    again.press("Scene23/n13");
    expectGone({"top/n1"});
    again.back();
    again.press("Scene23/n3");
    expectGone({"top/n16", "top/n9/n13", "top/n9/n11", "top/n9/n12"});
    again.back();
    again.press("Scene23/n2");
    expectGone({"top/OG/n20", "top/n3"});
    again.press("top/n4");
    expectGone({"top/n7"});
}

TEST_F(Play, Scene23SeeksHerGraveForWhatTheBookHasToldSoFar) {
    using namespace story::graveyard;
    for (const bool read : {false, true}) {
        // The flag is saved as 0 or 1, so one loop covers both the unread and the read book.
        Game& game = resume({"Scene23", {{Key::Scene21BagBookLastPageGetClueCondition, read}}, {}, 35});
        // Empties the sounds gathered while resuming, so the later check hears only the meeting.
        game.takeSounds();
        game.press("Scene23/n2");
        const std::vector<std::string> meeting = game.readTalk();
        // Guards front() and meeting[1]. Only the first line is expected to change with the book;
        // the second is the same in both runs.
        ASSERT_EQ(meeting.size(), meetingTheOldMan.size());
        EXPECT_EQ(meeting.front(), (read ? meetingTheOldMan.front() : wonderingWhereSheLies).text);
        EXPECT_EQ(meeting[1], meetingTheOldMan[1].text);
        EXPECT_THAT(game.takeSounds(), Contains(HasSubstr(read ? "hro12" : "hro26")));

        game.press({"top/n1", "top"});
        EXPECT_THAT(game.readTalk(), ElementsAre((read ? tooManyGraves : whoSheWas).front().text)) << read;
    }
}

TEST_F(Play, Scene23KeepsEachThingBehindTheStepBeforeIt) {
    Game& game = resume({"Scene23", {}, {tool::StoneDisc, tool::Shovel}, 35});
    EXPECT_FALSE(game.reachable("Scene23/n13"));
    game.open("Scene23/n3");
    EXPECT_FALSE(game.reachable("top/n9/n13"));
    game.use(tool::StoneDisc, "top/n16");
    for (const char* lockedIn : {"top/n9/n11", "top/n9/n12"}) EXPECT_FALSE(game.reachable(lockedIn));
    game.back();

    game.press("Scene23/n2");
    EXPECT_EQ(game.readTalk().size(), 10u);
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("cemeterybgm")));
    EXPECT_FALSE(game.reachable("top/n3"));
    // The shovel is offered to the old man and to the grave too early. No second close-up may open
    // and the shovel must not be used up.
    game.use(tool::Shovel, "top/OG/n20");
    game.use(tool::Shovel, "top/n4");
    EXPECT_EQ(game.closeUps().size(), 1u);
    EXPECT_THAT(game.tools(), ElementsAre(tool::Shovel));
}

TEST_F(Play, Scene23OldManTakesTheChiselFirstButNotTwice) {
    // Two chisels are held so that the second use has something to offer. The key stays at 1, and
    // one chisel is left at the end.
    Game& game = resume(atTheGraves({{tool::Chisel, 2}, tool::Hammer}));
    game.press("Scene23/n2");
    game.use(tool::Chisel, "top/OG/n20");
    game.use(tool::Chisel, "top/OG/n20");
    EXPECT_EQ(game.state(Key::Scene23CemeteryOldManNeedItemCondition), 1);

    game.select(tool::Hammer);
    game.takeSounds();
    game.press("top/OG/n20");
    EXPECT_EQ(game.readTalk().size(), 4u);
    // Kept in a variable because taking the sounds empties the list, and three clips are looked
    // for in it.
    const auto heard = game.takeSounds();
    for (const char* clip : {"chiselstone", "shock", "glt1"}) EXPECT_THAT(heard, Contains(HasSubstr(clip)));
    EXPECT_THAT(game.tools(), ElementsAre(tool::Chisel));
    EXPECT_FALSE(game.reachable("top/OG/n20"));
    EXPECT_TRUE(game.reachable("top/n3"));
}

TEST_F(Play, Scene23QuittingBeforeTheCarvingStillLeavesTheWheel) {
    Game& game = resume(atTheGraves({tool::Hammer, tool::Chisel}));
    game.press("Scene23/n2");
    game.use(tool::Hammer, "top/OG/n20");
    game.select(tool::Chisel);
    // The game is restarted right after the second tool is handed over, without the talk being
    // read. The wheel must still be there to pick up.
    game.press("top/OG/n20");

    Game& again = restart();
    again.press({"Scene23/n2", "top/n3"});
    EXPECT_THAT(again.tools(), ElementsAre(tool::Wheel));
}

TEST_F(Play, Scene23ColourBoxTurnsClockwiseAndResets) {
    Game& game = resume(atTheOpenTable());
    game.press({"Scene23/n3", "top/n9/n13"});
    const auto start = piecePositions(game);
    auto turned = start;
    // Expected result of btn4: piece 3 moves to where 6 was, 6 to 15, 15 to 13 and 13 to 3. The
    // other fourteen pieces must stay put, as the whole list is compared.
    for (const auto& [piece, slot] : {std::pair{3, 6}, {6, 15}, {15, 13}, {13, 3}})
        turned[piece - 1] = start[slot - 1];
    game.press("top/btn4");
    EXPECT_EQ(piecePositions(game), turned);

    // Two more buttons mix the pieces further, and n29 has to undo all three turns at once.
    game.press({"top/btn1", "top/btn5", "top/n29"});
    EXPECT_EQ(piecePositions(game), start);
    // Each digit names a button, so "162..." presses btn1, btn6, btn2 and so on. The twelve
    // presses solve the box only from the starting layout, which is why the reset comes first.
    for (const char button : std::string("162332678127")) game.press(std::string("top/btn") + button);
    EXPECT_EQ(game.state(Key::Scene23TableBoxCondition), 1);
}

TEST_F(Play, Scene23SkippedBoxFinishesItsHintWithTheSecondThingTaken) {
    Game& game = resume(atTheOpenTable());
    EXPECT_FALSE(game.reachable("Scene23/n3/button"));
    // n30 skips the puzzle and leaves two things in the open box. Taking n12 alone keeps hint 42
    // open; taking n11 as well finishes it.
    game.press({"Scene23/n3", "top/n9/n13", "top/n30"});
    game.open("top/n9/n12");
    EXPECT_FALSE(game.hintIsDone(42));
    game.back();
    EXPECT_TRUE(game.reachable("Scene23/n3/button")) << "the scene shows what is left in the open box";
    EXPECT_FALSE(game.reachable("Scene23/n3/piece"));
    game.press("Scene23/n3");
    game.open("top/n9/n11");
    EXPECT_TRUE(game.hintIsDone(42));
}

}  // namespace
