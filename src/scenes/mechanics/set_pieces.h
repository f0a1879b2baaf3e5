#pragma once

#include "scenes/mechanics/scene_view.h"

/// Lays a shared component over the view and any close-ups in it.
ui::Object cover(ui::Object view, const std::string& package, const std::string& item);

/// Smoke over the view: its "t0" thickens it and its "t1" clears it.
ui::Object addSmoke(ui::Object view);
/// Smoke that a scene is entered through, and the hold that keeps touch off from its first frame until it has
/// cleared.
struct EntrySmoke {
    ui::Object smoke;
    TouchHold held;

    explicit operator bool() const { return static_cast<bool>(smoke); }
};

/// It stands thick from now on.
EntrySmoke holdSmoke(ui::Object view);
/// Afterwards the smoke is gone; the caller holds touch meanwhile.
Routine clearSmoke(ui::Object smoke);
/// Afterwards the smoke is gone, and so is its hold on touch.
Routine clearSmoke(EntrySmoke entry);

/// The chapter's card, not yet faded in.
ui::Object addTitleCard(ui::Object view, int chapter);
/// Fades the card in and out, holding touch off meanwhile.
Routine titleCard(ui::Object view, int chapter);

/// The prologue's way on: through the dark rather than by a cross-fade.
void storyTransition(SceneView& scene, std::string next, Action stopSound);

/// A sheet of text as a further close-up, which any tap closes.
void showNote(ui::Object view, std::string text);
/// The button shows that note.
void noteButton(ui::Object view, ui::Object button, std::string text);
