/*
 * Shows one check mark per entry condition, read from the local player unless a user is passed in.
 */
#include "pages/event/EventEntryConditionPopup.h"

#include "UI/Image.h"
#include "model/LocalData.h"
#include "model/User.h"

namespace Page::Event {

void EventEntryConditionPopup::Initialize() {
    Initialize(LocalData::User.get());
}

void EventEntryConditionPopup::Initialize(const User* user) {
    const bool challenges = user && user->IsClearedBeginnerChallenge();
    // The comparison is strict: level 4 stays unchecked, level 5 is checked.
    const bool level = user && user->Level() > LEVEL_ABOVE;
    if (auto* image = _challangeImg.Get()) image->SetSprite(challenges ? _checkOn : _checkOff);
    if (auto* image = _userRankImg.Get()) image->SetSprite(level ? _checkOn : _checkOff);
}

}  // namespace Page::Event
