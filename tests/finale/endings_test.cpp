/*
 * Plays the finale through both of its endings and checks talks, animations, sounds and typed
 * texts on the way. The fixture resumes the last scene at its chapter-end card, notes how the HUD
 * looks and opens the finale from there. Both endings finish in expectAWholeNewStart(), which goes
 * back to the title, starts again and compares the HUD with that note, so enter() has to come
 * first. The last test needs no running game: it pins the lengths of the ending texts.
 */
#include "story/finale/endings.h"

#include <map>
#include <ranges>

#include "platform/audio/source.h"
#include "platform/ui/text.h"
#include "shell/events.h"
#include "support/play.h"

namespace {

const std::string kLastScene = "Scene45";
const std::string kLaw = "Scene51/Component_xz/n1/n3", kRevenge = "Scene51/Component_xz/n1/n5";
// Half of 750 by 1334, the area in which the cover tests place their taps.
constexpr Vec2 kMiddle{375, 667};

// Looks at the direct children of the canvas, where instantiated prefabs carry the suffix
// "(Clone)". An empty result means that no animation was left behind.
std::vector<std::string> animations() {
    std::vector<std::string> names;
    for (const auto* object : engine::find("Canvas")->children())
        if (object->name().ends_with("(Clone)")) names.push_back(object->name());
    return names;
}

// A source that exists but has fallen silent is left out.
std::vector<std::string> soundsPlaying() {
    std::vector<std::string> names;
    for (const auto* source : engine::find("AudioManager")->children())
        if (source->behaviour<audio::Source>()->isPlaying()) names.push_back(source->name());
    return names;
}

/// What of the top menu and the tool bar shows.
std::map<std::string, bool> hudLook(Game& game) {
    // Keys are paths such as "MainUI/n3/n4", so two looks can be compared as whole maps and a
    // failure names the part that differs.
    std::map<std::string, bool> look{{"alpha", game.find("MainUI").alpha() == 1}};
    for (const char* bar : {"MainUI/n3", "MainUI/n4"})
        for (const ui::Object& part : game.find(bar).children())
            look[std::string(bar) + "/" + part.name()] = part.visible();
    return look;
}

// After an ending none of these may have a listener; one left behind could act a second time in
// the next playthrough.
constexpr std::string_view kFinaleEvents[] = {
    Event::Scene51FirstEnterTalkFinish,    Event::Scene51BeforeSelectionTalkFinish,
    Event::Scene51Section1TalkFinish,      Event::Scene52Section2TalkFinish,
    Event::Scene51Section1Scene1Finish,    Event::Scene51Section1Scene2Finish,
    Event::Scene51Section1Scene3Finish,    Event::Scene52Section2Scene1Finish,
    Event::Scene52Section2Scene2Finish,    Event::Scene52Section2BabyTalkFinish,
    Event::Scene52Section2HomeTalk1Finish, Event::Scene52Section2HomeTalk2Finish,
    Event::Scene52Section2HomeTalk3Finish,
};

class Finale : public Play {
protected:
    Game& enter() {
        Game& game = resume({.scene = kLastScene,
                             .keys = {{Key::SectionEndValue, 4}, {Key::Scene45FirstEnterTalkCondition, 1}}});
        // Noted before the press, because the finale changes the HUD: on the way of the law its
        // alpha drops to 0.
        hudBefore_ = hudLook(game);
        game.press("SectionEnd/n4");
        return game;
    }

    Game& reachTheChoice() {
        Game& game = enter();
        game.readTalk();
        return game;
    }

    /// Stops on the tap that ends the talk, before whatever follows it.
    static void tapThroughTalk(Game& game) {
        // Settling comes before the tap and not after it, so the loop ends right behind the
        // closing tap and the caller sees the state of that moment.
        while (game.talk()) {
            game.settle();
            game.tap("MainUI/n8");
        }
    }

