#pragma once

#include "shell/saves.h"

/// Hints are numbered from 0 in walkthrough order; from this id on there is none.
inline constexpr int kHintCount = 100;

/// Never without a pending id. Progress that cannot be read is made again from what the store tells.
TipsModel hintProgress();
/// In the order they were done.
std::vector<int> finishedHints();

/// The furthest part of the story that the store shows the player in: 0 the prologue, then chapters 1 to 4.
int chapterReached();

struct TipsFinish {
    /// Marks the hint done; a second time changes nothing.
    static void removenowfinishtips(int removeindex);
};
