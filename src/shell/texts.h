#pragma once

#include <string>

struct ReadTipstext {
    /// The hint's line, its bracketed words turned red.
    static std::string gettipstext(int progressnum);
};

/// The two books; their pages count from 1.
struct ReadCheckTextScene21 {
    static std::string getchecktextscene21(int pagenum);
};

struct ReadCheckTextScene41 {
    static std::string getchecktextscene41(int pagenum);
};
