// The golden room of the dream: a treasure box that wants two beads, a painting screwed down, a clock without
// hands.
#include <cmath>

#include "scenes/chapter4/ring_puzzle.h"
#include "story/chapter4/golden_room.h"

namespace {

using namespace story::golden_room;

/// A quarter past five, as on the skeleton's watch.
constexpr float kLongHandDegrees = 90, kShortHandDegrees = 150;

// Both the start of the ring game and the refusal of further bead taps hang on this, so the two
// phases of the board can't overlap.
bool bothBeadsIn() {
    return isSet(Key::Scene43TreasureBoxRedBallCondition) && isSet(Key::Scene43TreasureBoxBlueBallCondition);
}

bool bothHandsFitted() {
    return isSet(Key::Scene43ClockLongPointerCondition) && isSet(Key::Scene43ClockShortPointerCondition);
}

// Used for the clock in the room and for its close-up, so both need children n6 and n7 and a
// second page. Once the clock is set the separate hands are hidden, and page 1 is shown instead.
void showClock(ui::Object clock) {
    const bool set = isSet(Key::Scene43ClockCondition);
    clock["n6"].setVisible(!set && isSet(Key::Scene43ClockLongPointerCondition));
    clock["n7"].setVisible(!set && isSet(Key::Scene43ClockShortPointerCondition));
    clock.setPage(set);
}

class Scene43 final : public SceneView {
public:
    Scene43() : SceneView(Package::Scene43Pkgname, "CJ4-3_Component_window") {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        // gamesuccess passes this event along with its last remark, so the move to Scene44 waits
        // for the talk to end.
        listen(Event::Scene43GameCompeleTalkFinish, [] { goTo("Scene44"); });
    }

    void Allitemcondition() override {
        _view["n2/n3"].setVisible(isThere(Key::Scene43GoldmanRedgemstoneCondition));
        _view["n5/bead"].setVisible(isThere(Key::Scene43GoldFlowerBlueBallCondition));
        _view["n1"].setVisible(isThere(Key::Scene43KnifeCondition));
        _view["n6"].setPage(isSet(Key::Scene43TreasureBoxCondition));
        _view["n9"].setPage(isSet(Key::Scene43pictureCondition));
        showClock(_view["n10"]);
    }

    void setUp() override {
        hotspot("n2", &Scene43::goldmanpartwindow);
        hotspot("n5", &Scene43::goldflowerpartwindow);
        hotspot("n6", &Scene43::treasureboxpartwindow);
        hotspot("n9", &Scene43::picturepartwindow);
        hotspot("n10", &Scene43::clockpartwindow);
        punishWrongTaps(_view);
        arrow("n15", "Scene42");
    }

    void SceneTalkPlay() override { sayOnce(Key::Scene43FirstEnterTalkCondition, soMuchGold); }

    void goldmanpartwindow() {
        const ui::Object figure = openCloseUp("CJ4-3_Component_2126_lv02"), gem = figure["n1"];
        gem.setVisible(isThere(Key::Scene43GoldmanRedgemstoneCondition));
        // The key is stored as alreadypickup because the gem's visibility is asked through
        // isThere, here and in Allitemcondition. The file turns the gem into the red bead that the
        // treasure box needs.
        toolTap(*this, {.target = gem,
                        .tool = tool::File,
                        .key = Key::Scene43GoldmanRedgemstoneCondition,
                        .state = ConditionState::alreadypickup,
                        .otherwise = {"红色的珠子，用手抠不出来"},
                        .props = childrenOf(figure, {"n2", "n3"}),
                        .animation = figure.transition("t0"),
                        .gives = redBead,
                        .hint = 83,
                        .then = [this, gem] {
                            gem.hide();
                            Allitemcondition();
                        }});
    }

    void goldflowerpartwindow() {
        const ui::Object flower = openCloseUp("CJ4-3_Component_2127_lv02");
        flower["n2"].onTap([] { sayOnce(Key::Scene43GoldFlowerFirstClickCondition, sweetGold); });
        pickUp({.item = flower["n3"],
                .key = Key::Scene43GoldFlowerBlueBallCondition,
                .tool = blueBead,
                .hint = 84,
                .then = refresh()});
    }

