/*
 * Shows a raid's progress as two bars on one spot, the projected value beneath the current one,
 * with the numbers above. SetData sets everything at once, and ChangeAdditionalValue then moves
 * only the projected bar and its number through a short tween. Both stop the running sequence
 * first, so at most one writes to the gauge at a time.
 */
#include "ui/rehearsal/GallanPowerGauge.h"

#include <algorithm>
#include <string>

#include "Core/GameObject.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::Rehearsal {

namespace Tween = Platform::Tween;

float GallanPowerGauge::Fill(int value, int maxValue) {
    // Raids always have hp; without it the bars stay empty rather than showing NaN.
    if (maxValue <= 0) return 0.0f;
    if (value > maxValue) return 1.0f;
    // The casts come before the division, since 30 / 120 in integers would be 0 instead of 0.25.
    return static_cast<float>(value) / static_cast<float>(maxValue);
}

// The old preview is stopped first, or its next step would overwrite the values set here. With 300
// done, 900 added and a maximum of 1000, the projected bar is full and its number reads 1000, not
// 1200.
void GallanPowerGauge::SetData(int attributeType, int currentValue, int additionalValue, int maxValue) {
    KillSequence();
    _currentValue = currentValue;
    _increasedValue = currentValue + additionalValue;
    _maxValue = maxValue;

    // Stays null for a type other than 1 to 3, and the icon then keeps the sprite it has.
    const std::shared_ptr<Engine::Sprite>* sprite = nullptr;
    switch (attributeType) {
        case 1:
            sprite = &_mentalitySprite;
            break;
        case 2:
            sprite = &_beautySprite;
            break;
        case 3:
            sprite = &_vitalitySprite;
            break;
        default:
            break;
    }
    if (auto* icon = _attributeIcon.Get(); icon && sprite) icon->SetSprite(*sprite);

    if (auto* slider = _currentValueSlider.Get()) slider->SetValue(Fill(_currentValue, maxValue));
    if (auto* slider = _increasedValueSlider.Get()) slider->SetValue(Fill(_increasedValue, maxValue));
    if (auto* text = _increasedValueText.Get())
        text->SetText(std::to_string(std::min(_increasedValue, maxValue)));
    if (auto* text = _maxValueText.Get()) text->SetText(std::to_string(maxValue));
}

void GallanPowerGauge::ChangeAdditionalValue(int newAdditionalValue) {
    // Zero is also the value before the first SetData, so there is nothing to preview against yet.
    if (_maxValue == 0) return;
    // With 300 of 1000 done, adding 200 aims at 500 and a share of 0.5, while adding 900 stops at
    // 1000 and a full bar.
    const int target = std::min(_currentValue + newAdditionalValue, _maxValue);
    const float sliderTarget = Fill(target, _maxValue);
    KillSequence();

    Engine::ObjectRef<GallanPowerGauge> self(this);
    // Only SetData and a completed preview change _increasedValue, so after an interrupted tween
    // the number counts from the last settled value, not from the figure on screen.
    const int from = _increasedValue;
    Tween::Sequence sequence = Tween::Tweens::NewSequence();
    sequence.Append(Tween::SliderValue(_increasedValueSlider.Get(), sliderTarget, PREVIEW_SECONDS));
    // Join runs the number alongside the slider tween just appended; Append would make it wait for
    // the bar to finish.
    sequence.Join(Tween::Tweens::To<int>([from] { return from; },
                                         [self](int shown) {
                                             if (auto* gauge = self.Get())
                                                 if (auto* text = gauge->_increasedValueText.Get())
                                                     text->SetText(std::to_string(shown));
                                         },
                                         target, PREVIEW_SECONDS));
    // Settles the bar and the number on the exact target and records it as the start of the next
    // preview. The reference is checked first because the gauge may be gone by then.
    sequence.OnComplete([self, target, sliderTarget] {
        auto* gauge = self.Get();
        if (!gauge) return;
        gauge->_increasedValue = target;
        if (auto* slider = gauge->_increasedValueSlider.Get()) slider->SetValue(sliderTarget);
        if (auto* text = gauge->_increasedValueText.Get()) text->SetText(std::to_string(target));
    });
    sequence.SetTarget(this);
    _increasedValueSliderSequence = sequence;
}

// Kill(false) stops the tween without completing it, so OnComplete does not record a target that
// was given up. The reset leaves the optional empty, which makes a repeated call harmless.
void GallanPowerGauge::KillSequence() {
    if (_increasedValueSliderSequence && _increasedValueSliderSequence->IsActive())
        _increasedValueSliderSequence->Kill(false);
    _increasedValueSliderSequence.reset();
}

void GallanPowerGauge::OnDestroy() {
    KillSequence();
}

void GallanPowerGauge::BuildTemplate(Engine::GameObject& root) {
    using namespace TemplateParts;
    namespace Size = Palette::TextSize;
    Root(root, {520.0f, 72.0f});
    auto* gauge = root.AddComponent<GallanPowerGauge>();
    // These three follow the attribute types 1, 2 and 3 in SetData's switch.
    gauge->_mentalitySprite = FlatSprite(Palette::GOLD, "attribute_1");
    gauge->_beautySprite = FlatSprite(Palette::PINK, "attribute_2");
    gauge->_vitalitySprite = FlatSprite(Palette::LILAC, "attribute_3");
    auto* icon = Box(root, "AttributeIcon", BottomLeft({26.0f, 36.0f}, {44.0f, 44.0f}), Palette::WHITE);
    gauge->_attributeIcon = icon->GetComponent<Engine::Image>();
    // The projected bar lies under the bar of the damage done, so its extra length shows.
    gauge->_increasedValueSlider =
        Gauge(root, "IncreasedValueSlider", BottomLeft({290.0f, 24.0f}, {450.0f, 22.0f}), Palette::GAUGE_BACK,
              Palette::ORANGE);
    // Same rectangle as the projected bar, but with a clear background; an opaque one would cover
    // the orange part beyond the current value.
    gauge->_currentValueSlider =
        Gauge(root, "CurrentValueSlider", BottomLeft({290.0f, 24.0f}, {450.0f, 22.0f}), Palette::CLEAR,
              Palette::ALERT);
    gauge->_increasedValueText =
        Label(root, "IncreasedValueText", BottomLeft({330.0f, 54.0f}, {180.0f, 36.0f}),
              {Size::NUMBER, Palette::ORANGE, Engine::TextAnchor::MiddleRight});
    Label(root, "Slash", BottomLeft({432.0f, 54.0f}, {24.0f, 36.0f}), {Size::NUMBER, Palette::INK}, "/");
    gauge->_maxValueText = Label(root, "MaxValueText", BottomLeft({496.0f, 54.0f}, {100.0f, 36.0f}),
                                 {Size::CAPTION, Palette::INK, Engine::TextAnchor::MiddleLeft});
}

}  // namespace Page::Rehearsal
