#include "interface/typewriter.h"

#include "platform/ui/text.h"

namespace {
constexpr const char* kTick = "playtexttimer";
}

void Typewriter::type(ui::Object field, std::string text, Action typed) {
    field_ = std::move(field);
    text_ = std::move(text);
    typed_ = std::move(typed);
    talktextindex = 0;
    // The whole text is laid out at once, so that no letter moves as the rest comes in.
    field_.setText(text_);
    field_.reveal(0);
    owner_.cancelInvoke(kTick);
    owner_.invokeRepeating(kTick, 0.07, [this] { playtexttimer(); });
}

bool Typewriter::typing() const {
    return owner_.isInvoking(kTick);
}

void Typewriter::finish() {
    owner_.cancelInvoke(kTick);
    field_.setText(text_);
    if (const Action typed = std::exchange(typed_, {})) typed();
}

void Typewriter::playtexttimer() {
    if (talktextindex >= ui::letterCount(text_)) return finish();
    field_.reveal(talktextindex++);
}
