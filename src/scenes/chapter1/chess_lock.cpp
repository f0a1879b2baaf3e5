#include "scenes/chapter1/chess_lock.h"

namespace {

constexpr float kStep = 110;

/// For each pair, the `colornum` of the piece that stands in the river.
using River = std::array<int, 10>;
constexpr int kNobody = 9;

/// Who stands in the river once that piece has stepped down or up; nothing if it cannot.
std::optional<int> afterStep(int inRiver, int colornum, bool down) {
    const bool forward = down == (colornum == 0);
    if (forward && inRiver == kNobody) return colornum;
    if (!forward && inRiver == colornum) return kNobody;
    return std::nullopt;
}

struct Board {
    SceneView& scene;
    ui::Object closeUp;
    ClueGate clue;
    SuccessOnce solved;
    River groupresultdic{};
};

Routine judgegameover(std::shared_ptr<Board> board) {
    co_await engine::nextFrame();
    if (board->groupresultdic != kChessCombination || !board->clue.open()) co_return;
    // The hint of how to push a piece belongs to the board that is still locked.
    board->closeUp["cue"].hide();
    board->solved();
}

void swipePiece(const std::shared_ptr<Board>& board, ui::Object piece, float distance) {
    auto& chess = piece.as<ChessComponent>();
    int& inRiver = board->groupresultdic[chess.groupnum - 1];
    const auto next = afterStep(inRiver, chess.colornum, distance > 0);
    if (distance == 0 || !chess.canmove || !next) return;

    chess.canmove = false;
    inRiver = *next;
    piece.setPosition(piece.position() + Vec2{0, distance > 0 ? kStep : -kStep});
    if (inRiver != kNobody) board->scene.start(judgegameover(board));
    board->clue.remind();
    AudioManager::MoveChess();
}

}  // namespace

void chessLock(SceneView& scene, ui::Object closeUp, ClueGate clue, SuccessOnce solved) {
    const auto board = std::make_shared<Board>(Board{scene, closeUp, std::move(clue), std::move(solved)});
    board->groupresultdic.fill(kNobody);
    for (int i = 0; i < 2 * std::ssize(kChessCombination); ++i) {
        const ui::Object piece = closeUp.childAt(i + 1);
        piece.setName(std::to_string(i));
        piece.as<ChessComponent>() = {.colornum = i % 2, .groupnum = i / 2 + 1};
        piece.onSwipe(
            [board, piece](ui::Swipe swipe) { swipePiece(board, piece, swipe.last.y - swipe.start.y); },
            [piece] { piece.as<ChessComponent>().canmove = true; });
    }
}