    void treasureboxpartwindow() {
        if (isSet(Key::Scene43TreasureBoxCondition)) return goTo("Scene44");
        const ui::Object box = openCloseUp("CJ4-3_Component_2128_lv02");
        // The key speaks of a knife, but what is picked up is the file that frees the gem in
        // goldmanpartwindow.
        pickUp(
            {.item = box["n2"], .key = Key::Scene43KnifeCondition, .tool = file, .hint = 82, .then = [this] {
                 Allitemcondition();
             }});
        // n1 shows page 0 until both beads are in, page 1 after that, and page 2 from gamesuccess.
        box["n1"].setPage(bothBeadsIn());
        box["n1"].onTap([this, box] {
            if (!isSet(Key::Scene43TreasureBoxCondition)) openBallBoard(box);
        });
    }

    void openBallBoard(ui::Object box) {
        const ui::Object board = openCloseUp("CJ4-3_Component_2129_lv02");
        const SuccessOnce solved = [this, box] { start(gamesuccess(box)); };
        // emplace destroys the puzzle of an earlier opening before building one for this board, so
        // the old one's subscriptions go with it.
        rings_.emplace(board, solved);

        // Runs when the board opens and again after a bead goes in. With one bead it merely shows
        // it; with both it also starts the game. From then on the board's tap handler returns at
        // once, so gamestart is not reached twice in one opening.
        const Action showBeads = [this, box, board, solved] {
            board["2"].setVisible(isSet(Key::Scene43TreasureBoxRedBallCondition));
            board["1"].setVisible(isSet(Key::Scene43TreasureBoxBlueBallCondition));
            if (!bothBeadsIn()) return;
            box["n1"].setPage(1);
            gamestart(board, solved);
        };
        showBeads();
        board.onTap([this, showBeads] {
            if (bothBeadsIn()) return;
            const auto insert = [&](int bead, SaveKey key) {
                tryTool(*this, {.tool = bead, .key = key, .then = showBeads});
            };
            if (holding(tool::RedBead))
                insert(tool::RedBead, Key::Scene43TreasureBoxRedBallCondition);
            else if (holding(tool::BlueBead))
                insert(tool::BlueBead, Key::Scene43TreasureBoxBlueBallCondition);
            else
                hud::banner("好像还缺了点零件，先去找找吧");
        });
    }

    void gamestart(ui::Object board, SuccessOnce solved) {
        // rings_ must already hold the puzzle; openBallBoard fills it before showBeads can get
        // here.
        rings_->start();
        // Skipping gets the same solved as the puzzle, so both ways end in gamesuccess.
        rewardedSkip(*this, board["n75"], solved);
        board["n80"].onTap([this] {
            const ui::Object method = openCloseUp("CJ4-3_Component_2150_lv02");
            buttonClick();
            method["n1"].hide();
            method.onTap(hud::closeCloseUp);
        });
    }

    Routine gamesuccess(ui::Object box) {
        const TouchHold held = holdTouch();
        co_await seconds(0.7);
        // Saved before Allitemcondition so that the room's box turns to its open page. n1 and the
        // opening animation belong to the box close-up, which lies under the board until the board
        // is closed.
        save(Key::Scene43TreasureBoxCondition, 1);
        hintDone(85);
        Allitemcondition();
        box["n1"].setPage(2);
        box.transition("open").play();
        sound().playeffect(Clip::openboxeffect);
        hud::closeCloseUp();
        co_await seconds(0.6);
        say(chokingSmell, Event::Scene43GameCompeleTalkFinish);
    }

