#pragma once

#include <functional>
#include <string>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "Time/TimeSpan.h"
#include "model/Quest.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ButtonBase;
class User;

namespace Page::Quest {

// A chapter's cell: its banner, the missions cleared in it or the time left, the lock and
// unfinished marks; at the head of an event's stage list also the event's shortcuts.
class QuestChapterListItem : public Engine::Copyable<QuestChapterListItem, Platform::Scroller::CellView> {
public:
    static constexpr const char* missionProgressFormat = "{0} / {1}";

    Engine::ObjectRef<Engine::Image> _image;
    Engine::ObjectRef<Engine::GameObject> _missionObject;
    Engine::ObjectRef<Engine::Text> _missionProgressText;
    Engine::ObjectRef<Engine::GameObject> _interruptedIcon;
    Engine::ObjectRef<Engine::GameObject> _lockedView;
    Engine::ObjectRef<ButtonBase> _clickable;
    Engine::ObjectRef<Engine::GameObject> _limitObject;
    Engine::ObjectRef<Engine::Text> _limitText;
    Engine::ObjectRef<ButtonBase> _eventTopButton;
    Engine::ObjectRef<ButtonBase> _challengeButton;
    Engine::ObjectRef<ButtonBase> _storyButton;
    Logic::Quest _quest;
    bool _isAddedOnClickEvent = false;

    void SetData(const Logic::Quest& quest, const User& user, bool isStageListView);
    // The first call installs the tap; it reports the chapter the cell shows at the tap.
    void AddOnClickEventOnce(std::function<void(const Logic::Quest&)> onClick);
    void IsButton(bool value);

    // "1日3時間5分": whole days when at least one, hours when at least one, minutes always (0 when
    // negative).
    static std::string RemainingTimeText(Engine::TimeSpan span);

protected:
    void Awake() override;
    void OnDestroy() override;

public:
    static constexpr auto REFS =
        Engine::Refs(&QuestChapterListItem::_image, &QuestChapterListItem::_missionObject,
                     &QuestChapterListItem::_missionProgressText, &QuestChapterListItem::_interruptedIcon,
                     &QuestChapterListItem::_lockedView, &QuestChapterListItem::_clickable,
                     &QuestChapterListItem::_limitObject, &QuestChapterListItem::_limitText,
                     &QuestChapterListItem::_eventTopButton, &QuestChapterListItem::_challengeButton,
                     &QuestChapterListItem::_storyButton);
};

}  // namespace Page::Quest
