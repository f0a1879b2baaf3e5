/*
 * Shows small scenes written as SVG, sends touches and lets time pass, then compares what the
 * handlers noted in heard with the expected order of events. Taps, touch holds, swipes,
 * transitions, clips and routines are driven this way, with disposal in the middle of some of
 * them. The text tests call the line breaking and markup functions directly, and the blueprint
 * test reads damaged files from a temporary folder.
 */
#include "platform/engine/checksum.h"
#include "platform/ui/blueprint.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_hold.h"
#include "support/workshop.h"

using Toolkit = Workshop;
using Touch = Platform::Touch;

TEST_F(Toolkit, TapsHitWhatIsDrawnAndBubbleUp) {
    const ui::Object scene = show(R"svg(
        <rect ui:name="ground" width="750" height="1334"/>
        <circle ui:name="ball" cx="200" cy="200" r="100"/>
        <rect ui:name="pin" x="500" y="200" width="8" height="8"/>
        <rect ui:name="coin" x="200" y="600" width="80" height="80"/>
        <rect ui:page="c1=0" x="150" y="550" width="200" height="200"/>
        <rect ui:touch="false" width="750" height="1334"/>)svg");
    for (const ui::Object& child : scene.children()) child.onTap(note(child.name()));
    scene.onTap(note("scene"));
    const auto tapped = [&](Vec2 point) {
        tap(point);
        // Emptying heard after each tap keeps one tap's notes out of the next comparison.
        return std::exchange(heard, {});
    };

    EXPECT_THAT(tapped({200, 200}), ElementsAre("ball", "scene"));
    // The point lies within the box from 100 to 300, but about 130 from the centre, beyond the
    // radius of 100.
    EXPECT_THAT(tapped({108, 108}), ElementsAre("ground", "scene"))
        << "the corner of its box is not the ball";
    // The pin ends at x = 508, so this tap lands 20 beside it and still counts.
    EXPECT_THAT(tapped({528, 204}), ElementsAre("pin", "scene")) << "a small thing is grown";
    EXPECT_THAT(tapped({240, 640}), ElementsAre("scene")) << "the lid covers the coin";
    scene.setPage(1);
    EXPECT_THAT(tapped({240, 640}), ElementsAre("coin", "scene"));
    const ui::TouchHold held = ui::holdTouch();
    EXPECT_THAT(tapped({240, 640}), IsEmpty());
}

TEST_F(Toolkit, TouchIsOnOnlyOnceEveryHoldIsReleased) {
    show("<rect ui:name='ground' width='750' height='1334'/>")["ground"].onTap(note("tap"));
    std::optional<ui::TouchHold> card = ui::holdTouch();
    const ui::TouchHold smoke = ui::holdTouch(), copy = smoke;
    card.reset();
    EXPECT_FALSE(ui::touchIsOn()) << "the end of one set piece leaves the other's hold";
    tap({375, 667});
    EXPECT_THAT(heard, IsEmpty());
    copy.release();
    EXPECT_FALSE(smoke.held()) << "copies share one hold";
    smoke.release();
    EXPECT_TRUE(ui::touchIsOn()) << "a second release gives nothing back twice";
    {
        // Two holds are taken and one of them is released twice. If the second release counted,
        // the number would drop to 0 while scoped still holds; its own hold ends with the block.
        const ui::TouchHold scoped = ui::holdTouch();
        const ui::TouchHold other = ui::holdTouch();
        other.release();
        other.release();
        EXPECT_EQ(ui::touchHolds(), 1);
    }
    EXPECT_TRUE(ui::touchIsOn());
    EXPECT_FALSE(ui::TouchHold().held());
    tap({375, 667});
    EXPECT_THAT(heard, ElementsAre("tap"));
}

TEST_F(Toolkit, ASwipeIsNoTapAndGoesOnAfterTouchWentOff) {
    const ui::Object piece =
        show("<rect ui:name='piece' x='100' y='100' width='200' height='200'/>")["piece"];
    Vec2 travelled;
    piece.onTap(note("tap"));
    piece.onSwipe([&](ui::Swipe swipe) { travelled = swipe.last - swipe.start; }, note("end"));
    touch(Touch::Press, {150, 150});
    touch(Touch::Move, {180, 150});
    const ui::TouchHold held = ui::holdTouch();
    // The piece moves by 20 under the finger. The press was at 150 - 100 = 50 within it and the
    // release is at 200 - 120 = 80, which gives 30, where screen coordinates would give 50.
    piece.setPosition({120, 100});
    touch(Touch::Release, {200, 150});
    EXPECT_EQ(travelled, (Vec2{30, 0})) << "measured in the piece's own coordinates";
    EXPECT_THAT(heard, ElementsAre("end"));
}

