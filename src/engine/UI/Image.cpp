/*
 * Works out an image's size in canvas units from its active sprite and the canvas's reference
 * density. The preferred sizes and SetNativeSize both divide the sprite's pixel size by
 * PixelsPerUnit.
 */
#include "UI/Image.h"

#include "Math/Mathf.h"
#include "UI/AssetAccess.h"
#include "UI/Canvas.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
    Change(_fillAmount, Mathf::Clamp01(amount));
}

float Image::PixelsPerUnit() const {
    return PixelsPerUnit(GetCanvas());
}

float Image::PixelsPerUnit(const Canvas* canvas) const {
    float spritePpu = 100.0f;
    if (auto metrics = SpriteMetricsOf(ActiveSprite().get())) spritePpu = metrics->pixelsPerUnit;
    float referencePpu = 100.0f;
    if (canvas) referencePpu = canvas->referencePixelsPerUnit;
    // A sprite density of 200 on a reference of 100 gives 2, so 64 pixels cover 32 units.
    return referencePpu > 0.0f ? spritePpu / referencePpu : spritePpu;
}

void Image::SetNativeSize() {
    auto metrics = SpriteMetricsOf(ActiveSprite().get());
    RectTransform* rt = GetRectTransform();
    if (!metrics || !rt) return;
    float ppu = PixelsPerUnit() * pixelsPerUnitMultiplier;
    if (ppu <= 0.0f) return;
    // Anchors meet first, so that the size delta set next is the full size and not an addition to
    // a stretched one.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(metrics->size / ppu);
}

float Image::PreferredWidth() const {
    auto metrics = SpriteMetricsOf(ActiveSprite().get());
    float ppu = PixelsPerUnit();
    return metrics && ppu > 0.0f ? metrics->size.x / ppu : 0.0f;
}

float Image::PreferredHeight() const {
    auto metrics = SpriteMetricsOf(ActiveSprite().get());
    float ppu = PixelsPerUnit();
    return metrics && ppu > 0.0f ? metrics->size.y / ppu : 0.0f;
}

}  // namespace Engine
