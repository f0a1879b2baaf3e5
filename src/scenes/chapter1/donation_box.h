#pragma once

#include "scenes/mechanics/scene_view.h"

inline constexpr int kDonationBoxWhole = 1, kDonationBoxOpen = 2;

/// 0 while it lacks a tile.
inline int donationBoxState() {
    return ControlItemCon::ControlvisibleThreeType(Key::Scene12DeskDonationCondition).state;
}

/// The picture puzzle on the box's front, as a close-up. `changed` is called whenever its state has moved on.
void openDonationBox(SceneView& scene, Action changed);
