/*
 * Tests the decoder, which makes pictures on its own threads, and the renderer that draws them.
 * HeldDecoder keeps the single decoding thread waiting so that the order of jobs can be fixed
 * beforehand. LiveRenderer draws with SDL's software renderer into an array of pixels, so a test
 * can read colours back, count decodes and follow textures through closing and reopening views.
 * Its show must run before anything is drawn, as it makes the renderer.
 */
#include <SDL.h>

#include <latch>

#include "platform/sdl/renderer.h"
#include "support/workshop.h"

namespace {

using namespace std::chrono_literals;

/// One thread, held on its first job until the test lets it go, noting what it decodes. Each picture is one
/// pixel.
struct HeldDecoder {
    explicit HeldDecoder(long mostAhead = std::numeric_limits<long>::max())
        : decoder{1,
                  [this](const std::string& resource) {
                      // The latch stays open once counted down, so later jobs pass straight
                      // through. A broken job throws before it is noted in the list.
                      go.wait();
                      if (resource == "broken") throw std::runtime_error("cannot decode broken");
                      const std::scoped_lock lock(mutex);
                      decoded.push_back(resource);
                      return engine::Pixels(1, 1);
                  },
                  mostAhead} {}

    std::latch go{1};
    std::mutex mutex;
    std::vector<std::string> decoded;
    // Declared last, so that its thread starts after the latch, the mutex and the list exist, and
    // the decoder is destroyed before them.
    sdl::Decoder decoder;
};

}  // namespace

TEST(Decoder, PicturesWantedOnScreenGoFirstAndDroppedOnesAreSkipped) {
    HeldDecoder held;
    const auto first = held.decoder.decode("first");
    std::this_thread::sleep_for(20ms);  // the thread has taken it and waits
    const auto ahead = held.decoder.decode("ahead");
    auto dropped = held.decoder.decode("dropped");
    const auto wanted = held.decoder.decode("wanted");
    held.decoder.hurry(*wanted);
    dropped.reset();
    EXPECT_FALSE(wanted->ready());
    held.go.count_down();
    // The job asked for first among those left is now the last to run, so once it is ready the
    // thread has finished with the list and it can be read without the lock.
    ASSERT_TRUE(ahead->waitUntil(std::chrono::steady_clock::now() + 5s));
    EXPECT_THAT(held.decoded, ElementsAre("first", "wanted", "ahead"));
    EXPECT_TRUE(first->ready() && wanted->ready());
}

TEST(Decoder, WhatDecodingThrowsComesWithThePicture) {
    HeldDecoder held;
    held.go.count_down();
    const auto broken = held.decoder.decode("broken");
    ASSERT_TRUE(broken->waitUntil(std::chrono::steady_clock::now() + 5s));
    EXPECT_THROW(broken->take(), std::runtime_error);
    EXPECT_EQ(held.decoder.decode("fine")->take().width, 1) << "the thread lives on";
}

TEST(Decoder, HoldsBackOnceSoManyPixelsWaitToBeTakenSaveForWhatIsWanted) {
    // Each picture is one pixel, so two decoded and not yet taken reach the limit. The hurried one
    // goes ahead regardless and makes three; taking the first leaves two, which still blocks, and
    // dropping the second leaves one, so the held back job may run.
    HeldDecoder held(2);
    held.go.count_down();
    const auto soon = [](const auto& job) { return job->waitUntil(std::chrono::steady_clock::now() + 5s); };
    const auto first = held.decoder.decode("first");
    auto second = held.decoder.decode("second");
    ASSERT_TRUE(soon(first) && soon(second));
    const auto heldBack = held.decoder.decode("held back");
    const auto wanted = held.decoder.decode("wanted");
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(heldBack->ready() || wanted->ready()) << "two pixels wait";
    held.decoder.hurry(*wanted);
    EXPECT_TRUE(soon(wanted)) << "wanted on screen";
    first->take();
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(heldBack->ready()) << "taking one of three leaves two waiting";
    second.reset();
    EXPECT_TRUE(soon(heldBack)) << "dropping one decoded leaves one";
}

/// A window's renderer, drawing into memory. It starts its threads only once the assets are cooked, since
/// the cook forks.
class LiveRenderer : public Workshop {
protected:
    ui::Object show(const std::string& content) {
        const ui::Object shown = Workshop::show(content);
        // Runs on the renderer's threads, hence the lock, which is held through the decoding as
        // well. Without countDecodes a null function is passed instead, so both countDecodes and
        // swapped must be set before calling show.
        sdl::Decoder::Decode counted = [this](const std::string& resource) {
            const std::scoped_lock lock(mutex);
            ++decoded[resource];
            return engine::decodePicture(resource);
        };
        renderer.emplace(target.get(), sdl::Renderer::Pace::Live, countDecodes ? counted : nullptr, swapped);
        return shown;
    }