TEST_F(Toolkit, TransitionsPosePauseReverseAndPlaySegments) {
    const ui::Object box = show(R"svg(
        <rect ui:name="lid" y="100" width="50" height="50"/>
        <ui:transition name="open">
          <ui:tween target="lid" for="2" y="-100" ease="linear"/>
          <ui:label at="0.5" name="a"/><ui:label at="1.5" name="b"/>
        </ui:transition>)svg");
    const ui::Transition open = box.transition("open");
    // The tween shifts the lid by -100 over 2 seconds, so y = 100 - 50t. Pausing at label a, t =
    // 0.5, holds it at 75 however long the wait, and b is not reached.
    open.on("a", [&] { open.setPaused(true); }).on("b", note("b")).play().then(note("done"));
    wait(3);
    EXPECT_EQ(box["lid"].position().y, 75);
    EXPECT_FALSE(host->platform.pending());
    open.setPaused(false);
    wait(1.5);
    // A new handler for a replaces the one that paused, which would otherwise stop the way back.
    // In reverse b at 1.5 comes before a at 0.5, and done is not noted again.
    open.on("a", note("a")).playReverse();
    wait(2);
    EXPECT_EQ(box["lid"].position().y, 100);
    // This segment passes only b and stops at 1.6, where y is 20. The pose that follows goes back
    // over b without sounding it.
    open.play(1, 1.6f);
    wait(1);
    EXPECT_FLOAT_EQ(box["lid"].position().y, 20);
    open.pose(1);
    EXPECT_EQ(box["lid"].position().y, 50);
    EXPECT_THAT(heard, ElementsAre("b", "done", "b", "a", "b"));
    EXPECT_THROW(open.on("c", {}), std::runtime_error);
}

TEST_F(Toolkit, AClipWrapsAndRestsOnItsLastFrame) {
    const ui::Object clip = show(
        "<g ui:name='c' ui:kind='clip' ui:fps='10'><rect ui:for='k: 1..5' width='{k}' height='9'/></g>")["c"];
    // Five frames, numbered 0 to 4, run at ten a second. From 3 the clip reaches 4 after 0.1
    // seconds, then wraps to 0 and rests there.
    clip.playFrames(3, 0).then(note("end"));
    wait(0.15);
    EXPECT_EQ(clip.frame(), 4);
    wait(1);
    EXPECT_EQ(clip.frame(), 0);
    EXPECT_THAT(heard, ElementsAre("end"));
}

TEST_F(Toolkit, ADisposedObjectIsHarmlessAndTakesItsAnimationsAndHandlersAlong) {
    const ui::Object window = show("<rect ui:name='a' width='99' height='99'/>"), child = window["a"];
    const auto captured = std::make_shared<int>();
    child.fade(1, 0, 1).then(note("faded"));
    // The handler disposes of the window it belongs to while it is running. It owns a copy of
    // captured, so a count of 1 afterwards proves that the handler itself was freed.
    child.onTap([window, child, captured] { window.dispose(); });
    tap({50, 50});
    wait(2);
    child["anything"].transition("any").play().then(note("played"));
    EXPECT_FALSE(child);
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Toolkit, AStillScreenIsNeitherDrawnNorWoken) {
    const ui::Object window = show("<rect width='99' height='99'/>");
    window.fade(0, 1, 0.5f);
    EXPECT_EQ(host->platform.idleFor(), 0);
    wait(0.5);
    // Taking the redraw left by the fade clears it, so the next check speaks only for the still
    // second in between.
    EXPECT_TRUE(host->platform.takeRedraw());
    wait(1);
    EXPECT_FALSE(host->platform.takeRedraw());
    EXPECT_GT(host->platform.idleFor(), 0.5);
}

namespace {

// The unnamed pointer is copied into the coroutine's frame and lives as long as it does. As the
// loop has no end of its own, the pointer is let go only when the frame is destroyed.
engine::Routine inner(engine::Action step, std::shared_ptr<int>) {
    for (;;) {
        co_await engine::seconds(1);
        step();
    }
}

engine::Routine outer(engine::Action step, std::shared_ptr<int> held) {
    co_await inner(step, std::move(held));
}

}  // namespace

