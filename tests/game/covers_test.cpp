#include <random>

#include "platform/ui/pointer.h"
#include "shell/views.h"
#include "support/walkthrough.h"

using walkthrough::kChapters;

namespace {

/// What is laid over a scene for a while: the scene under it must take no tap until it has gone.
const std::set<std::string> kCovers{"smoke_transition", "ZJ_Component_Start", "transition",
                                    "Component_Loading"};

/// A name for what covers the scene now, or "" if nothing does.
std::string coverOnScreen(Game& game) {
    if (game.isOpen("SectionEnd")) return "the chapter-end card";
    if (engine::find("video(Clone)")) return "the film";
    std::vector<ui::Object> layers = ui::root().children();
    for (const std::string& view : game.views())
        for (const ui::Object& child : viewOf(view).children()) layers.push_back(child);
    for (const ui::Object& layer : layers)
        if (kCovers.contains(layer.item()) && layer.onScreen() && layer.alpha() > 0) return layer.item();
    return "";
}

/// A finger that taps somewhere new in every frame while a cover is on screen or a set piece holds touch off
/// (a success delay, say), between the walkthrough's own presses, at the very moment when the pointer acts.
/// It notes each tap that reached a handler, opened a close-up or counted as a wrong tap.
class Drummer {
public:
    explicit Drummer(Game& game) : game_(game) {
        listening_.add(Event::SceneIncorrectClickTimesChange, this, [this](const Payload& clear) {
            if (!isTrue(clear)) ++wrongTaps_;
        });
        listening_.add(Event::PartWindowConditionMenuChange, this, [this] { ++closeUpsOpened_; });
        game.platform().beforeTouches = [this] { tap(); };
        game.onFrame = [this] { look(); };
    }
    Drummer(const Drummer&) = delete;
    ~Drummer() {
        game_.platform().beforeTouches = {};
        game_.onFrame = {};
    }

    int taps = 0;
    std::vector<std::string> reached;

private:
    long sum() const { return ui::Pointer::reached() + wrongTaps_ + closeUpsOpened_; }

    void tap() {
        ++frames_;
        // A talk, and the card's own button, are there to be tapped.
        if (game_.platform().touchQueued() || game_.talk()) return;
        const std::string cover = coverOnScreen(game_);
        if (cover.empty() && game_.touchOn()) return;
        // The card waits for the player, and every tap on it plays the tap effect: a while is enough.
        onCard_ = cover == "the chapter-end card" ? onCard_ + 1 : 0;
        if (onCard_ > kLongestOnCard) return;
        const Vec2 point = pick();
        if (cover == "the chapter-end card") {
            const ui::Node* hit = ui::Stage::current().layout().hit(point);
            if (hit && hit->isWithin(game_.find("SectionEnd/n4").node().get())) return;
        }
        game_.platform().touch(Platform::Touch::Press, point);
        game_.platform().touch(Platform::Touch::Release, point);
        under_ = cover.empty() ? "a hold on touch" : cover;
        before_ = sum();
        ++taps;
    }

    void look() {
        if (!under_.empty() && sum() > before_)
            reached.push_back(under_ + " over " + game_.scene() + ", frame " + std::to_string(frames_));
        under_.clear();
    }

    Vec2 pick() {
        return {std::uniform_real_distribution(0.f, 750.f)(random_),
                std::uniform_real_distribution(0.f, 1334.f)(random_)};
    }

    Game& game_;
    Subscriptions listening_;
    std::mt19937 random_{7};
    int wrongTaps_ = 0, closeUpsOpened_ = 0;
    static constexpr int kLongestOnCard = 150;
    long before_ = 0, frames_ = 0;
    int onCard_ = 0;
    std::string under_;
};

/// A game left while a scene's opening smoke was still thick opens under it again, and the HUD's own second
/// of shut touch at the start does not cut the smoke's short.
TEST_F(Play, AResumedOpeningKeepsTouchOffUntilItsSmokeHasCleared) {
    for (const char* scene : {"Scene31", "Scene44"}) {
        SCOPED_TRACE(scene);
        saves.write("prefs.json", Progress{.scene = scene}.store());
        Game& game = launch();
        game.pressStart();
        int underSmoke = 0, touchOn = 0;
        for (int frame = 0; frame < 600 && (underSmoke == 0 || !coverOnScreen(game).empty()); ++frame) {
            game.wait(1 / 60.);
            if (coverOnScreen(game) != "smoke_transition") continue;
            ++underSmoke;
            if (game.touchOn()) ++touchOn;
        }
        EXPECT_GT(underSmoke, 100);
        EXPECT_EQ(touchOn, 0) << "of " << underSmoke << " frames";
    }
}

class Covers : public Play, public testing::WithParamInterface<walkthrough::Ending> {};

TEST_P(Covers, TakeNoTapAnywhereInThePlaythrough) {
    Game& game = restart();
    Drummer finger(game);
    try {
        walkthrough::play(game, 0, kChapters[3].lastStep);
        walkthrough::playEnding(game, GetParam());
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
    }
    EXPECT_TRUE(game.isOpen("GameOver"));
    EXPECT_GT(finger.taps, 1000);
    EXPECT_THAT(finger.reached, IsEmpty())
        << finger.reached.size() << " of " << finger.taps << " taps got through";
}

std::string nameOf(const testing::TestParamInfo<walkthrough::Ending>& test) {
    return test.param == walkthrough::Ending::Law ? "Law" : "Revenge";
}

INSTANTIATE_TEST_SUITE_P(, Covers, testing::Values(walkthrough::Ending::Law, walkthrough::Ending::Revenge),
                         nameOf);

}  // namespace
