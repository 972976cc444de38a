/*
 * Works out one scale factor from the screen's pixel size or density and writes it to the root
 * Canvas on the same object. OnEnable lists the scaler and applies it at once; after that
 * HandleAll reapplies the listed scalers that are active. Turning a scaler off delists it and puts
 * the canvas back to factor 1.
 */
#include "UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Core/GameObject.h"
#include "Core/Screen.h"
#include "Math/Mathf.h"
#include "UI/Canvas.h"
#include "UI/Registry.h"

namespace Engine {
namespace {

Detail::Registry<CanvasScaler>& Scalers() {
    static Detail::Registry<CanvasScaler> registry;
    return registry;
}

float TargetDpi(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters:
            return 2.54f;
        case CanvasScaler::Unit::Millimeters:
            return 25.4f;
        case CanvasScaler::Unit::Inches:
            return 1.0f;
        case CanvasScaler::Unit::Points:
            return 72.0f;
        case CanvasScaler::Unit::Picas:
            return 6.0f;
    }
    return 72.0f;
}

}  // namespace

float CanvasScaler::ComputeScaleFactor() const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ScaleWithScreenSize: {
            if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
            float w = static_cast<float>(Screen::Width()) / referenceResolution.x;
            float h = static_cast<float>(Screen::Height()) / referenceResolution.y;
            switch (screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Blending logarithms weighs doubling and halving equally: with w = 2 and h =
                    // 0.5 at match 0.5, the logs 1 and -1 meet at 0 and the factor is 1, where a
                    // plain average gives 1.25.
                    float logW = std::log2(w);
                    float logH = std::log2(h);
                    return std::exp2(Mathf::Lerp(logW, logH, matchWidthOrHeight));
                }
                // The smaller ratio keeps the canvas at least as large as the reference on both
                // axes: ratios 2 and 1.5 give 1.5.
                case ScreenMatchMode::Expand:
                    return std::min(w, h);
                case ScreenMatchMode::Shrink:
                    return std::max(w, h);
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            float dpi = Screen::Dpi() > 0.0f ? Screen::Dpi() : fallbackScreenDPI;
            return dpi / TargetDpi(physicalUnit);
        }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->renderMode == RenderMode::WorldSpace) return;
    canvas->scaleFactor = ComputeScaleFactor();
    // With the default settings this is 100 * 72 / 96 = 75.
    canvas->referencePixelsPerUnit = uiScaleMode == ScaleMode::ConstantPhysicalSize
                                         ? referencePixelsPerUnit * TargetDpi(physicalUnit) / defaultSpriteDPI
                                         : referencePixelsPerUnit;
    // Placement divides the screen size by scaleFactor, so it must follow the write above.
    canvas->UpdateRootPlacement();
}

void CanvasScaler::HandleAll() {
    for (CanvasScaler* s : Scalers().Snapshot()) {
        if (s->IsActiveAndEnabled()) s->Handle();
    }
}

void CanvasScaler::OnEnable() {
    Scalers().Add(this);
    Handle();
}

void CanvasScaler::OnDisable() {
    Scalers().Remove(this);
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->scaleFactor = 1.0f;
}

}  // namespace Engine
