#include "platform/sdl/renderer.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <limits>

#include "platform/ui/stage.h"

namespace sdl {
namespace {

/// What a live frame spends, at most, on waiting for pictures that should show, on handing pictures to the
/// graphics device (about 4 ms a screenful; one larger picture still goes whole) and on letting textures go.
/// What does not fit is done in the next frames.
constexpr auto kLongestWait = std::chrono::milliseconds(2);
constexpr long kPixelsPerFrame = 500'000;
/// Pictures of closed views kept for when they open again: the windows of tools and hints, the faces in a
/// talk, the curtain between scenes. About 16 MiB, and those that have come back before are the last to go.
constexpr long kKeptPixels = 4'000'000;
/// Textures let go of are spread over the frames only while they hold little memory: a burst of closed views,
/// as when scenes follow each other quickly, goes at once.
constexpr long kMostRetiredPixels = 2'000'000;
/// Decoded pictures waiting to be handed over, beyond which a live renderer decodes only what should show:
/// some four frames' worth, enough to keep the device busy without holding a scene's pixels twice.
constexpr long kPixelsAhead = 2'000'000;
/// A picture that has not been drawn for this long, while its view stays open, gives up its memory.
constexpr double kIdleSeconds = 2;

Uint8 byteOf(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

SDL_Rect wholePixels(const Rect& rect) {
    const int left = std::lround(rect.x), top = std::lround(rect.y);
    return {left, top, static_cast<int>(std::lround(rect.right())) - left,
            static_cast<int>(std::lround(rect.bottom())) - top};
}

/// Decodes into the order that textures take.
Decoder::Decode inOrder(Decoder::Decode decode, bool swapped) {
    return [decode = std::move(decode), swapped](const std::string& resource) {
        engine::Pixels pixels = decode ? decode(resource) : engine::decodePicture(resource, swapped);
        if (pixels.swapped != swapped) pixels.swapRedAndBlue();
        return pixels;
    };
}

long pixelsOf(SDL_Texture* texture) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return long(width) * height;
}

}  // namespace

Matrix fitDesign(Vec2 screen) {
    const float scale = std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y);
    const Vec2 bars = (screen - kDesignSize * scale) * 0.5f;
    return {scale, 0, 0, scale, std::floor(bars.x), std::floor(bars.y)};
}

Renderer::Renderer(SDL_Renderer* target, Pace pace, Decoder::Decode decode, std::optional<bool> swapped)
    : target_(target),
      swapped_(swapped.value_or(takesSwapped(target))),
      live_(pace == Pace::Live),
      mayBeLateBelow_(live_ ? 0.3f : 0),
      decoder_(3, inOrder(std::move(decode), swapped_),
               live_ ? kPixelsAhead : std::numeric_limits<long>::max()) {
#ifdef __GLIBC__
    // Otherwise each decoding thread's heap keeps its picture's memory long after the picture has gone. The
    // price is that each new texture is memory fresh from the system: with a software device, making a
    // screenful costs about 4 ms where filling one again costs half of one. Keeping freed memory for reuse
    // instead held 86 MiB more at the peak of a playthrough.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    IMG_Init(IMG_INIT_WEBP);
    engine::Pixels white(8, 8);
    std::ranges::fill(white.argb, 0xffffffff);
    white_ = std::make_shared<engine::Texture>(std::move(white));
}

void Renderer::draw(Vec2 shake) {
    if (warmUp_ && warmUp_->done()) warmUp_.reset();
    auto sprites = ui::Stage::current().layout().sprites(fonts_);
    for (auto& sprite : sprites)
        if (!sprite.texture) sprite.texture = white_;
    // The last frame's pictures must not outlive what upload lets go.
    drawn_.clear();
    upload(sprites);

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target_, &width, &height);
    const Matrix view = fitDesign({float(width), float(height)});
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    blended_ = 0;
    for (const auto& sprite : sprites)
        drawSprite(sprite, view * Matrix::translation(shake * -1),
                   view * Rect{0, 0, kDesignSize.x, kDesignSize.y});
    std::ranges::stable_sort(drawn_, std::greater{},
                             [](const auto& texture) { return pixelsOf(texture.get()); });
    // Once a frame has drawn a picture, so as not to hold the first one up.
    if (live_ && !ways_.empty() && !std::exchange(warmingUp_, true)) warmUp_.emplace(target_);
}

