#pragma once

#include "Math/Vector.h"
#include "UI/UIBehaviour.h"

namespace Engine {

class Canvas;

// Sets the scale factor of the root canvas on its object at every canvas update.
class CanvasScaler : public Copyable<CanvasScaler, UIBehaviour> {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    static constexpr float REFERENCE_WIDTH = 1136.0f;
    static constexpr float REFERENCE_HEIGHT = 640.0f;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // ConstantPixelSize.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize.
    Vector2 referenceResolution{REFERENCE_WIDTH, REFERENCE_HEIGHT};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, between them a logarithmic blend.
    float matchWidthOrHeight = 0.0f;
    // ConstantPhysicalSize.
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;
    float referencePixelsPerUnit = 100.0f;

    // The factor for the current screen size.
    [[nodiscard]] float ComputeScaleFactor() const;
    // Writes the factor to the canvas on this object (root canvases only).
    void Handle();

    // Enabled scalers; for the canvas update.
    static void HandleAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