    // Draws one whole frame for each call. The flush makes SDL carry out its queued drawing before
    // the array is read, and the mask drops the unused top byte.
    uint32_t colourAt(Vec2 point) {
        renderer->draw({});
        SDL_RenderFlush(target.get());
        return pixels.argb[int(point.y) * pixels.width + int(point.x)] & 0xffffff;
    }

    static bool isRed(uint32_t colour) { return colour >> 16 > 0xf0 && (colour & 0xffff) < 0x1010; }
    // Full red at an alpha of 0.15 over black is about 38, or 0x26, which lies within this range.
    static bool isFaintRed(uint32_t colour) { return colour >> 16 > 0x20 && colour >> 16 < 0x60; }

    /// Frames drawn until the point shows the colour; each leaves the screen to be drawn again until it does.
    int framesUntil(Vec2 point, bool (*shows)(uint32_t) = isRed) {
        // Counts from 1, so 1 means that the very first frame showed the colour, and 0 that 200
        // frames did not. The redraw request is cleared before each frame, so the one expected
        // afterwards comes from that frame.
        for (int frame = 1; frame <= 200; ++frame) {
            host->platform.takeRedraw();
            if (shows(colourAt(point))) return frame;
            EXPECT_TRUE(host->platform.takeRedraw()) << "a picture left out must be drawn again";
            std::this_thread::sleep_for(2ms);
        }
        return 0;
    }

    engine::Pixels pixels{750, 1334};
    // Wraps the memory of pixels without copying it, so pixels must be declared before it and
    // outlive it; target draws into the surface in the same way.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), 750, 1334, 32, 750 * 4,
                                           SDL_PIXELFORMAT_XRGB8888),
        SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target{
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
    std::mutex mutex;
    std::map<std::string, int> decoded;
    bool countDecodes = true;
    std::optional<bool> swapped;
    // Empty until show has cooked the assets. It comes last so that it is destroyed first, while
    // the target, the mutex and the counts that its threads use still exist.
    std::optional<sdl::Renderer> renderer;
};

TEST_F(LiveRenderer, PicturesComeBackAfterBeingPutAwayOrClosed) {
    constexpr Vec2 kInside{350, 350};
    const auto showBox = [&] { return ui::root().addChild(ui::create("p", "c")); };
    ui::Object box = show("<circle ui:name='box' cx='350' cy='350' r='150' fill='#f00'/>");
    box.setAlpha(0.15f);
    EXPECT_GT(framesUntil(kInside, isFaintRed), 0) << "a faint picture is never waited for";
    box.setAlpha(1);
    EXPECT_EQ(framesUntil(kInside), 1);

    box.hide();
    EXPECT_FALSE(isRed(colourAt(kInside)));
    wait(3);  // long enough out of sight for it to give up its memory
    EXPECT_FALSE(isRed(colourAt(kInside)));
    box.show();
    // Its memory was given up, so it may take several frames to return. After a mere dispose,
    // further down, the picture is kept and has to be there in frame 1.
    EXPECT_GT(framesUntil(kInside), 0) << "put away while hidden";

    box.dispose();
    EXPECT_FALSE(isRed(colourAt(kInside)));
    box = showBox();
    EXPECT_EQ(framesUntil(kInside), 1) << "a view opened again shows at once";
}

TEST_F(LiveRenderer, PicturesThatComeBackOutlastThoseSeenOnce) {
    std::string crowd;
    for (int i = 0; i < 8; ++i)
        crowd += "<circle ui:name='c" + std::to_string(i) + "' cx='375' cy='" + std::to_string(380 + 80 * i) +
                 "' r='375' fill='#" + std::to_string(i) + "0" + std::to_string(i) + "'/>";
    draw("lumo/p/crowd.svg", crowd);
    ui::Object box = show("<circle cx='350' cy='350' r='150' fill='#f00'/>");
    const auto shown = [&](const std::string& item) {
        const ui::Object object = ui::root().addChild(ui::create("p", item));
        // Draws once whatever the colour, then goes on until no frame asks to be drawn again,
        // which means that no picture is still on its way.
        framesUntil({0, 0}, [](uint32_t) { return true; });
        while (host->platform.takeRedraw()) colourAt({0, 0});
        return object;
    };
    const auto decodes = [&] {
        const std::scoped_lock lock(mutex);
        int total = 0;
        for (const auto& [resource, times] : decoded) total += times;
        return total;
    };
    framesUntil({350, 350});
    ASSERT_EQ(decodes(), 1);
    box.dispose();
    box = shown("c");
    EXPECT_EQ(decodes(), 1) << "kept when its view closed";
    box.dispose();
    // Eight named circles are eight pictures, so the count goes from 1 to 9. The box had been
    // shown twice by then and must survive, which the unchanged 9 at the end proves.
    shown("crowd").dispose();
    EXPECT_EQ(decodes(), 9);
    colourAt({0, 0});
    box = shown("c");
    EXPECT_EQ(decodes(), 9) << "the crowd, seen once, made room first";
}

