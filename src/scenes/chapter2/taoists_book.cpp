/*
 * Runs a page-turning book as a behaviour attached to its own close-up. Two tap targets step
 * `pagenow` between the cover at 0 and the last page at 5, and each step is a coroutine that turns
 * touch off, plays a transition and turns touch on again. `pagenow` changes only inside that span,
 * so a tap handler reads a settled value. The visible leaves and the note behind `checkbtn` both
 * follow from it.
 */
#include "scenes/chapter2/taoists_book.h"

#include "scenes/mechanics/set_pieces.h"
#include "shell/texts.h"
#include "story/chapter2/threshing_ground.h"

namespace {

using namespace story::threshing_ground;

/// One reading; it lives as long as its close-up.
class Book final : public engine::Behaviour {
public:
    Book(ui::Object closeUp, ui::Object view) : book_(closeUp), checkbtn(closeUp["n9"]) {
        checkbtn.hide();
        book_["n18"].onTap([this] {
            if (pagenow < kLastPage) start(pagenow == kCover ? openCover() : turnForward());
        });
        book_["n19"].onTap([this] {
            if (pagenow > kCover) start(pagenow == 1 ? closeCover() : turnBack());
        });
        checkbtn.onTap([this, view] {
            buttonClick();
            showNote(view, ReadCheckTextScene21::getchecktextscene21(pagenow));
        });
    }

private:
    static constexpr int kCover = 0, kTornPage = 4, kLastPage = 5;

    /// The leaves are stacked with the first on top.
    ui::Object leaf(int page) const { return book_.childAt(kLastPage + 1 - page); }

    Action alphaOf(const char* picture, float alpha) const {
        return [object = book_[picture], alpha] { object.setAlpha(alpha); };
    }

    Routine openCover() {
        touchOff();
        pagenow = 1;
        checkbtn.show();
        AudioManager::BookPage();
        const ui::Transition flip = book_.transition("cover_flip");
        co_await flip.on("change1", alphaOf("n13", 1)).on("change3", alphaOf("n5", 1)).play();
        book_.setPage(1);
        touchOn();
    }

    // The hooks left by `openCover` would set the pictures to alpha 1, so they are cleared before
    // the same transition runs in reverse.
    Routine closeCover() {
        touchOff();
        book_.setPage(0);
        book_["n5"].setAlpha(0);
        co_await book_.transition("cover_flip").clearHooks().on("change1", alphaOf("n13", 0)).playReverse();
        pagenow = kCover;
        checkbtn.hide();
        touchOn();
    }

    Done flipLeaf(int page, std::string_view transition) {
        AudioManager::BookPage();
        book_["n11"].setPage(page);
        return book_.transition(transition).play();
    }

    // The leaf is hidden first, as `n11` takes its place in the flip. Leaving page 2 hides child
    // 4, and the post-increment hands 2 to `flipLeaf` while `pagenow` is already 3.
    Routine turnForward() {
        touchOff();
        leaf(pagenow).hide();
        co_await flipLeaf(pagenow++, "page_flip");
        touchOn();
        if (pagenow == kTornPage) sayOnce(Key::Scene21BagBookFirstPageFourCondition, tornPages);
        if (pagenow == kLastPage && sayOnce(Key::Scene21BagBookLastPageGetClueCondition, lastPage))
            hintDone(33);
    }

    // Mirrors `turnForward`: from page 3, `n11` carries page 2 back, and the real leaf 2 reappears
    // once the flip has ended.
    Routine turnBack() {
        touchOff();
        co_await flipLeaf(--pagenow, "page_back");
        leaf(pagenow).show();
        touchOn();
    }

    ui::Object book_, checkbtn;
    int pagenow = kCover;
};

}  // namespace

void bookpartwindow(SceneView& scene) {
    const ui::Object closeUp = scene.openCloseUp("CJ2-1_Component_2050_lv02");
    closeUp.gameObject().attach<Book>(closeUp, scene._view);
}