    void picturepartwindow() {
        const ui::Object picture = openCloseUp("CJ4-3_Component_2130_lv02");
        // A look at the painting is enough for the clue that Scene41's digit lock lists; the
        // separate pictureCondition key needs the coin.
        save(Key::Scene43PictureGetClueCondition, 1);
        if (isSet(Key::Scene43pictureCondition)) picture.transition("t0").poseAtEnd();

        // With the coin in hand these parts stay quiet, because the tap is then meant for the
        // toolTap on the whole picture and a banner would get in the way of the unscrewing.
        const auto describe = [picture](std::string_view part, std::string text) {
            picture[part].onTap([text] {
                if (!holding(tool::Coin)) hud::banner(text);
            });
        };
        for (const auto screw : {"n3", "n4", "n5", "n6"}) describe(screw, "螺丝拧的很死");
        describe("n10", "一张有些年代的画");
        describe("n9", "上面有红色的数字");
        toolTap(*this, {.target = picture,
                        .tool = tool::Coin,
                        .key = Key::Scene43pictureCondition,
                        .animation = picture.transition("t0"),
                        .hint = 93,
                        .then = refresh()});
    }

    void clockpartwindow() {
        const ui::Object clock = openCloseUp("CJ4-3_Component_2131_lv02");
        showClock(clock);
        clock["n4"].onTap([this, clock] { openHands(clock); });
        clock["n5"].onTap([this] {
            if (isSet(Key::Scene43ClockCondition))
                openCloseUp("CJ4-3_Component_2133_lv02");
            else
                sayOnce(Key::Scene43ClockClueFirstClickCondition, stuckInTheClock);
        });
    }

    void openHands(ui::Object clock) {
        const ui::Object dial = openCloseUp("CJ4-3_Component_2132_lv02");
        dial["long"].setVisible(isSet(Key::Scene43ClockLongPointerCondition));
        dial["short"].setVisible(isSet(Key::Scene43ClockShortPointerCondition));
        // A solved clock gets its hands at the final angles and no handlers, so it can't be turned
        // away again.
        if (isSet(Key::Scene43ClockCondition)) {
            dial["long"].setRotation(kLongHandDegrees);
            dial["short"].setRotation(kShortHandDegrees);
            return;
        }

        // Hides the refresh() that other handlers here use, because the clock close-up under the
        // dial has to be redrawn along with the room.
        const Action refresh = [this, clock] {
            showClock(clock);
            Allitemcondition();
        };
        dial.onTap([this, dial, refresh] { fitHand(dial, refresh); });
        const SuccessOnce set = successDelay(*this, {.key = Key::Scene43ClockCondition,
                                                     .hint = 96,
                                                     .then =
                                                         [refresh] {
                                                             refresh();
                                                             sound().playeffect(Clip::openboxeffect);
                                                         },
                                                     .ending = Ending::CloseCloseUp});
        for (const ui::Object& hand : childrenOf(dial, {"long", "short"}))
            hand.onTap([dial, hand, set] {
                // Hands stay put until both are on the clock, so a single hand can't be set in
                // advance.
                if (!bothHandsFitted()) return;
                AudioManager::MoveChess();
                // A tap turns a hand by 30 degrees, one hour mark, and fmod wraps 330 + 30 round
                // to 0. From 0 the long hand needs three taps to reach 90 and the short one five
                // to reach 150. These whole multiples are exact in float, which is why == works; a
                // hand that started off a multiple of 30 would not match.
                hand.setRotation(std::fmod(hand.rotation() + 30, 360.f));
                if (dial["long"].rotation() == kLongHandDegrees &&
                    dial["short"].rotation() == kShortHandDegrees)
                    set();
            });
    }

    void fitHand(ui::Object dial, Action then) {
        // Taps on a dial with both hands end here, without the missing-hand banner.
        if (bothHandsFitted()) return;
        const auto fit = [&](std::string_view hand, std::string_view animation, int tool, SaveKey key) {
            // Shown first so that the fitting animation has a visible hand to move.
            dial[hand].show();
            tryTool(*this, {.tool = tool, .key = key, .animation = dial.transition(animation), .then = then});
        };
        if (holding(tool::LongHand))
            fit("long", "t0", tool::LongHand, Key::Scene43ClockLongPointerCondition);
        else if (holding(tool::ShortHand))
            fit("short", "t1", tool::ShortHand, Key::Scene43ClockShortPointerCondition);
        else
            hud::banner("缺少了指针的钟表");
    }

    // Empty until a board is opened. It is a member because the puzzle has to outlive
    // openBallBoard, which returns while the game is still on.
    std::optional<RingPuzzle> rings_;
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene43() {
    return std::make_unique<Scene43>();
}
