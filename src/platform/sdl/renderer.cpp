#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include <future>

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

Renderer::Renderer(SDL_Renderer* target) : target_(target) {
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

/// Releases the pictures of closed views, and decodes those of new ones side by side.
void Renderer::upload(const std::vector<ui::Sprite>& sprites) {
    std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });
    std::vector<std::pair<Upload*, std::future<engine::Pixels>>> decoding;
    for (const auto& sprite : sprites) {
        const engine::Texture& texture = *sprite.texture;
        const auto [entry, isNew] = uploads_.try_emplace(sprite.texture);
        if (!isNew && entry->second.revision == texture.revision()) continue;
        entry->second.revision = texture.revision();
        if (texture.resource().empty())
            entry->second.texture = makeTexture(texture.pixels());
        else
            decoding.emplace_back(&entry->second,
                                  std::async(std::launch::async, engine::decodePicture, texture.resource()));
    }
    for (auto& [upload, pixels] : decoding) upload->texture = makeTexture(pixels.get());
}

std::shared_ptr<SDL_Texture> Renderer::makeTexture(const engine::Pixels& pixels) const {
    SDL_Texture* texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             pixels.width, pixels.height);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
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
    const SDL_FRect place{corner.x, corner.y, size.x, size.y};
    SDL_RenderCopyExF(target_, texture, nullptr, &place, std::atan2(across.y, across.x) / kRadiansPerDegree,
                      nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace sdl
