/*
 * Fills the play record texts from a profile response: the start date comes from its first friend
 * record, the counts from its user.
 */
#include "pages/profile/PlayRecordContent.h"

#include "Time/DateTime.h"
#include "UI/Text.h"
#include "app/EnumList.h"
#include "model/User.h"

namespace Page::Profile {

void PlayRecordContent::SetData(const API::ProfileViewResponse& profileInfo) {
    using Count = Zelvin::Game::EnumList::CountType;
    Engine::OptionalText createdAt;
    if (profileInfo.Friend && !profileInfo.Friend->empty()) createdAt = profileInfo.Friend->front().createdAt;
    // A date text that can't be parsed shows "ー" in place of a date.
    const auto at = Engine::DateTime::TryParse(createdAt.value_or(""));
    // The format writes month and day without leading zeros.
    if (auto* text = _gameStartDateText.Get())
        text->SetText(at ? at->ToString("yyyy/M/d") : std::string("ー"));
    // A response without user data shows 0 for the three counts.
    const auto count = [&](Count type) { return profileInfo.User ? profileInfo.User->GetCount(type) : 0; };
    if (auto* text = _playDateCountText.Get())
        text->SetText(std::to_string(count(Count::LOGIN_COUNT)) + "日");
    if (auto* text = _lessonCountText.Get()) text->SetText(std::to_string(count(Count::LESSON_COUNT)));
    if (auto* text = _rehearsalCountText.Get()) text->SetText(std::to_string(count(Count::REHEARSAL_COUNT)));
}

}  // namespace Page::Profile
