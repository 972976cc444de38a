#pragma once

#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "ui/QueueScheduler.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine
class ButtonBase;
class User;

// The level-up panel, only when the play raised the player's level: the rank-up panel, a tap
// anywhere for the detail (levels and maximum AP before and after), then OK.
class InGameResultUserLevelUp : public Engine::Copyable<InGameResultUserLevelUp, Engine::Behaviour>,
                                public Common::Queue::IQueueObject {
public:
    Engine::ObjectRef<Engine::CanvasGroup> _group;
    Engine::ObjectRef<Engine::Text> _lvFrom;
    Engine::ObjectRef<Engine::Text> _lvTo;
    Engine::ObjectRef<Engine::Text> _apFrom;
    Engine::ObjectRef<Engine::Text> _apTo;
    Engine::ObjectRef<Engine::Text> _level;
    Engine::ObjectRef<Engine::GameObject> _rankup;
    Engine::ObjectRef<Engine::GameObject> _detail;
    Engine::ObjectRef<ButtonBase> _okButton;
    std::shared_ptr<User> _oldUser;
    std::shared_ptr<User> _newUser;
    Callback _callback;
    bool _showRankup = false;
    bool _showDetail = false;

    void Excute(Callback callback) override;
    void Initialize();
    void RankUp();
    void ShowDetail();
    void Next();

    static constexpr float OPEN_TIME = 0.5f;

    static constexpr auto REFS = Engine::Refs(
        Engine::Optional(&InGameResultUserLevelUp::_group), &InGameResultUserLevelUp::_lvFrom,
        &InGameResultUserLevelUp::_lvTo, &InGameResultUserLevelUp::_apFrom, &InGameResultUserLevelUp::_apTo,
        &InGameResultUserLevelUp::_level, &InGameResultUserLevelUp::_rankup,
        &InGameResultUserLevelUp::_detail, &InGameResultUserLevelUp::_okButton);

protected:
    void Update() override;

private:
    // The detail is opening: further taps do not open it again.
    bool _detailOpening = false;
};
