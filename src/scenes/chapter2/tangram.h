#pragma once

#include <array>

#include "platform/engine/geometry.h"

/// The rules of the tangram: seven pieces that must fill a vase, either way round.
namespace tangram {

enum Piece { Large, Medium, Parallelogram, Square, Small, Keystone, OtherSmall };
inline constexpr int kPieces = 7;

struct Pose {
    Vec2 position;  ///< the middle of the piece's bounds
    int rotation = 0;
    bool mirrored = false;
};

using Layout = std::array<Pose, kPieces>;

Pose rotated(Piece piece, Pose pose);
/// A triangle is its own mirror image, so flipping one only turns it; the square does not change.
Pose flipped(Piece piece, Pose pose);
bool inPlayArea(Vec2 position);

/// Where a piece belongs, and how far from there it may be left.
struct Place {
    Pose pose;
    Vec2 from, to;
};

using Figure = std::array<Place, kPieces>;
extern const std::array<Figure, 2> figures;

/// How many of the figure's places hold a piece that fits them.
int placesFilled(const Figure& figure, const Layout& layout);

}  // namespace tangram
