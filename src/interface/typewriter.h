#pragma once

#include "shell/views.h"

/// Types text into a field, a character every 0.07 s, each in the place that it keeps once the text stands
/// whole. A behaviour has one typewriter running at a time.
class Typewriter {
public:
    explicit Typewriter(engine::Behaviour& owner) : owner_(owner) {}

    /// `typed` runs when the text stands whole, whether typed out or finished early.
    void type(ui::Object field, std::string text, Action typed = {});
    bool typing() const;
    void finish();

private:
    void playtexttimer();

    engine::Behaviour& owner_;
    ui::Object field_;
    std::string text_;
    Action typed_;
    size_t talktextindex = 0;
};
