/*
 * Fills one talk row. SetData takes the lesson character from the talk id, requests both faces
 * through SyncroIcon::LoadFace, searches the user's talks of the same stage for a viewed one, and
 * sets the lock and title accordingly.
 */
#include "ui/cards/SynchroTalkPopupItem.h"

#include <string>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "model/User.h"
#include "ui/cards/SyncroIcon.h"

namespace Components {

// For 1001205 the remainder by 100 is 5. Negative ids are caught first because their remainder
// could be negative.
int SynchroTalkPopupItem::LessonCharaId(int talkId) {
    return talkId < 0 ? 0 : talkId % 100;
}

void SynchroTalkPopupItem::SetData(int partnerId, const DTO::DTOQuestMainTalkTitle& talkTitle,
                                   Logic::Stage& stage, const std::shared_ptr<User>& user) {
    const int lessonId = LessonCharaId(talkTitle.talkId);
    SetIcon(partnerId, _partnerIcon.Get());
    SetIcon(lessonId, _lessonIcon.Get());
    // The talk stays locked without a user or a matching record. The lesson character has to be
    // charaId1 and the partner charaId2, with a viewing time that is not empty.
    bool seen = false;
    if (user)
        for (const auto& talk : user->GetQuestTalkList(stage.questType, stage.stageId, stage.eventId))
            if (talk && talk->charaId1 == lessonId && talk->charaId2 == partnerId &&
                talk->synchronizeViewedAt && !talk->synchronizeViewedAt->empty()) {
                seen = true;
                break;
            }
    if (auto* lock = _lock.Get()) lock->SetActive(!seen);
    if (auto* title = _title.Get()) title->SetText(talkTitle.title);
}

void SynchroTalkPopupItem::SetIcon(int charaId, Engine::Image* image) {
    SyncroIcon::LoadFace(charaId, image);
}

}  // namespace Components
