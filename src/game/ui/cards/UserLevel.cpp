/*
 * Shows a player's level, the experience gathered within it as text, and a gauge of the same
 * share. SetData sets all three at once, while GuageAnimation moves the gauge alone and leaves the
 * texts as they are.
 */
#include "ui/cards/UserLevel.h"

#include <utility>

#include "Core/GameObject.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "model/User.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/ExpGauge.h"

namespace Components {

void UserLevel::SetData(const User& user) {
    const int total = user.TotalExp();
    const int next = user.NextLevelExp();
    if (auto* text = _levelText.Get()) text->SetText(std::to_string(user.Level()));
    // Both numbers are counted from the level's start: with 250 experience, a total of 200 and a
    // next of 300 the text reads 50/100.
    SetText(std::to_string(user.experience - total), std::to_string(next - total));
    if (auto* slider = _levelSlider.Get()) slider->SetValue(ExpGauge::Fraction(user.experience, total, next));
}

void UserLevel::SetText(const std::string& exp, const std::string& next) {
    if (auto* text = _expText.Get()) text->SetText(exp + "/" + next);
}

void UserLevel::GuageAnimation(float from, float to, std::function<void()> callback) {
    // The slider is handed on even when it is null, so that case is left to ExpGauge::Animate.
    ExpGauge::Animate(_levelSlider.Get(), from, to, std::move(callback));
}

void UserLevel::BuildTemplate(Engine::GameObject& root) {
    using namespace TemplateParts;
    Root(root, {360.0f, 48.0f});
    auto* level = root.AddComponent<UserLevel>();
    Label(root, "Caption", BottomLeft({30.0f, 24.0f}, {60.0f, 40.0f}),
          {Palette::TextSize::CAPTION, Palette::HINT}, "Lv.");
    level->_levelText = Label(root, "LevelText", BottomLeft({90.0f, 24.0f}, {60.0f, 40.0f}),
                              {Palette::TextSize::NUMBER, Palette::PINK});
    level->_levelSlider = Gauge(root, "LevelSlider", BottomLeft({250.0f, 12.0f}, {200.0f, 12.0f}));
    level->_expText = Label(root, "ExpText", BottomLeft({250.0f, 34.0f}, {200.0f, 22.0f}),
                            {Palette::TextSize::SMALL, Palette::INK, Engine::TextAnchor::MiddleRight});
}

}  // namespace Components
