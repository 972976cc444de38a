#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "model/Raid.h"

class ButtonBase;
class User;
namespace Components {
class CountDownTimeText;
}
namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Page::Rehearsal {

// One rehearsal stage as a card: its thumbnail, the level played next, the time left of a raid
// under way, and a lock while the stage is closed. The tap button is on the cell's own object.
class RehearsalListItem : public Engine::Copyable<RehearsalListItem, Platform::Scroller::CellView> {
public:
    using OnClick = std::function<void(const Logic::DTOBattleStage& stageMaster)>;
    static constexpr std::string_view TEMPLATE = "initial/components/rehearsallistitem";

    Engine::ObjectRef<Engine::Image> _rehearsalImage;
    Engine::ObjectRef<Engine::Text> _levelText;
    Engine::ObjectRef<Engine::GameObject> _remainingTimeArea;
    Engine::ObjectRef<Components::CountDownTimeText> _remainingTimeText;
    Engine::ObjectRef<Engine::GameObject> _lockedView;
    Engine::ObjectRef<ButtonBase> _clickable;
    Logic::DTOBattleStage _stageMaster{};
    bool _addedOnClickEvent = false;

    void SetData(int eventId, const Logic::DTOBattleStage& stageMaster, const User& rehearsalUserData,
                 bool showRemainingTime, bool isButton);
    // The practice play's raid notice: never a button, never a countdown.
    void SetData(Logic::Raid& raid);
    // Only the first call adds a listener; it reports the stage the cell shows when tapped.
    void AddOnClickEventOnce(OnClick onClick);

    // The bundle the thumbnail is being loaded from (empty before the first SetData).
    [[nodiscard]] const std::string& ThumbnailPath() const { return _thumbnailPath; }

    static void BuildTemplate(Engine::GameObject& root);

private:
    void LoadThumbnail(int eventId, int stageId);
    void ApplyLock(int eventId, int stageId, const User* user);
    std::string _thumbnailPath;
    // The template's picture, shown while another stage's thumbnail loads.
    std::shared_ptr<Engine::Sprite> _templateSprite;
    bool _templateSpriteKept = false;

public:
    static constexpr auto REFS =
        Engine::Refs(&RehearsalListItem::_rehearsalImage, &RehearsalListItem::_levelText,
                     &RehearsalListItem::_remainingTimeArea, &RehearsalListItem::_remainingTimeText,
                     &RehearsalListItem::_lockedView, &RehearsalListItem::_clickable);
};

}  // namespace Page::Rehearsal
