/*
 * Fills three date lists, turns the chosen positions back into numbers and enables the OK button
 * while they form a real date. Awake fills the lists and hooks their changes; Initialize supplies
 * the button. Each change then runs through OnValueChanged, which builds a text from all three
 * lists and tries to parse it. The second class just writes a finished date into three texts.
 */
#include "pages/purchase/AgeVerificationPopup.h"

#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Text/Format.h"
#include "Time/DateTime.h"
#include "UI/Dropdown.h"
#include "UI/Text.h"
#include "net/api/GameDateTime.h"
#include "ui/ButtonBase.h"

namespace Components {

namespace {

// Both ends are included; if from is above to, the result is empty.
std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> texts;
    for (int n = from; n <= to; ++n)
        texts.push_back(std::to_string(n));
    return texts;
}

// A missing list counts as position 0, which the getters turn into 1900, 1 and 1.
int Chosen(const Engine::ObjectRef<Engine::Dropdown>& list) {
    const auto* dropdown = list.Get();
    return dropdown ? dropdown->Value() : 0;
}

}  // namespace

void AgeVerificationPopup::Awake() {
    Engine::ObjectRef<AgeVerificationPopup> self(this);
    const int thisYear = Zelvin::Game::GameDateTime::Now().Year();
    if (auto* list = _year2.Get()) {
        list->ClearOptions();
        // Years must run upwards from MIN_YEAR without gaps, as Year() adds the position to
        // MIN_YEAR.
        list->AddOptions(Numbers(MIN_YEAR, thisYear));
        const auto& options = list->options;
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].text == std::to_string(DEFAULT_YEAR))
                list->SetValueWithoutNotify(static_cast<int>(i));
    }
    if (auto* list = _month2.Get()) {
        list->ClearOptions();
        list->AddOptions(Numbers(1, 12));
    }
    // Always 31 days: the OK button, not the list, refuses a day the month does not have.
    if (auto* list = _day2.Get()) {
        list->ClearOptions();
        list->AddOptions(Numbers(1, 31));
    }
    // Hooked after the filling, so nothing done above reaches OnValueChanged.
    for (auto* list : {_year2.Get(), _month2.Get(), _day2.Get()}) {
        if (!list) continue;
        list->onValueChanged.AddListener([self](int index) {
            if (auto* body = self.Get()) body->OnValueChanged(index);
        });
    }
}

// Just keeps the button; its state stays as it came until a list changes.
void AgeVerificationPopup::Initialize(ButtonBase* okButton) {
    _okButton = okButton;
}

int AgeVerificationPopup::Year() const {
    return Chosen(_year2) + MIN_YEAR;
}

int AgeVerificationPopup::Month() const {
    return Chosen(_month2) + 1;
}

int AgeVerificationPopup::Day() const {
    return Chosen(_day2) + 1;
}

std::string AgeVerificationPopup::DateText(int year, int month, int day) {
    // The zero padding gives the fixed widths DATE_FORMAT asks for: 1990, 4, 5 becomes
    // "1990/04/05".
    return Engine::Format("{0:D4}/{1:D2}/{2:D2}", year, month, day);
}

bool AgeVerificationPopup::IsDate(const std::string& text) {
    return Engine::DateTime::ParseExact(text, DATE_FORMAT).has_value();
}

void AgeVerificationPopup::OnValueChanged(int index) {
    (void)index;
    // All three lists are read again, because one change can spoil the others: with day 31 chosen,
    // going from March to April disables the button.
    if (auto* button = _okButton.Get()) button->SetEnable(IsDate(DateText(Year(), Month(), Day())));
}

void AfterAgeVerificationPopup::Initialize(int y, int m, int d) {
    if (auto* text = year.Get()) text->SetText(std::to_string(y));
    if (auto* text = month.Get()) text->SetText(std::to_string(m));
    if (auto* text = day.Get()) text->SetText(std::to_string(d));
}

}  // namespace Components
