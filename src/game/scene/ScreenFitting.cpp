/*
 * Fits canvases, backgrounds, movies and edge groups to the screen the game runs on.
 * CanvasInitializer picks a camera and sets the scaling when it awakes. The two auto scalers wait
 * for their first Update and size their rectangle from the nearest canvas above them, one covering
 * that canvas and the other staying inside it. NotchAnchor shifts a group by the strip of screen
 * that lies outside the safe area.
 */
#include "scene/ScreenFitting.h"

#include <algorithm>

#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "Core/Templates.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "scene/BootScene.h"

namespace Other {

namespace {
// The search starts at the parent, so a canvas on the object itself is not considered. The nearest
// one upwards wins, and null means there is none.
Engine::Canvas* ParentCanvas(const Engine::GameObject& go) {
    for (Engine::Transform* t = go.GetTransform()->Parent(); t; t = t->Parent()) {
        if (auto* canvas = t->GetGameObject()->GetComponent<Engine::Canvas>()) return canvas;
    }
    return nullptr;
}

// Without a rectangle the size is empty; both callers stop at a height of 0 before dividing by it.
Engine::Vector2 CanvasSize(const Engine::Canvas& canvas) {
    auto* rect = canvas.GetTransform()->AsRect();
    if (!rect) return {};
    Engine::Rect r = rect->GetRect();
    return {r.width, r.height};
}

// With both anchors on one point, a size delta set afterwards is the rectangle's real size rather
// than an offset from its parent's.
void Centre(Engine::RectTransform& rect) {
    rect.SetAnchorMin(Engine::Vector2{0.5f, 0.5f});
    rect.SetAnchorMax(Engine::Vector2{0.5f, 0.5f});
    rect.SetAnchoredPosition(Engine::Vector2{0.0f, 0.0f});
}
}  // namespace

void CanvasInitializer::Awake() {
    _canvas = GetComponent<Engine::Canvas>();
    if (_useMainCamera) SetCamera(true);
    if (_usePopupCamera) SetCamera(false);
    if (_autoMatch) {
        float h = static_cast<float>(Engine::Screen::Height());
        float w = static_cast<float>(Engine::Screen::Width());
        // After the swap w holds the screen height, so the check below guards whichever value is
        // the divisor.
        if (!_isPortrait) std::swap(h, w);
        SetMatch(REFERENCE_ASPECT, w > 0.0f ? h / w : 0.0f);
    }
    if (_manualUpdateAwakeScale && GetComponent<Engine::CanvasScaler>()) {
        if (auto* canvas = _canvas.Get()) {
            // The smaller factor keeps 1136 by 640 units within the screen: 1280 by 720 gives
            // min(1.125, 1.127) = 1.125.
            canvas->scaleFactor = std::min(static_cast<float>(Engine::Screen::Height()) / 640.0f,
                                           static_cast<float>(Engine::Screen::Width()) / 1136.0f);
        }
    }
}

// Landscape and _flip each invert the comparison, so together they cancel out. With 1.5 against
// 1.2, plain portrait sets 1, and landscape alone or _flip alone sets 0.
void CanvasInitializer::SetMatch(float bgAcpect, float aspect) {
    bool test = bgAcpect > aspect;
    if (!_isPortrait) test = !test;
    if (_flip) test = !test;
    if (auto* scaler = GetComponent<Engine::CanvasScaler>()) scaler->matchWidthOrHeight = test ? 1.0f : 0.0f;
}

void CanvasInitializer::SetCamera(bool isMain) {
    auto* canvas = _canvas.Get();
    if (!canvas) return;
    Engine::GameObject* cameraObject = Engine::GameObject::FindWithTag(
        isMain ? Engine::Camera::MAIN_CAMERA_TAG : Zelvin::Game::Scene::BootScene::POPUP_CAMERA_TAG);
    // Without that camera the canvas keeps drawing as it did.
    auto* camera = cameraObject ? cameraObject->GetComponent<Engine::Camera>() : nullptr;
    if (!camera) return;
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
}

void BackgroundAutoScaler::Update() {
    if (!_isFirstFrame) return;
    // Must be cleared before the calls below, because Scaling only stores the ratio while this
    // flag is set.
    _isFirstFrame = false;
    if (_overrideAspectRatioWidth > 0 && _overrideAspectRatioHeight > 0) {
        Scaling(_overrideAspectRatioWidth, _overrideAspectRatioHeight);
    } else {
        Scaling(DEFAULT_ASPECT_RATIO_WIDTH, DEFAULT_ASPECT_RATIO_HEIGHT);
    }
}

void BackgroundAutoScaler::Scaling(int aspectRatioWidth, int aspectRatioHeight) {
    // A call made before the first frame is kept for Update, which prefers it to the default when
    // both numbers are positive.
    if (_isFirstFrame) {
        _overrideAspectRatioWidth = aspectRatioWidth;
        _overrideAspectRatioHeight = aspectRatioHeight;
        return;
    }
    Engine::Canvas* canvas = ParentCanvas(*GetGameObject());
    auto* rect = GetTransform()->AsRect();
    if (!canvas || !rect || aspectRatioWidth <= 0 || aspectRatioHeight <= 0) return;
    if (_isAlignCenter) Centre(*rect);
    Engine::Vector2 size = CanvasSize(*canvas);
    const float ratio = static_cast<float>(aspectRatioWidth) / static_cast<float>(aspectRatioHeight);
    if (size.y <= 0.0f) return;
    // Covers the canvas, letting one side overflow. At 1136:640 (1.775), a 1280 by 960 canvas
    // (1.33) gives 1704 by 960, while a 2000 by 1000 one gives about 2000 by 1127.
    if (ratio > size.x / size.y) {
        rect->SetSizeDelta(Engine::Vector2{ratio * size.y, size.y});
    } else {
        rect->SetSizeDelta(Engine::Vector2{size.x, size.x / ratio});
    }
}

void MovieAutoScaler::Update() {
    if (!isFirstFrame) return;
    isFirstFrame = false;
    Engine::Canvas* canvas = ParentCanvas(*GetGameObject());
    auto* rect = GetTransform()->AsRect();
    if (!canvas || !rect) return;
    if (_overrideAspectRatioWidth > 0 && _overrideAspectRatioHeight > 0) {
        aspectRatioWidth = _overrideAspectRatioWidth;
        aspectRatioHeight = _overrideAspectRatioHeight;
    }
    if (aspectRatioWidth <= 0 || aspectRatioHeight <= 0) return;
    Centre(*rect);
    Engine::Vector2 size = CanvasSize(*canvas);
    if (size.y <= 0.0f) return;
    const float ratio = static_cast<float>(aspectRatioWidth) / static_cast<float>(aspectRatioHeight);
    // The reverse pairing of the background's, so nothing overflows. At 16:9, a 1000 by 1000
    // canvas gives 1000 by 562.5, and a 2000 by 900 one gives 1600 by 900.
    if (ratio > size.x / size.y) {
        rect->SetSizeDelta(Engine::Vector2{size.x, size.x / ratio});
    } else {
        rect->SetSizeDelta(Engine::Vector2{size.y * ratio, size.y});
    }
}

}  // namespace Other