    // Expects the closing screen to be open. The button there must lead to the title with nothing
    // left over from the finale.
    void expectAWholeNewStart(Game& game) {
        EXPECT_THAT(animations(), IsEmpty());
        EXPECT_THAT(soundsPlaying(), IsEmpty());
        game.press("GameOver/n7");
        EXPECT_THAT(game.views(), ElementsAre("StartView"));
        // Asked on the title, before the new start could add listeners of its own.
        for (const auto event : kFinaleEvents) EXPECT_FALSE(EventUtil::HasListener(event)) << event;

        game.pressStart();
        game.settle();
        game.readTalk();
        EXPECT_THAT(game.views(), ElementsAre("MainUI", kLastScene));
        EXPECT_FALSE(game.isOpen("SectionEnd"));
        // The look holds visibility flags and one alpha, so reach and place on the screen are
        // asked for separately below.
        EXPECT_EQ(hudLook(game), hudBefore_);
        EXPECT_TRUE(game.reachable("MainUI/n3/n4"));
        EXPECT_TRUE(game.find("MainUI/n4/n2").onScreen());
    }

    // Empty until enter() has run.
    std::map<std::string, bool> hudBefore_;
};

TEST_F(Finale, TheGhostAppearsShakesTheScreenAndNothingIsSaved) {
    Game& game = enter();
    EXPECT_EQ(game.find("Scene51").page(), 0);
    EXPECT_FALSE(game.find("Scene51/n14").visible());

    // Being a set, it notes a portrait once however many frames shake. A single element therefore
    // proves that one portrait alone shook the screen.
    std::set<std::string> shakenBy;
    game.onFrame = [&] {
        if (engine::find("Stage Camera")->position.x != 0) shakenBy.insert(game.talk().value().portrait);
    };
    EXPECT_EQ(game.readTalk().size(), 5);
    // The hook refers to a local of this test, so it goes before that local does.
    game.onFrame = {};
    EXPECT_THAT(shakenBy, ElementsAre(HasSubstr("npc_kue_sq")));
    EXPECT_EQ(game.find("Scene51").page(), 1);
    EXPECT_EQ(game.find(kLaw).page(), 1);

    // The finale was already open, yet the restart comes back to the scene before it.
    EXPECT_THAT(restart().views(), ElementsAre("MainUI", kLastScene));
}

TEST_F(Finale, TheLawLeadsThroughThreeAnimationsToTheClosingScreen) {
    Game& game = reachTheChoice();
    game.press(kLaw);
    // Not readTalk(), because the HUD must be gone at the very tap that ends the talk.
    tapThroughTalk(game);
    EXPECT_EQ(game.find("MainUI").alpha(), 0);
    EXPECT_FALSE(game.find("MainUI").touchable());

    for (const std::string name : {"5-1-02(Clone)", "5-1-03(Clone)", "5-1-04(Clone)"}) {
        // The comparison turns into 0 or 1: the closing music may not start with the first two
        // animations and must start once with the third.
        EXPECT_THAT(game.takeSounds(), Contains("endbgm").Times(name == "5-1-04(Clone)"));
        game.tap(kMiddle);
        game.wait(30);
        ASSERT_THAT(animations(), ElementsAre(name)) << "a tap during the animation must not count";
        // Two taps in a row may lead on by one animation at most, since the next round expects the
        // very next name.
        game.tap(kMiddle);
        game.tap(kMiddle);
        game.wait(1.6);
    }

    const ui::Object epilogue = game.find("SectionTransition/n1");
    // The text is still being typed: fewer than 10 of its 115 characters show. The first press
    // completes it, the second one leaves.
    EXPECT_LT(ui::characterCount(epilogue.text()), 10);
    game.press("SectionTransition");
    EXPECT_EQ(epilogue.text(), story::endings::afterTheLaw);
    game.press("SectionTransition");
    expectAWholeNewStart(game);
}

TEST_F(Finale, RevengeLeadsHomeAndToTheClosingScreen) {
    Game& game = reachTheChoice();
    // Looked up while the choice is still open, so that the second tap can follow the first at
    // once. The first choice must stand.
    const Vec2 law = game.pointOn(kLaw);
    game.tap(kRevenge);
    game.tap(law);
    EXPECT_EQ(game.find(kLaw).page(), 0);
    EXPECT_EQ(game.find(kRevenge).page(), 1);
    game.settle();
    EXPECT_EQ(game.readTalk().size(), 1);
    EXPECT_THAT(animations(), ElementsAre("5-2-02(Clone)"));
    EXPECT_FALSE(game.reachable("MainUI/n3/n4"));
    EXPECT_TRUE(game.find("MainUI/n3/n0").visible());

    game.press("Section2Transition");
    EXPECT_FALSE(game.find("Section2Transition/CJ0-1_Component_window/n21").visible());
    EXPECT_EQ(game.readTalk().size(), 4);
    const ui::Object text = game.find("Section2Transition/n1");
    // All 31 characters must be there after 3 seconds, which takes more than 10 a second.
    game.wait(3);
    EXPECT_EQ(text.text(), story::endings::theWayHome);

    // Drops the sounds noted so far, so that the list below begins with this talk.
    game.takeSounds();
    game.tap(kMiddle);
    game.tap(kMiddle);
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(game.readTalk().size(), 13);
    // Order counts. Ten voices and the music belong to 13 lines, so some lines have no voice.
    EXPECT_THAT(game.takeSounds(), ElementsAre("hro20", "endbgm", "kuemq1", "kuefq", "kuemq2", "hro21",
                                               "kuemq3", "hro22", "hro23", "hro24", "hro25"));
    // Follows the text for 8 seconds while it is typed; 106 characters in that time need at least
    // 13.25 a second.
    EXPECT_TRUE(lettersStayPut(game.watchText("Section2Transition/n1", 8)));
    EXPECT_EQ(text.text(), story::endings::afterHerRevenge);

    game.tap(kMiddle);
    game.tap(kMiddle);
    game.wait(1.5);
    // Together with the next wait this brackets the opening of the closing screen: later than 2.3
    // and no later than 2.7 seconds after the length of t0.
    game.wait(game.find("Section2End").transition("t0").length() + 2.3);
    EXPECT_FALSE(game.isOpen("GameOver")) << "the closing picture pauses for a second";
    game.wait(0.4);
    // Open but still transparent, so the fade has yet to begin.
    EXPECT_EQ(game.find("GameOver").alpha(), 0);
    game.settle();
    expectAWholeNewStart(game);
}

/// Each paragraph's length in characters, with its indent, and the indent in full-width spaces.
std::vector<std::pair<size_t, size_t>> paragraphs(std::string_view text) {
    // One character but three bytes in UTF-8, hence the removal by size().
    constexpr std::string_view kIndent = "　";
    std::vector<std::pair<size_t, size_t>> shape;
    // An empty paragraph gives {0, 0}, and so would the end of a text that closes with a line
    // break.
    for (const auto part : std::views::split(text, '\n')) {
        std::string_view paragraph(part.begin(), part.end());
        // Counted before the indent is stripped: two indents and "ab" give {4, 2}.
        const size_t length = ui::characterCount(paragraph);
        size_t indent = 0;
        for (; paragraph.starts_with(kIndent); paragraph.remove_prefix(kIndent.size())) ++indent;
        shape.emplace_back(length, indent);
    }
    return shape;
}

TEST(EndingTexts, HaveTheLengthsThatTheirTypingIsTimedFor) {
    // The line break counts as a character: 62 + 1 + 52 = 115, and for afterHerRevenge 64 + 1 + 41
    // = 106.
    EXPECT_EQ(ui::characterCount(story::endings::afterTheLaw), 115);
    EXPECT_EQ(ui::characterCount(story::endings::theWayHome), 31);
    EXPECT_EQ(ui::characterCount(story::endings::afterHerRevenge), 106);

    using Shape = std::vector<std::pair<size_t, size_t>>;
    // Indented as every other text of the game is, and as long as before, so that the typing keeps its time.
    EXPECT_EQ(paragraphs(story::endings::afterTheLaw), (Shape{{62, 2}, {52, 2}}));
    EXPECT_EQ(paragraphs(story::endings::theWayHome), (Shape{{31, 2}}));
    EXPECT_EQ(paragraphs(story::endings::afterHerRevenge), (Shape{{64, 2}, {41, 2}}));
}

}  // namespace
