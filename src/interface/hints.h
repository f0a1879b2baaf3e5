#pragma once

#include "shell/saves.h"

/// Hints are numbered from 0 in walkthrough order; from this id on there is none.
inline constexpr int kHintCount = 100;

/// Never without a pending id.
TipsModel hintProgress();
/// In the order they were done.
std::vector<int> finishedHints();

struct TipsFinish {
    /// Marks the hint done; a second time changes nothing.
    static void removenowfinishtips(int removeindex);
};
