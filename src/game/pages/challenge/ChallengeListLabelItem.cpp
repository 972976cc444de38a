/*
 * Fills the heading row of a challenge group with a name and, for an event that has an end, the
 * time left. SetData works out the span from the event's completion and the game's clock, and
 * RemainingText turns it into text. The text is computed when the cell is filled and does not
 * count down by itself.
 */
#include "pages/challenge/ChallengeListLabelItem.h"

#include "Core/GameObject.h"
#include "Time/DateTime.h"
#include "UI/Text.h"
#include "masterdata/accessors/EventMasterMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "net/api/GameDateTime.h"

namespace Page::Challenge {

namespace {
constexpr const char* PLAIN_GROUP = "通常";
constexpr const char* PREFIX = "<size=16>あと </size>";
constexpr int LONGEST_DAYS = 100;
}  // namespace

std::string ChallengeListLabelItem::RemainingText(Engine::TimeSpan remaining) {
    // An event that ends while the page is open stays at zero instead of counting below it.
    if (remaining < Engine::TimeSpan::Zero) remaining = Engine::TimeSpan::Zero;
    // 100 days or more would need a third digit, so the text stops at the largest two-digit value.
    if (remaining.Days() >= LONGEST_DAYS) return "99日23時間";
    // The two largest units are shown and the rest is cut, not rounded: 1 day 2 h 50 min gives
    // "1日2時間", and 45 seconds end up as "0分".
    if (remaining.Days() >= 1)
        return std::to_string(remaining.Days()) + "日" + std::to_string(remaining.Hours()) + "時間";
    if (remaining.Hours() >= 1)
        return std::to_string(remaining.Hours()) + "時間" + std::to_string(remaining.Minutes()) + "分";
    return std::to_string(remaining.Minutes()) + "分";
}

void ChallengeListLabelItem::SetData(int eventId) {
    // Id 0 stands for the group without an event. The time area is hidden explicitly because a
    // reused cell may have shown an event before.
    if (eventId == 0) {
        if (_labelText) _labelText->SetText(PLAIN_GROUP);
        if (_remainingTimeArea) _remainingTimeArea->SetActive(false);
        return;
    }
    const auto& event = Zelvin::Game::MasterDataAccessor::eventMaster->Find(eventId);
    if (_labelText) _labelText->SetText(event.name);
    const auto completion = Engine::DateTime::TryParse(event.completionAt);
    // An end date that is missing or cannot be parsed hides the time area, and the text is then
    // left alone.
    if (_remainingTimeArea) _remainingTimeArea->SetActive(completion.has_value());
    if (!completion) return;
    if (_remainingTimeText)
        _remainingTimeText->SetText(PREFIX + RemainingText(*completion - Zelvin::Game::GameDateTime::Now()));
}

}  // namespace Page::Challenge
