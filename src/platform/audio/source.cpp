/*
 * Plays clips through the current Output while keeping its own countdown of seconds left, so
 * whether a source is playing depends on the frame time passed to it. Starting a clip sets the
 * countdown from the length in the manifest, and a missing clip yields 0, which counts as not
 * playing.
 */
#include "platform/audio/source.h"

#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace audio {

Source::~Source() {
    stop();
}

double Source::begin(bool looping) {
    const std::string file = clip + ".ogg";
    if (!engine::Resources::current().has(file)) {
        engine::log(engine::Level::Warning, "no clip " + clip);
        return 0;
    }
    Output::current().start(*this, file, looping);
    return engine::Resources::current().secondsOf(file);
}

void Source::play() {
    stop();
    left_ = length_ = begin(startedLooping_ = loop);
}

void Source::playOneShot() {
    left_ = std::max(left_, begin(false));
}

void Source::stop() {
    Output::current().stop(*this);
    left_ = length_ = 0;
    paused_ = startedLooping_ = false;
}

void Source::setPaused(bool paused) {
    Output::current().setPaused(*this, paused_ = paused);
}

bool Source::isPlaying() const {
    return left_ > 0 && !paused_;
}

void Source::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    Output::current().applyVolume(*this);
}

// With a 10 second loop, 0.5 left and a 0.7 step, the countdown reaches -0.2 and becomes 9.8, so
// the overshoot is kept.
void Source::update(float seconds) {
    if (!isPlaying() || (left_ -= seconds) > 0) return;
    // `loop` may have changed since the clip began; what counts is how it stands at the clip's end.
    if (loop && startedLooping_)
        left_ = length_ - std::fmod(-left_, length_);
    else if (loop)
        play();
    else if (startedLooping_)
        stop();
}

}  // namespace audio
