#pragma once

#include <memory>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "app/EnumList.h"
#include "model/Quest.h"
#include "ui/cards/SynchroTalkPopup.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine
class ButtonBase;
class User;

namespace Components {

class SyncroIcon;

// The strip of a practice stage's partners with the share of their synchro talks seen.
class SyncroTalk : public Engine::Copyable<SyncroTalk, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> _syncroTalkProgressText;
    Engine::ObjectRef<Engine::Transform> _iconList;
    Engine::ObjectRef<SyncroIcon> _iconPrefab;
    Engine::ObjectRef<ButtonBase> _detailButton;
    // The template of one tab body (a SynchroTalkPopup).
    std::string _syncroTalkPopupPrefab{SynchroTalkPopup::TEMPLATE};
    Logic::Stage _stage;
    std::shared_ptr<User> _user;

    void SetData(const Logic::Stage& stage, const std::shared_ptr<User>& user);
    void AddIcon(int charaId, Zelvin::Game::EnumList::AttributeType attr);
    void SyncroTalkProgress(int value);
    // The popup of the stage's synchro talks, one tab per partner; bound to the detail button.
    void ShowSynchroPopup();

protected:
    void Start() override;
    void OnDestroy() override;

public:
    static constexpr auto REFS = Engine::Refs(&SyncroTalk::_syncroTalkProgressText, &SyncroTalk::_iconList,
                                              &SyncroTalk::_iconPrefab, &SyncroTalk::_detailButton);
};

}  // namespace Components
