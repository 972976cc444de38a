#pragma once

#include <memory>

#include "Base/ScreenVersion.h"
#include "UI/Graphic.h"
#include "UI/ILayoutElement.h"

namespace Engine {

class Sprite;

// A sprite drawn in the rectangle. Its preferred size is the sprite's size in canvas units.
class Image : public Copyable<Image, Graphic>, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Image() = default;
    Image(const Image& other) = default;

    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(_sprite, std::move(sprite)); }
    // Drawn instead of sprite while set.
    [[nodiscard]] const std::shared_ptr<Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { Change(_overrideSprite, std::move(sprite)); }
    [[nodiscard]] const std::shared_ptr<Sprite>& ActiveSprite() const {
        return _overrideSprite ? _overrideSprite : _sprite;
    }

    Drawn<Type> type{Type::Simple};
    Drawn<bool> preserveAspect{false};
    Drawn<bool> fillCenter{true};
    Drawn<FillMethod> fillMethod{FillMethod::Radial360};
    Drawn<bool> fillClockwise{true};
    Drawn<int> fillOrigin{0};
    Drawn<float> pixelsPerUnitMultiplier{1.0f};

    // Clamped to 0..1.
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // Sprite pixels per canvas unit.
    [[nodiscard]] float PixelsPerUnit() const;
    // The same on `canvas`, known to be this image's (GetCanvas()).
    [[nodiscard]] float PixelsPerUnit(const Canvas* canvas) const;
    // Size = the sprite's size in canvas units; anchors collapse to anchorMin. No sprite: no change.
    void SetNativeSize() override;

    [[nodiscard]] float MinWidth() const override { return 0.0f; }
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float FlexibleWidth() const override { return -1.0f; }
    [[nodiscard]] float MinHeight() const override { return 0.0f; }
    [[nodiscard]] float PreferredHeight() const override;
    [[nodiscard]] float FlexibleHeight() const override { return -1.0f; }
    bool AppendLayoutInputs(Detail::LayoutProbe& probe) const override {
        probe.Add(PreferredWidth());
        probe.Add(PreferredHeight());
        return true;
    }
    [[nodiscard]] int LayoutPriority() const override { return 0; }

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    float _fillAmount = 1.0f;
};

}  // namespace Engine
