#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Tween/Sequence.h"

namespace Engine {
class GameObject;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace Engine

namespace Page::Rehearsal {

// A raid's power gauge: the damage done, the damage a team would add, and the raid's hp.
class GallanPowerGauge : public Engine::Copyable<GallanPowerGauge, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/gallanpowergauge";
    static constexpr float PREVIEW_SECONDS = 0.1f;

    Engine::ObjectRef<Engine::Image> _attributeIcon;
    Engine::ObjectRef<Engine::Slider> _currentValueSlider;
    Engine::ObjectRef<Engine::Slider> _increasedValueSlider;
    Engine::ObjectRef<Engine::Text> _increasedValueText;
    Engine::ObjectRef<Engine::Text> _maxValueText;
    std::shared_ptr<Engine::Sprite> _mentalitySprite;
    std::shared_ptr<Engine::Sprite> _beautySprite;
    std::shared_ptr<Engine::Sprite> _vitalitySprite;
    int _currentValue = 0;
    int _increasedValue = 0;
    int _maxValue = 0;
    std::optional<Platform::Tween::Sequence> _increasedValueSliderSequence;

    void SetData(int attributeType, int currentValue, int additionalValue, int maxValue);
    // Tweens the projected part to current + additional (at most the hp). A preview still running
    // stops where it stands; the new one starts from the last value a preview reached.
    void ChangeAdditionalValue(int newAdditionalValue);

    // The share of `maxValue` a slider shows: full past it, empty without a maximum.
    [[nodiscard]] static float Fill(int value, int maxValue);

    static void BuildTemplate(Engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    void KillSequence();

public:
    static constexpr auto REFS =
        Engine::Refs(&GallanPowerGauge::_attributeIcon, &GallanPowerGauge::_currentValueSlider,
                     &GallanPowerGauge::_increasedValueSlider, &GallanPowerGauge::_increasedValueText,
                     &GallanPowerGauge::_maxValueText);
};

}  // namespace Page::Rehearsal
