#pragma once

#include <memory>

#include "Core/Object.h"
#include "Math/Vector.h"
#include "app/ZelvinFixture.h"

namespace Engine {
class Canvas;
class RectTransform;
class TemplateAsset;
}  // namespace Engine

// Layout adapts once, when a component is created, starts or sees its first frame; later screen
// changes are not followed.
namespace Other {

// Picks the camera of a canvas and whether its scaler matches the screen's width or height.
class CanvasInitializer : public Zelvin::Game::ZelvinFixture {
public:
    static constexpr float REFERENCE_ASPECT = 640.0f / 1136.0f;

    bool _autoMatch = true;
    bool _isPortrait = true;
    bool _flip = false;
    bool _useMainCamera = true;
    bool _usePopupCamera = false;
    bool _manualUpdateAwakeScale = false;
    Engine::ObjectRef<Engine::Canvas> _canvas;

    void SetMatch(float bgAcpect, float aspect);
    void SetCamera(bool isMain);

protected:
    void Awake() override;
};

// Sizes its rectangle to cover the canvas at an aspect ratio (the background picture's).
class BackgroundAutoScaler : public Zelvin::Game::ZelvinFixture {
public:
    static constexpr int DEFAULT_ASPECT_RATIO_WIDTH = 1136;
    static constexpr int DEFAULT_ASPECT_RATIO_HEIGHT = 640;

    int _overrideAspectRatioWidth = 0;
    int _overrideAspectRatioHeight = 0;
    bool _isAlignCenter = true;
    bool _isFirstFrame = true;

    void Scaling(int aspectRatioWidth, int aspectRatioHeight);

protected:
    void Update() override;
};

// Fits its rectangle inside the canvas at the movie's aspect ratio.
class MovieAutoScaler : public Zelvin::Game::ZelvinFixture {
public:
    int _overrideAspectRatioWidth = 0;
    int _overrideAspectRatioHeight = 0;
    int aspectRatioWidth = 1280;
    int aspectRatioHeight = 720;
    bool isFirstFrame = true;

protected:
    void Update() override;
};

}  // namespace Other

class AutoCanvasScalerMatchSetter : public Zelvin::Game::ZelvinFixture {
protected:
    void Start() override;
};

// Moves an edge group clear of the notch (the screen's safe area).
class NotchAnchor : public Zelvin::Game::ZelvinFixture {
public:
    enum class NotchAnchorType { Left = 0, Right = 1 };

    NotchAnchorType anchorType = NotchAnchorType::Left;
    Engine::ObjectRef<Engine::RectTransform> extendObject;
    Engine::Vector2 _baseResolution{1136.0f, 640.0f};

protected:
    void Awake() override;
};

// Instantiates its animated part under itself when it starts.
class PageBackGround : public Zelvin::Game::ZelvinFixture {
public:
    std::shared_ptr<const Engine::TemplateAsset> backGroundAnimation;

protected:
    void Start() override;
};
