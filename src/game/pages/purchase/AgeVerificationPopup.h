#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "ui/shop/AgeVerificationPopup.h"

namespace Engine {
class Dropdown;
class Text;
}  // namespace Engine

namespace Components {

// The birth-date entry of "年齢確認": a year, a month and a day list. The popup's OK is enabled
// only while the three make a real date (no 31 April, no 29 February of a common year).
class AgeVerificationPopup : public Engine::Copyable<AgeVerificationPopup, ::AgeVerificationPopup> {
public:
    static constexpr int MIN_YEAR = 1900;
    static constexpr int DEFAULT_YEAR = 1990;
    static constexpr const char* DATE_FORMAT = "yyyy/MM/dd";

    Engine::ObjectRef<Engine::Dropdown> _year2, _month2, _day2;
    Engine::ObjectRef<ButtonBase> _okButton;

    void Initialize(ButtonBase* okButton) override;
    [[nodiscard]] int Year() const override;
    [[nodiscard]] int Month() const override;
    [[nodiscard]] int Day() const override;
    void OnValueChanged(int index);

    // "yyyy/MM/dd" of the three numbers, and whether it is a real date.
    [[nodiscard]] static std::string DateText(int year, int month, int day);
    [[nodiscard]] static bool IsDate(const std::string& text);

    static constexpr auto REFS = Engine::Refs(&AgeVerificationPopup::_year2, &AgeVerificationPopup::_month2,
                                              &AgeVerificationPopup::_day2);

protected:
    void Awake() override;
};

// A birth date shown as three texts.
class AfterAgeVerificationPopup : public Engine::Copyable<AfterAgeVerificationPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> year, month, day;

    void Initialize(int year, int month, int day);

    static constexpr auto REFS = Engine::Refs(
        &AfterAgeVerificationPopup::year, &AfterAgeVerificationPopup::month, &AfterAgeVerificationPopup::day);
};

}  // namespace Components
