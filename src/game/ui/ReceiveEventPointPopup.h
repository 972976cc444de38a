#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Tween/Sequence.h"
#include "app/EnumList.h"
#include "scene/AnimationController.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine
class ButtonBase;

// The event points a play earned: the stage's base points and the special bonus, their total
// counted up from 0 and the held total counted up from its old value. The panel's own animation
// plays once and cannot be skipped; its two timed events pause it for each count-up, and only at
// its end does the full-panel tap target appear, whose tap closes the panel and hands back to the
// caller. Made from its template by the page that shows it.
class ReceiveEventPointPopup : public Engine::Copyable<ReceiveEventPointPopup, AnimationController> {
public:
    using Action = std::function<void()>;

    static constexpr const char* TOTAL_ADD_POINT_EVENT = "OnVisibleTotalAddPoint";
    static constexpr const char* TOTAL_POSSESSION_POINT_EVENT = "OnVisibleTotalPossessionPoint";
    static constexpr float COUNT_UP_SECONDS = 0.8f;
    static constexpr const char* ADD_SUFFIX = "pt";
    static constexpr const char* POSSESSION_SUFFIX = " pt";

    Engine::ObjectRef<Engine::Text> _baseAddPointText;
    Engine::ObjectRef<Engine::Text> _specialBonusAddPointText;
    Engine::ObjectRef<Engine::Text> _totalAddPointText;
    Engine::ObjectRef<Engine::Text> _totalPossessionPointText;
    Engine::ObjectRef<ButtonBase> _clickable;
    Engine::ObjectRef<Engine::Image> _titleImage;
    Engine::ObjectRef<Engine::Image> _backgroundImage;
    // Index 0 a story event, 1 a birthday event.
    std::vector<std::shared_ptr<Engine::Sprite>> _titleImageList;
    std::vector<std::shared_ptr<Engine::Sprite>> _backgroundImageList;
    Action _closeAction;
    int _totalAddPoint = 0;
    int _totalPossessionPointBefore = 0;

    void SetData(int baseAddPoint, int specialBonusAddPoint, int totalPossessionPointBefore,
                 Action closeAction, Zelvin::Game::EnumList::QuestType type);
    void Open();
    void Close();
    void OnVisibleTotalAddPoint();
    void OnVisibleTotalPossessionPoint();
    void AnimationEnd() override;
    void SwicthEventType(Zelvin::Game::EnumList::QuestType type);
    // Counts `targetText` up from `startPoint` by the earned total; `endPoint` is not read, the
    // earned total decides the end.
    Platform::Tween::Sequence CreateCountUpSequence(Engine::ObjectRef<Engine::Text> targetText,
                                                    int startPoint, int endPoint, const std::string& suffix);

    static constexpr auto REFS = Engine::Refs(
        &ReceiveEventPointPopup::_baseAddPointText, &ReceiveEventPointPopup::_specialBonusAddPointText,
        &ReceiveEventPointPopup::_totalAddPointText, &ReceiveEventPointPopup::_totalPossessionPointText,
        &ReceiveEventPointPopup::_clickable, &ReceiveEventPointPopup::_titleImage,
        &ReceiveEventPointPopup::_backgroundImage);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Pauses the animation while `text` counts up from `startPoint`, then lets it go on.
    void CountUpPaused(const Engine::ObjectRef<Engine::Text>& text, int startPoint, const char* suffix);
    // The animator's handler tokens of the two count-up events; a copy binds its own.
    struct Handlers {
        std::vector<int> tokens;
        Handlers() = default;
        Handlers(const Handlers&) {}
        Handlers& operator=(const Handlers&) { return *this; }
    };
    Handlers _countUpHandlers;
};

namespace Components {
// Seconds of the panel's animation, count-ups not included, and where on it its events stand.
inline constexpr float RECEIVE_EVENT_POINT_SECONDS = 1.5f;
inline constexpr float RECEIVE_EVENT_POINT_TOTAL_AT = 0.35f;
inline constexpr float RECEIVE_EVENT_POINT_POSSESSION_AT = 0.65f;

// The popup's template under `parent`, with its animation: the pages that show one copy it.
ReceiveEventPointPopup* BuildReceiveEventPointPopup(Engine::GameObject& parent);
}  // namespace Components
