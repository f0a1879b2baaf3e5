#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/texture.h"

namespace video {

/// The pictures of an Ogg Theora file. None is decoded until it is asked for.
class Theora {
public:
    /// Throws std::runtime_error if the bytes are not a whole Theora stream.
    explicit Theora(std::string_view file);
    ~Theora();

    int frameCount() const;
    double framesPerSecond() const;
    /// Decodes up to that frame, from the last one asked for or from a key frame, whichever is nearer.
    engine::Pixels frame(int index);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace video
