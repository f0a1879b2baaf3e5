#include "platform/sdl/renderer.h"

#include <SDL_image.h>
#include <malloc.h>

#include "platform/ui/stage.h"

namespace sdl {
namespace {

Uint8 byteOf(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

SDL_Rect wholePixels(const Rect& rect) {
    const int left = std::lround(rect.x), top = std::lround(rect.y);
    return {left, top, static_cast<int>(std::lround(rect.right())) - left,
            static_cast<int>(std::lround(rect.bottom())) - top};
}

}  // namespace

Matrix fitDesign(Vec2 screen) {
    const float scale = std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y);
    const Vec2 bars = (screen - kDesignSize * scale) * 0.5f;
    return {scale, 0, 0, scale, std::floor(bars.x), std::floor(bars.y)};
}

Renderer::Renderer(SDL_Renderer* target, Pace pace)
    : target_(target), mayBeLateBelow_(pace == Pace::Live ? 0.3f : 0) {
#ifdef __GLIBC__
    // Otherwise each decoding thread's heap keeps its picture's memory long after the picture has gone.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    IMG_Init(IMG_INIT_WEBP);
    engine::Pixels white(8, 8);
    std::ranges::fill(white.argb, 0xffffffff);
    white_ = std::make_shared<engine::Texture>(std::move(white));
}

void Renderer::draw(Vec2 shake) {
    auto sprites = ui::Stage::current().layout().sprites(fonts_);
    for (auto& sprite : sprites)
        if (!sprite.texture) sprite.texture = white_;
    upload(sprites);

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target_, &width, &height);
    const Matrix view = fitDesign({float(width), float(height)});
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    for (const auto& sprite : sprites)
        drawSprite(sprite, view * Matrix::translation(shake * -1),
                   view * Rect{0, 0, kDesignSize.x, kDesignSize.y});
}

/// Releases the pictures of closed views, and decodes those of new ones side by side. A frame waits only for
/// the pictures that would be missed: one that is just beginning to fade in may come a frame or two late.
void Renderer::upload(const std::vector<ui::Sprite>& sprites) {
    std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& sprite : sprites) {
        const engine::Texture& texture = *sprite.texture;
        const auto [entry, isNew] = uploads_.try_emplace(sprite.texture);
        Upload& upload = entry->second;
        if (!isNew && upload.revision == texture.revision()) continue;
        upload.revision = texture.revision();
        if (texture.resource().empty())
            upload.texture = makeTexture(texture.pixels());
        else
            upload.decoding = std::async(std::launch::async, engine::decodePicture, texture.resource());
    }
    for (const auto& sprite : sprites) {
        Upload& upload = uploads_[sprite.texture];
        if (!upload.decoding.valid()) continue;
        if (sprite.tint.a > mayBeLateBelow_ ||
            upload.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            upload.texture = makeTexture(upload.decoding.get());
        else
            engine::Clock::current().requestRedraw();
    }
}

std::shared_ptr<SDL_Texture> Renderer::makeTexture(const engine::Pixels& pixels) const {
    SDL_Texture* texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             pixels.width, pixels.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.argb.data(), pixels.width * 4);
    return {texture, SDL_DestroyTexture};
}

void Renderer::drawSprite(const ui::Sprite& sprite, const Matrix& view, const Rect& frame) {
    SDL_Texture* texture = uploads_[sprite.texture].texture.get();
    const SDL_Rect clip = wholePixels((view * sprite.clip).within(frame));
    if (!texture || SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(target_, &clip);
    SDL_SetTextureBlendMode(texture, sprite.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, byteOf(sprite.tint.r), byteOf(sprite.tint.g), byteOf(sprite.tint.b));
    SDL_SetTextureAlphaMod(texture, byteOf(sprite.tint.a));

    const Matrix m = view * sprite.transform;
    const bool mirrored = m.determinant() < 0;
    const Vec2 across = Vec2{m.a, m.b} * (mirrored ? -1 : 1);
    const Vec2 size{sprite.size.x * across.length(),
                    sprite.size.y * std::abs(m.determinant()) / across.length()};
    const Vec2 corner = m * (sprite.size * 0.5f) - size * 0.5f;
    // Filtering is wasted on a picture that lands pixel for pixel.
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const bool exact = across == Vec2{1, 0} && size == Vec2{float(width), float(height)} &&
                       corner == Vec2{std::floor(corner.x), std::floor(corner.y)};
    SDL_SetTextureScaleMode(texture, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const SDL_FRect place{corner.x, corner.y, size.x, size.y};
    SDL_RenderCopyExF(target_, texture, nullptr, &place, std::atan2(across.y, across.x) / kRadiansPerDegree,
                      nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace sdl
