/*
 * Runs a tile-swapping puzzle in a close-up. Until the wood block has been used, the board shows a
 * gap and waits for that tool; using it saves the progress and begins play, while later openings
 * begin play at once. Two taps exchange two tiles on the board, the pieces are placed again from
 * it, and a solved board calls the same success that the skip button is given.
 */
#include "scenes/chapter1/donation_box.h"

#include "scenes/chapter1/tile_board.h"
#include "scenes/mechanics/puzzle.h"

namespace {

constexpr int kMissingTile = 6;
constexpr auto kChosen = Color::rgb(0xff5a4a), kPlain = Color::rgb(0xffffff);

// The remainder turns a draw equal to kTiles into 0, so the result is a valid tile even if the
// range includes its upper end.
int drawTile() {
    return static_cast<int>(engine::World::current().randomRange(0, TileBoard::kTiles)) % TileBoard::kTiles;
}

/// The tiles on screen during one opening of the close-up.
class Tiles : public std::enable_shared_from_this<Tiles> {
public:
    Tiles(ui::Object front, SuccessOnce solved) : skipbtn(front["n19"]), solved_(std::move(solved)) {
        // Children are numbered from n2, so tile 6 is n8. Positions are read before `layOut` moves
        // anything, which makes slot 6 the place where tile 6 stood at first.
        for (int tile = 0; tile < TileBoard::kTiles; ++tile) {
            clickcomlist.push_back(front["n" + std::to_string(tile + 2)]);
            slots_.push_back(clickcomlist.back().position());
        }
        board_.shuffleSparing(kMissingTile, drawTile);
        layOut();
        showWhole(false);
    }

    /// With all twelve in, they are shuffled anew and can be moved.
    void beginPlay() {
        board_.shuffle(drawTile);
        layOut();
        showWhole(true);
        // Each handler shares ownership of this object, which keeps it alive after the opening
        // function returns. `shared_from_this` needs an existing shared_ptr, so this cannot move
        // into the constructor.
        for (int tile = 0; tile < TileBoard::kTiles; ++tile)
            clickcomlist[tile].onTap([self = shared_from_this(), tile] { self->tap(tile); });
    }

private:
    void showWhole(bool whole) const {
        clickcomlist[kMissingTile].setVisible(whole);
        skipbtn.setTouchable(whole);
    }

    void tap(int tile) {
        // Tapping the chosen tile again leaves it chosen; only a different tile leads to an
        // exchange.
        if (!click1 || click1 == tile) {
            click1 = tile;
            clickcomlist[tile]["n0"].setTint(kChosen);
            return;
        }
        board_.exchange(*click1, tile);
        clickcomlist[*click1]["n0"].setTint(kPlain);
        click1.reset();
        layOut();
        if (board_.solved()) solved_();
    }

    void layOut() const {
        // Slots stay put and tiles move: if the board has tile 3 in slot 7, tile 3 goes to where
        // tile 7 first stood.
        for (int tile = 0; tile < TileBoard::kTiles; ++tile) {
            clickcomlist[tile].tags().indexnow = board_.slotOf(tile);
            clickcomlist[tile].setPosition(slots_[board_.slotOf(tile)]);
        }
    }

    TileBoard board_;
    std::vector<ui::Object> clickcomlist;
    std::vector<Vec2> slots_;
    std::optional<int> click1;
    ui::Object skipbtn;
    SuccessOnce solved_;
};

}  // namespace

void openDonationBox(SceneView& scene, Action changed) {
    const ui::Object front = scene.openCloseUp("CJ1-2_Component_2017_lv03");
    front["n18"].hide();
    const auto lidLifts = [changed] {
        changed();
        AudioManager::OpenCupboardSound();
    };
    const SuccessOnce solved = successDelay(scene, {.wait = 1,
                                                    .key = Key::Scene12DeskDonationCondition,
                                                    .state = kDonationBoxOpen,
                                                    .hint = 9,
                                                    .then = lidLifts,
                                                    .ending = Ending::CloseCloseUp});
    rewardedSkip(scene, front["n19"], solved);

    const auto tiles = std::make_shared<Tiles>(front, solved);
    if (isSet(Key::Scene12DeskDonationGameWoodCondition)) return tiles->beginPlay();
    toolTap(scene, {.target = front,
                    .tool = tool::WoodBlock,
                    .key = Key::Scene12DeskDonationGameWoodCondition,
                    .otherwise = {"缺了点零件，先去找找吧"},
                    .then = [tiles, changed] {
                        // The state is saved before `changed` runs, so a caller that reads
                        // `donationBoxState` there gets the new value.
                        save(Key::Scene12DeskDonationCondition, kDonationBoxWhole);
                        tiles->beginPlay();
                        changed();
                    }});
}
