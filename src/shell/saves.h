#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/save_keys.h"

struct Tooldata {
    int id = 0;
    std::string name, clue, introduce;
    int times = 0;         ///< uses left
    bool watchad = false;  ///< its clue is unlocked
};

struct TipsModel {
    std::vector<int> alltipsnumberlist;  ///< the hints not yet done, ascending
    bool nowtipsalreadywatchad = false;  ///< the first of them is uncovered
};

/// Music, then effects.
using Volumes = std::array<float, 2>;

/// The typed face of the preference store: int, float and string as such, records and lists as JSON text.
/// No failure reaches the caller.
struct LocalSave {
    /// A key that is absent or cannot be read is logged and gives the fallback.
    template <class T>
    static T LoadData(SaveKey key, T fallback = {});
    template <class T>
    static bool SaveData(SaveKey key, const T& source, bool immedSave = true);
    static bool HasKey(SaveKey key);
    /// Under their stored spellings.
    static std::vector<std::string> SavedKeys();
    static void ClearAllData();
    /// True once each time that saving begins to fail, so that the player is told once that progress is
    /// not being kept, and again only after it was kept for a while.
    static bool TakeUnkeptNotice();
    /// Called as saving begins to fail.
    static void WhenUnkept(std::function<void()> tell);
};

struct InitGamedata {
    static TipsModel firstHintProgress();
    /// Writes the hint defaults that are still absent.
    static void FirstGameDataSet();
};

namespace ConditionState {
inline constexpr int notshow = 0, show = 1, alreadypickup = 2;
}

struct Condition {
    bool visible;
    int state;

    bool operator==(const Condition&) const = default;
};

/// How a scene object's stored integer is read. Each query first saves its default under a key that is
/// absent.
struct ControlItemCon {
    /// A flag: off until it is 1.
    static Condition ControlvisibleTwoTypeShow(SaveKey datapath);
    /// A thing lying about: there until it is 2.
    static Condition ControlvisibleTwoTypeHide(SaveKey datapath);
    /// Hidden, then shown, then taken.
    static Condition ControlvisibleThreeType(SaveKey datapath);
    /// Any number of steps.
    static Condition ControlvisibleVariedType(SaveKey datapath);
};

// The queries as a scene says them.

inline bool isSet(SaveKey flag) {
    return ControlItemCon::ControlvisibleTwoTypeShow(flag).visible;
}

inline bool isThere(SaveKey item) {
    return ControlItemCon::ControlvisibleTwoTypeHide(item).visible;
}

inline int stateOf(SaveKey object) {
    return ControlItemCon::ControlvisibleVariedType(object).state;
}

inline void save(SaveKey object, int state) {
    LocalSave::SaveData(object, state);
}
