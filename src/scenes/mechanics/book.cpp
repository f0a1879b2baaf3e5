/*
 * Leafs through a book by moving one page number between 0 and the count of pages. leafThrough
 * keeps it in a Reading that the buttons share; a turn changes the number at once and then holds
 * touch while the flip plays, so that two turns do not overlap.
 */
#include "scenes/mechanics/book.h"

#include "scenes/mechanics/set_pieces.h"

namespace {

/// A book during one opening of its close-up.
struct Reading : Book {
    int pagenow = 0;  ///< 0 is the shut cover

    // With 5 pages, leaf 1 is child 5 and leaf 5 is child 1; 0 gives the gutter, child 6, and 6
    // gives the back, child 0.
    ui::Object leaf(int page) const { return closeUp.childAt(pages + 1 - page); }

    void showLeaves(bool shown) const {
        for (int page = 0; page <= pages + 1; ++page) leaf(page).setAlpha(shown);
        checkbtn.setVisible(shown);
    }

    ui::Transition coverFlip(bool opening) const {
        return closeUp.transition("cover_flip")
            .on("change1", [part = insideCover, opening] { part.setAlpha(opening); })
            .on("change3", [part = leftLeaf, opening] { part.setAlpha(opening); });
    }
};

Routine turnForward(std::shared_ptr<Reading> book) {
    const TouchHold held = holdTouch();
    AudioManager::BookPage();
    const int from = book->pagenow++;
    if (from == 0) {
        book->showLeaves(true);
        co_await book->coverFlip(true).play();
        book->closeUp.setPage(1);
    } else {
        // The turning leaf carries the page being left, while hiding that leaf bares the next one.
        // Leaving page 2, both steps use 2 and turnedTo gets 3.
        book->leaf(from).hide();
        book->turningLeaf.setPage(from);
        co_await book->closeUp.transition("page_flip").play();
        book->turnedTo(book->pagenow);
    }
}

Routine turnBack(std::shared_ptr<Reading> book) {
    const TouchHold held = holdTouch();
    const int to = --book->pagenow;
    if (to == 0) {
        book->closeUp.setPage(0);
        book->leftLeaf.setAlpha(0);
        co_await book->coverFlip(false).playReverse();
        // Comes last, so that the leaves stay visible until the cover has shut.
        book->showLeaves(false);
    } else {
        AudioManager::BookPage();
        book->turningLeaf.setPage(to);
        co_await book->closeUp.transition("page_back").play();
        // Waits for the turning leaf to land, then undoes the hide from turnForward.
        book->leaf(to).show();
    }
}

}  // namespace

void leafThrough(SceneView& scene, Book book) {
    const auto reading = std::make_shared<Reading>(Reading{std::move(book)});
    reading->showLeaves(false);
    reading->forward.onTap([&scene, reading] {
        if (reading->pagenow < reading->pages) scene.start(turnForward(reading));
    });
    reading->backward.onTap([&scene, reading] {
        if (reading->pagenow > 0) scene.start(turnBack(reading));
    });
    reading->checkbtn.onTap([&scene, reading] {
        buttonClick();
        showNote(scene._view, reading->text(reading->pagenow));
    });
}