TEST_F(LiveRenderer, CountsThePixelsThatItsPicturesCoverOnScreen) {
    ui::Object box = show("<circle ui:name='box' cx='250' cy='200' r='100' fill='#f00'/>");
    framesUntil({250, 200});
    int width = 0, height = 0;
    SDL_QueryTexture(renderer->picturesDrawn().front().get(), nullptr, nullptr, &width, &height);
    const long whole = renderer->blendedPixels();
    // A circle of radius 100 needs a box of at least 200 by 200; the texture may be slightly
    // larger, so its real size is asked for.
    EXPECT_GE(whole, 200 * 200);
    EXPECT_NEAR(whole, long(width) * height, 0.01 * whole) << "the picture, all of it on screen";

    const ui::Object copy = ui::root().addChild(ui::create("p", "c"));
    colourAt({0, 0});
    EXPECT_NEAR(renderer->blendedPixels(), 2 * whole, 0.01 * whole)
        << "each picture counts, one over another";
    copy.dispose();

    // Moves the circle's centre from x = 250 to 0, leaving half of it on screen.
    box.setPosition(box.position() + Vec2{-250, 0});
    colourAt({0, 0});
    EXPECT_NEAR(renderer->blendedPixels(), whole / 2, 0.05 * whole) << "half of it off the left edge";
    box.setPosition(box.position() + Vec2{250, 0});
    box.setRotation(30);
    colourAt({0, 0});
    EXPECT_NEAR(renderer->blendedPixels(), whole, 0.05 * whole)
        << "turned, it covers only a share of its box";
}

/// Textures may take their words as ARGB or as ABGR, and a picture shows in its own colours either way:
/// decoded, made by the game, or made again in place.
class TextureOrder : public LiveRenderer, public testing::WithParamInterface<bool> {};

TEST_P(TextureOrder, ShowsEveryPictureInItsOwnColours) {
    swapped = GetParam();
    countDecodes = false;
    const ui::Object shown = show(
        "<circle cx='350' cy='350' r='150' fill='#f00'/><ui:loader name='made' box='300 300 100 100' "
        "url=''/>");
    EXPECT_GT(framesUntil({350, 350}), 0) << "decoded";

    engine::Pixels made(4, 4);
    // Opaque blue as ARGB. Read as ABGR the same word would be red, so a wrong order shows in the
    // colour.
    std::ranges::fill(made.argb, 0xff0000ff);
    const auto texture = std::make_shared<engine::Texture>(made);
    shown["made"].setTexture(texture);
    EXPECT_EQ(colourAt({350, 350}), 0x0000ffu) << "made by the game";
    std::ranges::fill(made.argb, 0xff00ff00);
    texture->apply(made);
    EXPECT_EQ(colourAt({350, 350}), 0x00ff00u) << "made again, of the same size";
}

INSTANTIATE_TEST_SUITE_P(Both, TextureOrder, testing::Bool());

TEST_F(LiveRenderer, APictureOfTheSameSizeTakesOverAKeptOnesTexture) {
    draw("lumo/p/blue.svg", "<circle cx='350' cy='350' r='150' fill='#00f'/>");
    ui::Object box = show("<circle cx='350' cy='350' r='150' fill='#f00'/>");
    framesUntil({350, 350});
    // Holding the texture keeps it alive, so the comparison at the end cannot be fooled by a new
    // one at the same address.
    const auto red = renderer->picturesDrawn().front();
    box.dispose();
    colourAt({0, 0});
    box = ui::root().addChild(ui::create("p", "blue"));
    EXPECT_GT(framesUntil({350, 350}, [](uint32_t colour) { return colour == 0x0000ff; }), 0);
    EXPECT_EQ(renderer->picturesDrawn().front(), red) << "filled again rather than made";
}

