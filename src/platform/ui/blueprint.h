#pragma once

#include <map>
#include <optional>

#include "platform/ui/hit_mask.h"
#include "platform/ui/object.h"
#include "platform/ui/text.h"

namespace ui {

enum class Kind { Group, Area, Button, Clip, Progress, Slider, List, Text, Loader };

struct Step {
    float at = 0, duration = 0;
    int runs = 1;
    bool yoyo = false;
    Ease ease = Ease::InOut;
    std::vector<float> values;

    float end() const { return at + duration * runs; }
    float valueAt(float time) const;
};

struct Score {
    struct Track {
        std::string target;
        Property property;
        std::vector<Step> steps;
    };
    struct Mark {
        float at;
        std::string name;
        bool isEvent;
    };

    std::string name;
    bool automatic = false, loops = false;
    float length = 0;
    std::vector<Track> tracks;
    std::vector<Mark> marks;
};

/// An object as the cooker described it.
struct Blueprint {
    struct PageRule {
        int up;  ///< how many ancestors beyond the parent the controller is
        std::string controller;
        std::vector<int> pages;
    };

    std::string name, item, text, url, behaviour;
    Kind kind = Kind::Group;
    Rect box;
    Vec2 pivot;
    std::optional<Rect> clip;  ///< in the parent's coordinates
    bool visible = true, touchable = true, anchor = false, additive = false, playing = false;
    float alpha = 1, rotation = 0, scale = 1;
    float fps = 12, turn = 0, pitch = 0;
    Vec2 roll;
    std::optional<int> order;

    std::shared_ptr<engine::Texture> picture;
    std::optional<Color> fill;
    HitMask mask;
    TextStyle style;

    std::map<std::string, int, std::less<>> controllers;
    std::vector<PageRule> pageRules;
    std::vector<Score> scores;
    std::vector<Blueprint> children;
};

/// Reads a cooked item such as "lumo/Main/slot".
Blueprint readBlueprint(const std::string& path);
/// Whether the assets hold the item at "ui://Main/slot" or a short address.
bool hasItem(const std::string& address);
/// The item's path for "ui://Main/slot" or a short address.
std::string pathOfAddress(const std::string& address);

}  // namespace ui
