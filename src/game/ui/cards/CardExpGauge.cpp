/*
 * Shows how far a card has come within its level, as two numbers and a bar; SetData updates both,
 * and GuageAnimation moves the bar alone.
 */
#include "ui/cards/CardExpGauge.h"

#include <utility>

#include "Core/GameObject.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "model/Card.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/ExpGauge.h"

namespace Components {

void CardExpGauge::SetData(const Card& card) {
    // Both numbers are counted from the level's start: experience 1200 with a TotalExp of 1000 and
    // a NextLevelEp of 1500 shows 200 and 500.
    const int total = card.TotalExp();
    const int next = card.NextLevelEp();
    SetExpText(std::to_string(card.experience - total), std::to_string(next - total));
    if (auto* slider = _expGuage.Get()) slider->SetValue(ExpGauge::Fraction(card.experience, total, next));
}

void CardExpGauge::SetExpText(const std::string& exp, const std::string& next) {
    if (auto* text = _exp.Get()) text->SetText(exp);
    if (auto* text = _expNext.Get()) text->SetText(next);
}

void CardExpGauge::GuageAnimation(float from, float to, std::function<void()> callback) {
    ExpGauge::Animate(_expGuage.Get(), from, to, std::move(callback));
}

void CardExpGauge::BuildTemplate(Engine::GameObject& root) {
    using namespace TemplateParts;
    Root(root, {300.0f, 48.0f});
    auto* gauge = root.AddComponent<CardExpGauge>();
    gauge->_expGuage = Gauge(root, "ExpGauge", BottomLeft({150.0f, 10.0f}, {300.0f, 12.0f}));
    // The two 160-wide labels sit 140 apart and overlap by 20, so opposite alignment keeps their
    // texts apart.
    gauge->_exp = Label(root, "Exp", BottomLeft({80.0f, 34.0f}, {160.0f, 24.0f}),
                        {Palette::TextSize::SMALL, Palette::INK, Engine::TextAnchor::MiddleLeft});
    gauge->_expNext = Label(root, "ExpNext", BottomLeft({220.0f, 34.0f}, {160.0f, 24.0f}),
                            {Palette::TextSize::SMALL, Palette::HINT, Engine::TextAnchor::MiddleRight});
}

}  // namespace Components
