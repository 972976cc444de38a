#pragma once

#include <memory>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "masterdata/records/DTOQuestMainTalkTitle.h"
#include "model/Quest.h"

class User;

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Components {

// One synchro talk: the partner's and the lesson character's faces, the title, and a lock until
// the player has seen the talk in its synchro form.
class SynchroTalkPopupItem : public Engine::Copyable<SynchroTalkPopupItem, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Image> _partnerIcon;
    Engine::ObjectRef<Engine::Image> _lessonIcon;
    Engine::ObjectRef<Engine::Text> _title;
    Engine::ObjectRef<Engine::GameObject> _lock;

    void SetData(int partnerId, const DTO::DTOQuestMainTalkTitle& talkTitle, Logic::Stage& stage,
                 const std::shared_ptr<User>& user);
    void SetIcon(int charaId, Engine::Image* image);
    // The lesson character of a talk: its last two digits ("05" is 5), 0 for "00".
    [[nodiscard]] static int LessonCharaId(int talkId);

    static constexpr auto REFS =
        Engine::Refs(&SynchroTalkPopupItem::_partnerIcon, &SynchroTalkPopupItem::_lessonIcon,
                     &SynchroTalkPopupItem::_title, &SynchroTalkPopupItem::_lock);
};

}  // namespace Components
