#pragma once

#include "shell/views.h"

inline constexpr float kCrossFadeSeconds = 0.9f;

/// Opens one view and fades it in while the other fades out; ends once the old one is closed.
Done crossFade(const std::string& from, const std::string& to);

struct ChangeScene {
    /// From the saved scene to another, with touch off during the fade. A scene that keeps it off for longer
    /// holds it itself from its set-up on, which runs before this returns.
    static void ChangeScenecurrency(const std::string& openscene);
};

struct PartWindow {
    /// Fades a close-up in over `nowbasescene` and hands it to the HUD, which will close it. Touch is off
    /// during the fade; a caller that needs it off for longer holds it itself.
    static ui::Object OpenPartWindow(const std::string& pkgName, const std::string& windowname,
                                     ui::Object nowbasescene);
};
