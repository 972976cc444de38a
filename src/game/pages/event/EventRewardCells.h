#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "masterdata/records/DTOEventPointReward.h"
#include "masterdata/records/DTOEventRankingReward.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Engine
namespace API::Event {
struct EventPoint;
}
class Icon;

namespace Page::Event {

// One reward icon a cell keeps: made from the template under its frame on first use, refilled
// when the cell is reused.
Icon* CellIcon(Engine::ObjectRef<Icon>& made, Icon* source, Engine::GameObject* frame);

// A point threshold with its reward; reached once the player's points are at least its point.
class PointRewardCell : public Engine::Copyable<PointRewardCell, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::GameObject> _pickupMask;
    Engine::ObjectRef<Engine::GameObject> _pickupIcon;
    Engine::ObjectRef<Engine::GameObject> _iconFrame;
    Engine::ObjectRef<Icon> _icon;
    Engine::ObjectRef<Engine::Text> _itemName;
    Engine::ObjectRef<Engine::Text> _itemDescription;
    Engine::ObjectRef<Engine::GameObject> _getObj;
    Engine::ObjectRef<Engine::Text> _pointText;

    // The icon made for this cell, kept across reuse.
    Engine::ObjectRef<Icon> _made;

    void SetData(const DTO::DTOEventPointReward& row, int playerPoints);

    static constexpr auto REFS = Engine::Refs(
        &PointRewardCell::_pickupMask, &PointRewardCell::_pickupIcon, &PointRewardCell::_iconFrame,
        &PointRewardCell::_icon, &PointRewardCell::_itemName, &PointRewardCell::_itemDescription,
        &PointRewardCell::_getObj, &PointRewardCell::_pointText, Engine::RunTime(&PointRewardCell::_made));
};

// A band of ranks with up to five rewards.
class RankingRewardCell : public Engine::Copyable<RankingRewardCell, Platform::Scroller::CellView> {
public:
    static constexpr int SLOTS = 5;
    Engine::ObjectRef<Engine::Text> _rankText;
    Engine::ObjectRef<Icon> _icon;
    std::array<Engine::ObjectRef<Engine::GameObject>, SLOTS> _iconFrames;
    std::array<Engine::ObjectRef<Engine::Text>, SLOTS> _itemNames;

    // The icon made per slot, kept across reuse.
    std::array<Engine::ObjectRef<Icon>, SLOTS> _iconList;

    void SetData(const DTO::DTOEventRankingReward& row);
    // The row's numbered fields, 1 to 5 (0 outside).
    [[nodiscard]] static int GetAssetId(const DTO::DTOEventRankingReward& row, int index);
    [[nodiscard]] static int GetReferenceId(const DTO::DTOEventRankingReward& row, int index);
    [[nodiscard]] static int GetAssetNumber(const DTO::DTOEventRankingReward& row, int index);

    static constexpr auto REFS = Engine::Refs(&RankingRewardCell::_rankText, &RankingRewardCell::_icon,
                                              &RankingRewardCell::_iconFrames, &RankingRewardCell::_itemNames,
                                              Engine::RunTime(&RankingRewardCell::_iconList));
};

// One ranked player: the rank (an image for the first three), the leader card, the name as plain
// text, the points and up to two titles.
class RankingCell : public Engine::Copyable<RankingCell, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Image> _rankImg;
    std::vector<std::shared_ptr<Engine::Sprite>> _rankImages;
    Engine::ObjectRef<Engine::GameObject> _rankText;
    Engine::ObjectRef<Engine::Text> _rankNum;
    Engine::ObjectRef<Icon> _icon;
    Engine::ObjectRef<Engine::GameObject> _iconFrame;
    Engine::ObjectRef<Engine::Text> _userName;
    Engine::ObjectRef<Engine::Text> _eventPt;
    std::array<Engine::ObjectRef<Engine::Image>, 2> _images;

    Engine::ObjectRef<Icon> _made;

    void SetData(const API::Event::EventPoint& row);
    static void ShowTrophy(Engine::Image* image, int trophyId);

    static constexpr auto REFS =
        Engine::Refs(&RankingCell::_rankImg, &RankingCell::_rankText, &RankingCell::_rankNum,
                     &RankingCell::_icon, &RankingCell::_iconFrame, &RankingCell::_userName,
                     &RankingCell::_eventPt, &RankingCell::_images, Engine::RunTime(&RankingCell::_made));
};

}  // namespace Page::Event
