/*
 * Deals forty cards and runs a game of pairs on them. The game is closed until the missing piece
 * has been fitted into the board, which is saved, while the deal and the pairs found are not. A
 * tap starts turnUp, which either keeps the card as the first of a pair or compares it with the
 * one waiting. Finding the last pair and the skip button lead to the same success action.
 */
#include <random>

#include "scenes/chapter4/statue_puzzles.h"
#include "shell/sdk_manager.h"

namespace {

constexpr int kFaces = 20, kCards = 2 * kFaces;

/// Every face twice, in an order that the clock decides.
std::vector<int> deal() {
    std::vector<int> cardnumlist, dealt;
    for (int face = 1; face <= kFaces; ++face) cardnumlist.insert(cardnumlist.end(), 2, face);
    for (int RandNum = 0; RandNum < kCards; ++RandNum) {
        // The draw number is added to the seed because many draws fall within one millisecond and
        // would otherwise share it.
        std::mt19937 generator(engine::World::current().wallMilliseconds() + RandNum);
        // The range shrinks with the list: 0 to 39 for the first draw, 0 to 0 for the last.
        const auto drawn =
            cardnumlist.begin() + std::uniform_int_distribution(0, kCards - RandNum - 1)(generator);
        dealt.push_back(*drawn);
        cardnumlist.erase(drawn);
    }
    return dealt;
}

// Despite its name, the key is set when the lost piece is put in, so true means that the game can
// be played.
bool boardIsWhole() {
    return isSet(Key::Scene45CardGameLostCondition);
}

int faceOf(ui::Object card) {
    return card.as<Scene45CardGameCom>().nowcardnum;
}

/// Swings the card edge-on, and on to its other side.
Done turn(ui::Object card, bool faceUp) {
    return card.transition("t0").on("edge", [card, faceUp] { card.setPage(faceUp); }).play();
}

class CardPuzzle final : public engine::Behaviour {
public:
    CardPuzzle(SceneView& scene, ui::Object window, Action fitted, SuccessOnce solved)
        : scene_(scene),
          lostboardcom(window["n19"]),
          fitted_(std::move(fitted)),
          successmethod(std::move(solved)) {
        lostboardcom.setVisible(boardIsWhole());
        int n = 0;
        for (const int face : deal()) {
            const ui::Object card = window["n" + std::to_string(++n)];
            card.as<Scene45CardGameCom>().nowcardnum = face;
            card["n3"].setUrl("ui://changjing4-5/2145-" + std::to_string(face));
            // The waiting card is refused, or tapping it twice would pair it with itself.
            card.onTap([this, card] {
                if (boardIsWhole() && card != click1) start(turnUp(card));
            });
        }
        window["n43"].onTap([this] { showHelp(); });
        window["n45"].onTap([this] { skip(); });
        window.onTap([this] { fitPiece(); });
    }

private:
    void fitPiece() {
        // A whole board is tested first, so later taps on the window neither ask for the block nor
        // use it up.
        if (boardIsWhole() || !holding(tool::SmallBlock, {"好像还缺了点零件，先去找找吧"})) return;
        lostboardcom.show();
        lostboardcom.transition("fit").play();
        ToolUse::UseToolTimes(tool::SmallBlock);
        save(Key::Scene45CardGameLostCondition, 1);
        fitted_();
    }

    Routine turnUp(ui::Object card) {
        // Held until the pair is hidden or turned back, so a third card cannot be tapped during
        // the comparison.
        const TouchHold held = holdTouch();
        sound().playeffect(Clip::scene45boardgameeffect);
        co_await turn(card, true);
        // The exchange empties click1 before the faces are compared, so the next tap starts a new
        // pair whatever the outcome.
        if (!click1) {
            click1 = card;
        } else if (const ui::Object first = std::exchange(click1, {}); faceOf(first) == faceOf(card)) {
            co_await disapeardelay(first, card);
        } else {
            co_await restoredelay(first, card);
        }
        // Twenty pairs take 2 each from 40, so 0 comes with the last pair.
        if (nowcardnum == 0) successmethod();
    }

    Routine disapeardelay(ui::Object first, ui::Object second) {
        co_await seconds(0.5);
        const ui::TweenStyle blink{.repeat = 2, .yoyo = true};
        first.fade(1, 0, 0.2f, blink);
        // Both cards blink for the same time, so waiting for the second covers the first.
        co_await second.fade(1, 0, 0.2f, blink);
        first.hide();
        second.hide();
        nowcardnum -= 2;
    }

    Routine restoredelay(ui::Object first, ui::Object second) {
        co_await seconds(0.65);
        turn(first, false);
        co_await turn(second, false);
    }

    void showHelp() {
        if (!boardIsWhole()) return;
        buttonClick();
        scene_.openCloseUp("CJ4-5_Component_2146_lv02").onTap(hud::closeCloseUp);
    }

    void skip() {
        if (!boardIsWhole()) return;
        buttonClick();
        watchAd(*this, successmethod);
    }

    SceneView& scene_;
    ui::Object lostboardcom;
    Action fitted_;
    SuccessOnce successmethod;
    ui::Object click1;  ///< the card that lies face up, waiting for its pair
    int nowcardnum = kCards;
};

}  // namespace

void cardPuzzle(SceneView& scene, ui::Object window, Action fitted, SuccessOnce solved) {
    window.gameObject().attach<CardPuzzle>(scene, window, std::move(fitted), std::move(solved));
}
