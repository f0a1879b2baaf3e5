#include "platform/video/player.h"

#include "platform/audio/source.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/video/theora.h"

namespace video {

class Player::Playback : public engine::Animator, public std::enable_shared_from_this<Playback> {
public:
    void open(std::string file) {
        file_ = std::move(file);
        attempt([&] { film_.emplace(engine::Resources::current().read(file_)); });
        show(0);
    }

    void cancel() { over_ = true; }

    State state() const override { return over_ ? State::Over : State::Finite; }

    void advance(float seconds) override {
        if (over_) return;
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
            engine::Pixels pixels(1, 1);
            if (const auto self = weak.lock(); self && self->film_)
                self->attempt([&] { pixels = self->film_->frame(frame); });
            return pixels;
        });
    }

    void attempt(const engine::Action& decoding) try { decoding(); } catch (const std::runtime_error& error) {
        engine::log(engine::Level::Error, "cannot play " + file_ + ": " + error.what());
        film_.reset();
    }

    std::string file_;
    std::optional<Theora> film_;
    double time_ = 0;
    int shown_ = 0;
    bool over_ = false;
};

Player& Player::place(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1) + "(Clone)";
    return engine::World::current().root().addChild(name).attach<Player>(path);
}

Player::Player(std::string path) : path_(std::move(path)), playback_(std::make_shared<Playback>()) {
    playback_->open(path_ + ".ogv");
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
    engine::Clock::current().add(playback_);
    return playback_->done.then(whileAlive([&sound] { sound.stop(); }));
}

}  // namespace video
