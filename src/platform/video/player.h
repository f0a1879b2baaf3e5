#pragma once

#include "platform/engine/texture.h"
#include "platform/engine/world.h"

namespace video {

/// Plays a resource such as "Prefabs/video" on the game's clock: its .ogv into a texture, its .ogg as sound.
/// A video that cannot be decoded is logged and ends early, so that the story goes on.
class Player : public engine::Behaviour {
public:
    /// On a new object at the top of the tree, named as "video(Clone)" is. It waits on its first frame.
    static Player& place(const std::string& path);

    explicit Player(std::string path);
    ~Player() override;

    std::shared_ptr<engine::Texture> targetTexture() const;
    engine::Done play(float volume);

private:
    class Playback;

    std::string path_;
    std::shared_ptr<Playback> playback_;
};

}  // namespace video
