#pragma once

#include "shell/views.h"

inline constexpr float kCrossFadeSeconds = 0.9f;

/// Opens one view and fades it in while the other fades out; ends once the old one is closed.
Done crossFade(const std::string& from, const std::string& to);

struct ChangeScene {
    /// From the saved scene to another. `canttouch` leaves touch off afterwards.
    static void ChangeScenecurrency(const std::string& openscene, bool canttouch = false);
};

struct PartWindow {
    /// Fades a close-up in over `nowbasescene` and hands it to the HUD, which will close it.
    static ui::Object OpenPartWindow(const std::string& pkgName, const std::string& windowname,
                                     ui::Object nowbasescene, bool canttouch = false);
};