void Renderer::forgetTextures() {
    retired_.clear();
    retiredPixels_ = 0;
    uploads_.clear();
    drawn_.clear();
    kept_.clear();
    keptPixels_ = 0;
}

/// Releases the pictures of closed views and those long out of sight, and decodes new ones side by side. A
/// live frame waits only a little, and only for pictures that would be missed: one that is just beginning to
/// fade in may come a frame or two late, and so may one that takes longer than that to decode. Such a picture
/// is waited for once: waiting again would only hold up the frames until it comes.
void Renderer::upload(const std::vector<ui::Sprite>& sprites) {
    const double now = engine::Clock::current().now();
    for (auto entry = uploads_.begin(); entry != uploads_.end();) {
        Upload& upload = entry->second;
        const bool closed = entry->first.expired();
        const bool idle = upload.lastDrawn <= now - kIdleSeconds && !upload.resource.empty() &&
                          (upload.texture || upload.decoding);
        if (!closed && !idle) {
            ++entry;
            continue;
        }
        if (upload.texture && !upload.resource.empty()) keep(upload.resource, std::move(upload.texture));
        if (closed)
            entry = uploads_.erase(entry);
        else
            (entry++)->second = {.resource = std::move(upload.resource), .revision = -1};
    }
    for (long let = 0;
         !retired_.empty() && (let < kPixelsPerFrame || retiredPixels_ > kMostRetiredPixels || !live_);
         retired_.pop_back()) {
        const long pixels = pixelsOf(retired_.back().get());
        let += pixels;
        retiredPixels_ -= pixels;
    }
    for (const auto& sprite : sprites) {
        const engine::Texture& texture = *sprite.texture;
        const auto [entry, isNew] = uploads_.try_emplace(sprite.texture);
        Upload& upload = entry->second;
        upload.lastDrawn = now;
        if (!isNew && upload.revision == texture.revision()) continue;
        upload.revision = texture.revision();
        upload.resource = texture.resource();
        if (upload.resource.empty())
            refill(upload.texture, texture.pixels());
        else if (!(upload.texture = takeKept(upload.resource)))
            upload.decoding = decoder_.decode(upload.resource);
    }

    const auto deadline = std::chrono::steady_clock::now() + (live_ ? kLongestWait : std::chrono::hours(1));
    long budget = live_ ? kPixelsPerFrame : std::numeric_limits<long>::max();
    for (const bool due : {true, false})
        for (const auto& sprite : sprites) {
            Upload& upload = uploads_[sprite.texture];
            if (!upload.decoding || (sprite.tint.a > mayBeLateBelow_) != due) continue;
            if (due) decoder_.hurry(*upload.decoding);
            const bool waits = due && !std::exchange(upload.waitedFor, true) && !upload.decoding->ready();
            waits_ += waits;
            if (budget > 0 && (waits ? upload.decoding->waitUntil(deadline) : upload.decoding->ready())) {
                const engine::Pixels pixels = std::exchange(upload.decoding, nullptr)->take();
                budget -= long(pixels.width) * pixels.height;
                upload.texture = makeTexture(pixels);
            } else {
                engine::Clock::current().requestRedraw();
            }
        }
}

void Renderer::keep(std::string resource, std::shared_ptr<SDL_Texture> texture) {
    const long pixels = pixelsOf(texture.get());
    released_.insert(resource);
    if (pixels > kKeptPixels / 2) {
        retire(std::move(texture));
        return;
    }
    kept_.push_back({std::move(resource), std::move(texture), pixels});
    for (keptPixels_ += pixels; keptPixels_ > kKeptPixels;) {
        auto gone =
            std::ranges::find_if(kept_, [&](const Kept& kept) { return !regulars_.contains(kept.resource); });
        if (gone == kept_.end()) gone = kept_.begin();
        keptPixels_ -= gone->pixels;
        retire(std::move(gone->texture));
        kept_.erase(gone);
    }
}

void Renderer::retire(std::shared_ptr<SDL_Texture> texture) {
    retiredPixels_ += pixelsOf(texture.get());
    retired_.push_back(std::move(texture));
}

std::shared_ptr<SDL_Texture> Renderer::takeKept(const std::string& resource) {
    if (released_.contains(resource)) regulars_.insert(resource);
    return takeOut(std::ranges::find(kept_, resource, &Kept::resource));
}

