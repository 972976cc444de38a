/*
 * Collapses the anchors first, so that the size delta is the size itself: 200 pixels at uvRect
 * width 0.5 give 100.
 */
#include "UI/RawImage.h"

#include "UI/AssetAccess.h"

namespace Engine {

void RawImage::SetNativeSize() {
    auto size = TextureSizeOf(texture.Get().get());
    RectTransform* rt = GetRectTransform();
    if (!size || !rt) return;
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({size->x * uvRect->width, size->y * uvRect->height});
}

}  // namespace Engine