void AutoCanvasScalerMatchSetter::Start() {
    auto* scaler = GetComponent<Engine::CanvasScaler>();
    if (!scaler || Engine::Screen::Height() <= 0 || scaler->referenceResolution.y <= 0.0f) return;
    const float reference = scaler->referenceResolution.x / scaler->referenceResolution.y;
    const float screen =
        static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    // A screen at least as wide in proportion as the reference sets 1, a narrower one 0. Against
    // 1136 by 640 (1.775), a 2:1 screen gives 1 and a 4:3 screen gives 0.
    scaler->matchWidthOrHeight = reference <= screen ? 1.0f : 0.0f;
}

void NotchAnchor::Awake() {
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const float width = static_cast<float>(Engine::Screen::Width());
    if (safe.width == width || width <= 0.0f) return;
    // Converts screen pixels to base units. On a screen 2272 wide k is 0.5, so a safe area
    // starting at pixel 88 moves a left group by 44, and one ending 88 short of the right edge
    // moves a right group by -44.
    const float k = _baseResolution.x / width;
    float move = 0.0f;
    float inset = 0.0f;
    if (anchorType == NotchAnchorType::Right) {
        inset = k * (width - safe.xMax());
        move = -inset;
    } else {
        inset = k * safe.xMin();
        move = inset;
    }
    Engine::Vector3 position = GetTransform()->LocalPosition();
    position.x += move;
    GetTransform()->SetLocalPosition(position);
    if (auto* extend = extendObject.Get()) {
        Engine::Vector2 size = extend->SizeDelta();
        // Grows by the inset whichever side is anchored, since inset, unlike move, carries no
        // direction.
        size.x += inset;
        extend->SetSizeDelta(size);
    }
}

void PageBackGround::Start() {
    if (backGroundAnimation) Engine::Instantiate(*backGroundAnimation, GetTransform(), false);
}