/// Making a texture costs the device more than filling one, so a kept picture of the same size, of those that
/// have not come back before, gives up its texture.
std::shared_ptr<SDL_Texture> Renderer::makeTexture(const engine::Pixels& pixels) {
    std::shared_ptr<SDL_Texture> texture = takeKeptOfSize(pixels.width, pixels.height);
    refill(texture, pixels);
    return texture;
}

std::shared_ptr<SDL_Texture> Renderer::takeKeptOfSize(int width, int height) {
    return takeOut(std::ranges::find_if(kept_, [&](const Kept& kept) {
        int keptWidth = 0, keptHeight = 0;
        SDL_QueryTexture(kept.texture.get(), nullptr, nullptr, &keptWidth, &keptHeight);
        return keptWidth == width && keptHeight == height && !regulars_.contains(kept.resource);
    }));
}

std::shared_ptr<SDL_Texture> Renderer::takeOut(std::deque<Kept>::iterator kept) {
    if (kept == kept_.end()) return nullptr;
    auto texture = std::move(kept->texture);
    keptPixels_ -= kept->pixels;
    kept_.erase(kept);
    return texture;
}

void Renderer::refill(std::shared_ptr<SDL_Texture>& texture, const engine::Pixels& pixels) {
    const engine::Pixels* handed = &pixels;
    if (pixels.swapped != swapped_) {
        // Swapped here, into memory kept for the next, still costs less than the device's converting.
        swapping_.width = pixels.width;
        swapping_.height = pixels.height;
        swapping_.argb.assign(pixels.argb.begin(), pixels.argb.end());
        swapping_.swapped = pixels.swapped;
        swapping_.swapRedAndBlue();
        handed = &swapping_;
    }
    int width = 0, height = 0;
    if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
    if (width != pixels.width || height != pixels.height) {
        SDL_Texture* made =
            SDL_CreateTexture(target_, swapped_ ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888,
                              SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
        texture = made ? std::shared_ptr<SDL_Texture>(made, SDL_DestroyTexture) : nullptr;
    }
    if (texture) SDL_UpdateTexture(texture.get(), nullptr, handed->argb.data(), pixels.width * 4);
    if (swapping_.argb.size() > 1'000'000) swapping_ = {};
}

void Renderer::drawSprite(const ui::Sprite& sprite, const Matrix& view, const Rect& frame) {
    const std::shared_ptr<SDL_Texture>& held = uploads_[sprite.texture].texture;
    SDL_Texture* texture = held.get();
    const SDL_Rect clip = wholePixels((view * sprite.clip).within(frame));
    if (!texture || SDL_RectEmpty(&clip)) return;

    const Matrix m = view * sprite.transform;
    const bool mirrored = m.determinant() < 0;
    const Vec2 across = Vec2{m.a, m.b} * (mirrored ? -1 : 1);
    const Vec2 size{sprite.size.x * across.length(),
                    sprite.size.y * std::abs(m.determinant()) / across.length()};
    const Vec2 corner = m * (sprite.size * 0.5f) - size * 0.5f;
    count(held, Rect{corner.x, corner.y, size.x, size.y}, across,
          Rect{float(clip.x), float(clip.y), float(clip.w), float(clip.h)});
    ways_.insert(drawPicture(target_, texture,
                             {.clip = clip,
                              .place = {corner.x, corner.y, size.x, size.y},
                              .degrees = std::atan2(across.y, across.x) / kRadiansPerDegree,
                              .mirrored = mirrored,
                              .additive = sprite.additive,
                              .tint = {byteOf(sprite.tint.r), byteOf(sprite.tint.g), byteOf(sprite.tint.b),
                                       byteOf(sprite.tint.a)}}));
}

/// A turned picture is taken as its share of the box around it.
void Renderer::count(const std::shared_ptr<SDL_Texture>& texture, const Rect& place, Vec2 across,
                     const Rect& clip) {
    const float cos = std::abs(across.x) / across.length(), sin = std::abs(across.y) / across.length();
    const Vec2 turned{place.width * cos + place.height * sin, place.width * sin + place.height * cos};
    const Rect box =
        Rect{place.centre().x - turned.x / 2, place.centre().y - turned.y / 2, turned.x, turned.y};
    const Rect shown = box.within(clip);
    if (shown.empty()) return;
    blended_ += std::lround(shown.width * shown.height * place.width * place.height / (turned.x * turned.y));
    if (std::ranges::find(drawn_, texture) == drawn_.end()) drawn_.push_back(texture);
}

}  // namespace sdl
