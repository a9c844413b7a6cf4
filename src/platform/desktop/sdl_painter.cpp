/*
 * Draws a canvas batch by batch, in order, on the renderer's current target. Each batch sets its
 * own clip and blend mode before its triangles are handed over. Textures are uploaded when a batch
 * first needs them and again when their revision changes; the copies are kept between frames and
 * dropped once the original is gone.
 */
#include "platform/desktop/sdl_painter.h"

namespace velmora {

namespace {

SDL_BlendMode toSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Screen:
            // Adds source * alpha to target * (1 - source) and leaves the target's alpha alone. An
            // opaque 0.5 over 0.5 gives 0.5 + 0.25 = 0.75.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                              SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                              SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        case BlendMode::Normal:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

SDL_Point framePixels(Size content) {
    return {toPixels(content.width), toPixels(content.height)};
}

void SdlPainter::paint(const Canvas& canvas) {
    // This has to come before any drawing: the map is keyed by address, and a new texture may sit
    // where a dead one was and would be taken for it.
    std::erase_if(uploads, [](const auto& entry) { return entry.second.original.expired(); });
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (const Batch& batch : canvas.batches()) {
        paintBatch(canvas, batch);
    }
    // The clip is renderer state and would otherwise also cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlPainter::paintBatch(const Canvas& canvas, const Batch& batch) {
    SDL_Texture* texture = batch.texture ? copyOf(*batch.texture) : nullptr;
    const int left = toPixels(batch.clip.x);
    const int top = toPixels(batch.clip.y);
    // Both edges are converted and then subtracted, so clips that share an edge meet on the same
    // pixel. Converting the width by itself could leave a gap or an overlap.
    const SDL_Rect clip{left, top, toPixels(batch.clip.right()) - left, toPixels(batch.clip.bottom()) - top};
    // A texture without a copy skips the batch, since a null texture would make SDL fill the
    // shapes with plain colour.
    if ((batch.texture && !texture) || SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(renderer, &clip);

    const auto setBlendMode = [&](SDL_BlendMode mode) {
        return (texture ? SDL_SetTextureBlendMode(texture, mode)
                        : SDL_SetRenderDrawBlendMode(renderer, mode)) == 0;
    };
    // The software renderer has no "screen"; adding looks closest.
    if (!setBlendMode(toSdl(batch.blendMode))) setBlendMode(SDL_BLENDMODE_ADD);

    // SDL gets pointers to the batch's first vertex, so the batch's indices count from there and
    // not from the start of the canvas. The stride lets it pick position, colour and texture
    // coordinates out of the same array.
    const Vertex& first = canvas.vertices()[batch.firstVertex];
    constexpr int STRIDE = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer, texture, &first.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.u, STRIDE,
                          static_cast<int>(batch.vertexCount), &canvas.indices()[batch.firstIndex],
                          static_cast<int>(batch.indexCount), sizeof(int));
}

SDL_Texture* SdlPainter::copyOf(const Texture& texture) {
    Upload& upload = uploads[&texture];
    if (upload.revision == texture.revision) return upload.copy.get();

    // A weak reference, so that the cache never keeps a texture alive; paint uses it to see which
    // ones have gone.
    upload.original = texture.weak_from_this();
    upload.revision = texture.revision;
    const Bitmap bitmap = texture.pixels();
    if (bitmap.pixels.empty()) return nullptr;
    if (!upload.copy) {
        upload.copy.reset(SDL_CreateTexture(renderer, BITMAP_FORMAT, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                            bitmap.height));
    }
    SDL_UpdateTexture(upload.copy.get(), nullptr, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureScaleMode(upload.copy.get(), texture.filter == TextureFilter::Linear
                                                   ? SDL_ScaleModeLinear
                                                   : SDL_ScaleModeNearest);
    return upload.copy.get();
}

}  // namespace velmora
