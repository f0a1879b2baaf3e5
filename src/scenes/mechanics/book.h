#pragma once

#include "scenes/mechanics/scene_view.h"

/// A book that opens on its cover and is leafed through by taps. The close-up's first children are its back,
/// its leaves from last to first, and its gutter; it has the transitions "cover_flip", "page_flip" and
/// "page_back".
struct Book {
    ui::Object closeUp;
    int pages;
    ui::Object forward, backward;
    ui::Object checkbtn;     ///< shows the whole text of the open page
    ui::Object insideCover;  ///< swings open from the label "change1" on
    ui::Object leftLeaf;     ///< lies open from "change3" on
    ui::Object turningLeaf;  ///< its "c1" is the page that it carries
    std::function<std::string(int page)> text;
    std::function<void(int page)> turnedTo;  ///< after a leaf has been turned forward
};

void leafThrough(SceneView& scene, Book book);
