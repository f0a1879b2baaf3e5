/*
 * Judges a layout of seven pieces against two finished vases and works out how a piece turns or
 * flips. No state is kept: the functions take poses or a layout and return a new value. A piece
 * fits when its reduced turn and its mirroring match exactly and its middle lies within the
 * place's rectangle.
 */
#include "scenes/chapter2/tangram.h"

namespace tangram {
namespace {

/// The turn after which the piece looks the same.
int symmetryOf(Piece piece) {
    return piece == Square ? 90 : piece == Parallelogram ? 180 : 360;
}

// Only the piece's turn is reduced, so a place must store a rotation below the symmetry: a square
// at 135 gives 135 % 90 = 45 and matches a stored 45.
bool fits(Piece piece, const Pose& pose, const Place& place) {
    const auto [x, y] = pose.position;
    return pose.rotation % symmetryOf(piece) == place.pose.rotation && pose.mirrored == place.pose.mirrored &&
           x >= place.from.x && x <= place.to.x && y >= place.from.y && y <= place.to.y;
}

}  // namespace

// Entries follow the order of Piece. The keystone's range is left empty because placesFilled()
// does not test it.
const std::array<Figure, 2> figures{{
    {{
        {{{370, 504}, 270}, {310, 444}, {430, 564}},
        {{{369, 356}, 180}, {319, 306}, {419, 406}},
        {{{498, 632}, 0, true}, {448, 582}, {548, 682}},
        {{{283, 592}, 45}, {233, 542}, {333, 642}},
        {{{240, 673}, 90}, {190, 623}, {290, 723}},
        {{{370, 675}}, {}, {}},
        {{{327, 422}, 90}, {277, 372}, {377, 472}},
    }},
    {{
        {{{371, 505}, 90}, {341, 475}, {401, 535}},
        {{{368, 356}, 180}, {348, 336}, {388, 376}},
        {{{244, 641}, 0}, {224, 621}, {264, 661}},
        {{{453, 594}, 45}, {433, 574}, {473, 614}},
        {{{498, 675}, 270}, {478, 655}, {518, 695}},
        {{{370, 675}}, {}, {}},
        {{{414, 419}, 270}, {394, 399}, {434, 439}},
    }},
}};

Pose rotated(Piece piece, Pose pose) {
    pose.rotation = (pose.rotation + (piece == Square ? 45 : 90)) % 360;
    return pose;
}

Pose flipped(Piece piece, Pose pose) {
    if (piece == Parallelogram)
        pose.mirrored = !pose.mirrored;
    else if (piece != Square)
        pose.rotation = (360 - pose.rotation) % 360;
    return pose;
}

bool inPlayArea(Vec2 position) {
    return position.x >= 0 && position.x <= 750 && position.y >= 134 && position.y <= 1104;
}

int placesFilled(const Figure& figure, const Layout& layout) {
    const auto holds = [&](Piece place, Piece piece) { return fits(piece, layout[piece], figure[place]); };
    int filled = 1;  // the keystone, which cannot be moved
    for (const Piece piece : {Large, Medium, Parallelogram, Square}) filled += holds(piece, piece);
    // Either small triangle may fill either place. One cannot fill both, because the ranges of the
    // two places do not overlap.
    for (const Piece place : {Small, OtherSmall}) filled += holds(place, Small) || holds(place, OtherSmall);
    return filled;
}

}  // namespace tangram