TEST_F(Toolkit, RoutinesAndTimersEndWithTheirBehaviour) {
    show("");
    auto& owner = engine::World::current().root().addChild("owner").attach<engine::Behaviour>();
    const auto held = std::make_shared<int>();
    // The step destroys the owner from inside the nested routine. Two ticks come before it at one
    // second, and the timer, due every 0.6 seconds, adds none in the four seconds left.
    owner.start(outer([&] { heard.push_back("step"), owner.gameObject().destroy(); }, held));
    owner.invokeRepeating("tick", 0.6, note("tick"));
    wait(5);
    EXPECT_THAT(heard, ElementsAre("tick", "tick", "step"));
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Text, BreaksLinesByTheRulesOfChinese) {
    // With each letter one wide and four to a line, a comma may not begin a line and an opening
    // bracket may not end one, so both cases break after three. A word moves down whole unless it
    // is longer than a line, and tags take no room.
    const std::pair<const char*, std::vector<size_t>> cases[]{
        {"一二三四五六", {4, 2}}, {"一二三四，五", {3, 3}}, {"一二三（四）", {3, 3}},
        {"一二abc", {2, 3}},      {"一\n\n二", {1, 0, 1}},  {"一[color=#FF0000]二三[/color]四", {4}},
        {"abcdefg", {4, 3}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<size_t> lengths;
        for (const auto& line : ui::breakLines(ui::parseMarkup(text, 0), 4, [](char32_t) { return 1; }))
            lengths.push_back(line.size());
        EXPECT_EQ(lengths, expected) << text;
    }
    const ui::Line coloured = ui::parseMarkup("[color=#FF0000]红[/color]黑", 7);
    EXPECT_EQ(coloured[0].color, 0xFF0000u);
    EXPECT_EQ(coloured[1].color, 7u);
}

TEST(Text, IsCutByItsLettersAndNeverInsideItsMarkup) {
    const std::string text = "一[color=#FF0000]二三[/color]四";
    EXPECT_EQ(ui::letterCount(text), 4u);
    EXPECT_EQ(ui::firstLetters(text, 0), "");
    EXPECT_EQ(ui::firstLetters(text, 1), "一");
    // An opening tag comes along only with the first letter inside it, and a cut before the
    // closing tag leaves it off.
    EXPECT_EQ(ui::firstLetters(text, 2), "一[color=#FF0000]二");
    EXPECT_EQ(ui::firstLetters(text, 3), "一[color=#FF0000]二三");
    EXPECT_EQ(ui::firstLetters(text, 4), text);
    EXPECT_EQ(ui::firstLetters(text, ui::Fonts::kAll), text);
}

TEST(Blueprint, ADamagedOneEndsTheProgramWithItsNameAndWhatIsWrong) {
    const struct {
        const char* json;
        const char* wrong;
    } cases[]{
        {R"({"name":"a"})", "key 'box' not found"},
        {R"({"box":[0,0,10]})", "array index 3 is out of range"},
        {R"({"box":"wide"})", "cannot use at() with string"},
        {R"({"box":[0,0,10,10],"kind":"wheel"})", "wheel"},
        {R"({"box":[0,0,10,10],"mask":[3,-2]})", "negative"},
        {R"({"box":[0,0,10,10],"transitions":[{"name":"t0","auto":true}]})", "key 'loop' not found"},
        {R"({"box":[0,0,10,10],"children":[{"box":[0,0]}]})", "array index 2 is out of range"},
        {R"({"box":)", "parse error"},
    };
    for (const auto& [json, wrong] : cases) {
        SCOPED_TRACE(json);
        const TempFolder folder;
        std::filesystem::create_directories(folder.path("lumo/T"));
        folder.write("lumo/T/a.json", json);
        // Size and checksum are computed from the same text, so the manifest agrees with the file
        // and the json is the only thing wrong.
        folder.write("manifest.txt", "lumo/T/a.json\t" + std::to_string(std::string_view(json).size()) + " " +
                                         std::to_string(checksum(json)) + " 0\nend\n");
        // readBlueprint() is not handed these resources, so they have to exist while it runs.
        const engine::Resources resources(folder.path());
        try {
            ui::readBlueprint("lumo/T/a");
            ADD_FAILURE() << "read";
        } catch (const engine::AssetError& error) {
            EXPECT_THAT(error.what(), HasSubstr("lumo/T/a.json"));
            EXPECT_THAT(error.what(), HasSubstr(wrong));
        }
    }
}
