/*
 * Keeps one process-wide pointer to the active render texture; it is not owned and starts null.
 */
#include "UI/RenderTexture.h"

namespace Engine {
namespace {

RenderTexture*& ActiveSlot() {
    static RenderTexture* active = nullptr;
    return active;
}

}  // namespace

RenderTexture* RenderTexture::Active() {
    return ActiveSlot();
}

void RenderTexture::SetActive(RenderTexture* texture) {
    ActiveSlot() = texture;
}

}  // namespace Engine
