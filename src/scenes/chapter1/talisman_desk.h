#pragma once

#include "scenes/mechanics/scene_view.h"

/// The side room's desk: ink is mixed in the stone and brushed on the plaque, and the paper takes its print.
class TalismanDesk {
public:
    explicit TalismanDesk(SceneView& scene) : scene_(scene) {}

    /// Gives the desk in the room the look of its saved state.
    void tablecondition() const;
    void tablepartwindow();
    /// The paper has touched the painted plaque.
    Routine talismanenterwood();

private:
    void tapInkstone();
    void pourPowder();
    Routine pourLiquor();
    void dipBrush();
    Routine paintPlaque();
    void armTriggers() const;

    SceneView& scene_;
    ui::Object closeUp_, fuzhi, fuzhiwood;
    Vec2 talismanpos;
    bool talismanenterwoodfinish = false;
};
