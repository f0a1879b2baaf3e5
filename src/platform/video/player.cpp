#include "platform/video/player.h"

#include <future>
#include <optional>

#include "platform/audio/source.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/video/theora.h"

namespace video {

class Player::Playback : public engine::Animator, public std::enable_shared_from_this<Playback> {
public:
    /// Reading and parsing a whole film takes longer than a frame, so it is done aside while the screen that
    /// shows it comes up; the first picture shows as soon as it is ready, and playing waits for it.
    void open(std::string file) {
        file_ = std::move(file);
        loading_ = std::async(std::launch::async, [file = file_] {
            return std::make_unique<Theora>(engine::Resources::current().read(file));
        });
    }

    void start() { playing_ = true; }
    /// The film is not read on after its player has gone, nor after the game's files.
    void cancel() {
        over_ = true;
        if (loading_.valid()) loading_.wait();
        if (ahead_.valid()) ahead_.wait();
    }

    /// Loading keeps nothing waiting for it, until the film is played.
    State state() const override {
        if (over_) return State::Over;
        if (playing_) return State::Finite;
        return loading_.valid() ? State::Endless : State::Paused;
    }

    void advance(float seconds) override {
        if (over_) return;
        if (loading_.valid()) {
            if (!playing_ && loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            attempt([&] { film_ = loading_.get(); });
            show(0);
        }
        if (!playing_) return;
        time_ += seconds;
        const int due = film_ ? static_cast<int>(time_ * film_->framesPerSecond()) : 0;
        over_ = !film_ || due >= film_->frameCount();
        if (over_)
            done.fire();
        else if (due != shown_)
            show(due);
    }

    const std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture>(engine::Pixels(1, 1));
    const engine::Done done;

private:
    void show(int frame) {
        shown_ = frame;
        texture->applyLazily([weak = weak_from_this(), frame] {
            const auto self = weak.lock();
            return self ? self->picture(frame) : engine::Pixels(1, 1);
        });
    }

    /// A picture is made only when it comes to be drawn; then the next one is decoded aside while this one
    /// shows, so that a window playing the film does not decode in its frames. Where nothing draws, nothing
    /// is decoded.
    engine::Pixels picture(int frame) {
        engine::Pixels pixels(1, 1);
        std::optional<engine::Pixels> decoded;
        if (ahead_.valid()) attempt([&] { decoded = ahead_.get(); });
        if (!film_) return pixels;
        if (aheadFrame_ == frame && decoded)
            pixels = std::move(*decoded);
        else
            attempt([&] { pixels = film_->frame(frame); });
        // The next picture wanted, at the pace that pictures have been wanted: every one where each frame is
        // drawn, skipping as many as the drawing skips where it falls behind.
        const int pace = std::max(1, frame - lastDrawn_);
        lastDrawn_ = frame;
        if (film_ && !over_ && frame + pace < film_->frameCount()) {
            aheadFrame_ = frame + pace;
            ahead_ = std::async(std::launch::async,
                                [film = film_.get(), next = aheadFrame_] { return film->frame(next); });
        }
        return pixels;
    }

    void attempt(const engine::Action& decoding) try { decoding(); } catch (const std::runtime_error& error) {
        engine::log(engine::Level::Error, "cannot play " + file_ + ": " + error.what());
        film_.reset();
    }

    std::string file_;
    std::future<std::unique_ptr<Theora>> loading_;
    std::unique_ptr<Theora> film_;
    std::future<engine::Pixels> ahead_;  ///< the picture after the one last drawn, decoding
    int aheadFrame_ = -1, lastDrawn_ = 0;
    double time_ = 0;
    int shown_ = 0;
    bool playing_ = false, over_ = false;
};

Player& Player::place(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1) + "(Clone)";
    return engine::World::current().root().addChild(name).attach<Player>(path);
}

Player::Player(std::string path) : path_(std::move(path)), playback_(std::make_shared<Playback>()) {
    playback_->open(path_ + ".ogv");
    engine::Clock::current().add(playback_);
}

Player::~Player() {
    playback_->cancel();
}

std::shared_ptr<engine::Texture> Player::targetTexture() const {
    return playback_->texture;
}

engine::Done Player::play(float volume) {
    auto& sound = gameObject().attach<audio::Source>();
    sound.clip = path_;
    sound.setVolume(volume);
    sound.play();
    playback_->start();
    return playback_->done.then(whileAlive([&sound] { sound.stop(); }));
}

}  // namespace video
