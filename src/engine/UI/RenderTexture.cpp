#include "UI/RenderTexture.h"

namespace Engine {
namespace {

RenderTexture*& Active() {
    static RenderTexture* active = nullptr;
    return active;
}

}  // namespace

RenderTexture* RenderTexture::active() {
    return Active();
}

void RenderTexture::SetActive(RenderTexture* texture) {
    Active() = texture;
}

}  // namespace Engine