TEST_F(LiveRenderer, APictureThatIsLateIsWaitedForOnlyOnce) {
    using Clock = std::chrono::steady_clock;
    std::latch go{1};
    ui::Object box = show("<circle cx='350' cy='350' r='150' fill='#f00'/>");
    // Replaces the renderer that show made with one whose decoding waits on the latch, so the
    // picture is certain to be late until count_down.
    renderer.emplace(target.get(), sdl::Renderer::Pace::Live, [&](const std::string& resource) {
        go.wait();
        return engine::decodePicture(resource);
    });
    const auto timed = [&] {
        const auto start = Clock::now();
        renderer->draw({});
        return Clock::now() - start;
    };
    EXPECT_GE(timed(), 2ms) << "waited for at first";
    for (int frame = 0; frame < 8; ++frame) renderer->draw({});
    EXPECT_EQ(renderer->waitsForLatePictures(), 1) << "not waited for in every frame after";
    go.count_down();
    EXPECT_GT(framesUntil({350, 350}), 0);
}

TEST_F(LiveRenderer, ManyClosedViewsLetGoOfTheirTexturesAtOnce) {
    constexpr int kScreens = 8;
    for (int i = 0; i < kScreens; ++i)
        draw("lumo/p/s" + std::to_string(i) + ".svg", "<ellipse cx='375' cy='667' rx='375' ry='667' fill='#" +
                                                          std::to_string(i) + "0" + std::to_string(i) +
                                                          "' fill-opacity='0.5'/>");
    // Cooks the eight drawings made above and starts the renderer, so it has to come between
    // drawing the files and creating their views.
    show("");
    std::vector<ui::Object> screens;
    for (int i = 0; i < kScreens; ++i)
        screens.push_back(ui::root().addChild(ui::create("p", "s" + std::to_string(i))));
    for (int frame = 0; frame < 100 && renderer->picturesDrawn().size() < kScreens; ++frame) {
        colourAt({0, 0});
        std::this_thread::sleep_for(2ms);
    }
    // Weak pointers watch the textures without keeping them alive, so the count below reflects
    // only what others still hold.
    std::vector<std::weak_ptr<SDL_Texture>> textures(renderer->picturesDrawn().begin(),
                                                     renderer->picturesDrawn().end());
    ASSERT_EQ(textures.size(), kScreens);
    for (ui::Object& screen : screens) screen.dispose();
    colourAt({0, 0});
    const auto alive =
        std::ranges::count_if(textures, [](const auto& texture) { return !texture.expired(); });
    // About four screens are kept for views that open again; of the rest no more than two wait to be let go,
    // and none past the frame in which they closed.
    EXPECT_LE(alive, 5);
}

/// A driver may make its code for a way of drawing the first time it meets it. The warm-up meets each way
/// before the frames do, so a frame that draws a way it does not know stalls on a new machine.
TEST_F(LiveRenderer, TheWarmUpDrawsEveryWayThatFramesDraw) {
    countDecodes = false;
    const ui::Object shown = show(
        "<circle ui:name='plain' cx='200' cy='200' r='100' fill='#f00'/>"
        "<g ui:name='glow' ui:blend='add'><circle cx='500' cy='200' r='90' fill='#0f0'/></g>"
        "<rect ui:name='turned' x='100' y='500' width='200' height='120' fill='#00f'/>"
        "<ui:loader name='made' box='400 500 64 64' url=''/>");
    shown["turned"].setRotation(20);
    engine::Pixels made(64, 64);
    std::ranges::fill(made.argb, 0xff808080);
    shown["made"].setTexture(std::make_shared<engine::Texture>(made));
    EXPECT_GT(framesUntil({200, 200}), 0);
    // Done once the circle has been drawn plainly, so that the frames include a mirrored and
    // stretched picture as well; the tint then adds a half transparent one.
    shown["plain"].setScale({-2.5f, 1});
    shown["made"].setTint({1, 0.5f, 0.5f, 0.5f});
    colourAt({0, 0});

    const auto& drawn = renderer->waysDrawn();
    const auto warmed = sdl::drawEachWay(target.get());
    EXPECT_GE(drawn.size(), 5u) << "blended and added, exact and filtered, of both kinds of side, within the "
                                   "screen and past its edge";
    // Checked in one direction only: the warm-up may know ways that these frames never use, but
    // not the reverse.
    for (const auto& way : drawn)
        EXPECT_TRUE(warmed.contains(way))
            << "blend " << way.blend << ", scale " << way.scale << ", sides of two's powers "
            << way.powerOfTwoWide << way.powerOfTwoHigh << ", past the edge " << way.pastTheEdge;
}
