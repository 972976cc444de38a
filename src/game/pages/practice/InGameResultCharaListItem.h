/*
 * Declares a row that Initialize fills once and that ends through Finish, whether its gauge ran
 * out or Skip cut it short.
 */
#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/Chara.h"

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine
namespace Components {
class GallanLoveGauge;
}

// One character of the team on the result: picture, name, the love experience gained and the
// love gauge rising rank by rank.
class InGameResultCharaListItem : public Engine::Copyable<InGameResultCharaListItem, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;

    Engine::ObjectRef<Engine::Image> _memberImage;
    Engine::ObjectRef<Engine::Text> _giveExpText;
    Engine::ObjectRef<Components::GallanLoveGauge> _gaugeTemplate;
    Engine::ObjectRef<Engine::Transform> _gaugeWrapper;
    Engine::ObjectRef<Engine::Image> _name;
    // Made from _gaugeTemplate under _gaugeWrapper by Initialize; stays empty when either is not
    // set, and the row then finishes without animating.
    Engine::ObjectRef<Components::GallanLoveGauge> _gallanLoveGauge;
    Logic::Chara _newChara{};
    // The character before the play; the shown gain is _newChara's experience minus this one's.
    Logic::Chara _oldChara{};
    Callback _callback;
    // Set by Finish before the callback runs.
    bool _completeAll = false;

    void Initialize(const Logic::Chara& after, Callback callback);
    void SetName();
    void Skip();

    static constexpr auto REFS = Engine::Refs(
        &InGameResultCharaListItem::_memberImage, &InGameResultCharaListItem::_giveExpText,
        &InGameResultCharaListItem::_gaugeTemplate, &InGameResultCharaListItem::_gaugeWrapper,
        &InGameResultCharaListItem::_name, Engine::RunTime(&InGameResultCharaListItem::_gallanLoveGauge));

private:
    void Finish();
};
