#pragma once

#include <deque>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/Chara.h"
#include "ui/QueueScheduler.h"

namespace Engine {
class Transform;
}
namespace Components {
class LoveStoryPopup;
}
class ButtonBase;
class InGameResultCharaListItem;

// The character step: one row per character of the team (where its first card stands), then
// the love stories the play unlocked, one popup at a time in row order.
class InGameResultChara : public Engine::Copyable<InGameResultChara, Engine::Behaviour>,
                          public Common::Queue::IQueueObject {
public:
    Engine::ObjectRef<Engine::Transform> _charaList;
    Engine::ObjectRef<InGameResultCharaListItem> _charaItemTemplate;
    Engine::ObjectRef<Components::LoveStoryPopup> _loveStoryPopupTemplate;
    Engine::ObjectRef<ButtonBase> _touchButton;
    Engine::ObjectRef<Engine::Transform> _mainContent;
    std::vector<Engine::ObjectRef<InGameResultCharaListItem>> _charaItemList;
    Callback _callback;
    bool _completeAll = false;
    std::deque<Logic::Chara> _unlockStoryCharaList;

    void Excute(Callback callback) override;
    void OpenUnLockPopup();
    void Skip();
    void OnTouch();

    static constexpr auto REFS =
        Engine::Refs(&InGameResultChara::_charaList, &InGameResultChara::_charaItemTemplate,
                     &InGameResultChara::_loveStoryPopupTemplate, &InGameResultChara::_touchButton,
                     &InGameResultChara::_mainContent, Engine::RunTime(&InGameResultChara::_charaItemList));

protected:
    void Update() override;

private:
    bool _waiting = false;
    int _rowCount = 0;
    int _rowTotal = 0;
};
