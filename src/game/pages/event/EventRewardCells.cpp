/*
 * Fills the cells of the event's point reward, ranking reward and ranking lists, one data row per
 * SetData call. A cell can be filled again with another row, so SetData sets the visibility of its
 * optional parts each time. Icons are cloned once through CellIcon and afterwards only receive new
 * content by Create. The small helpers skip references that are empty.
 */
#include "pages/event/EventRewardCells.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "model/IconMaker.h"
#include "net/api/messages/EventStoryRankingRequest.h"
#include "ui/icon/Icon.h"

namespace Page::Event {
namespace {

constexpr int ASSET_CARD = 2;
constexpr int TOP_RANKS = 3;

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void Show(const Engine::ObjectRef<Engine::GameObject>& object, bool shown) {
    if (auto* go = object.Get()) go->SetActive(shown);
}

}  // namespace

// Returns the icon already made, or clones the source into the frame and remembers it, so
// refilling a cell does not stack clones. If the source, the frame or the Icon component is
// missing it returns null and leaves the reference empty, so a later call tries again.
Icon* CellIcon(Engine::ObjectRef<Icon>& made, Icon* source, Engine::GameObject* frame) {
    if (auto* icon = made.Get()) return icon;
    if (!source || !frame) return nullptr;
    auto* go = Engine::Instantiate(source->GetGameObject(), frame->GetTransform());
    auto* icon = go ? go->GetComponent<Icon>() : nullptr;
    if (!icon) return nullptr;
    // Activated explicitly, so the clone shows even when its source is an inactive object.
    go->SetActive(true);
    // Only the width counts: a frame half as wide as Icon::SIZE gives a scale of 0.5.
    if (auto* area = frame->GetTransform()->AsRect()) icon->SetScale(area->SizeDelta().x / Icon::SIZE);
    made = icon;
    return icon;
}

void PointRewardCell::SetData(const DTO::DTOEventPointReward& row, int playerPoints) {
    Show(_pickupMask, false);
    Show(_pickupIcon, false);
    Show(_getObj, false);
    if (auto* icon = CellIcon(_made, _icon.Get(), _iconFrame.Get())) {
        icon->Create(row.assetId1, row.referenceId1, row.assetNumber1, 0, 0);
        icon->SetShowDetailPopupByLongTap(true);
    }
    if (row.isPickup == 1) {
        Show(_pickupMask, true);
        Show(_pickupIcon, true);
        // Moved to the end of its siblings so that the icon cloned above does not cover it.
        if (auto* mark = _pickupIcon.Get()) mark->GetTransform()->SetAsLastSibling();
    }
    // A reached row overrides the pickup marks, so this must come after the pickup step. A row at
    // 500 points counts as reached with exactly 500.
    if (playerPoints >= row.point) {
        Show(_getObj, true);
        Show(_pickupMask, false);
        Show(_pickupIcon, false);
    }
    SetText(_itemName, IconMaker::GetItemName(row.assetId1, row.referenceId1, 0));
    SetText(_pointText, Engine::Format("{0:#,0}pt", row.point));
    SetText(_itemDescription,
            AC::ReplaceNewlineCode(IconMaker::GetItemDescription(row.assetId1, row.referenceId1)));
}

int RankingRewardCell::GetAssetId(const DTO::DTOEventRankingReward& row, int index) {
    return row.AssetId(index);
}

int RankingRewardCell::GetReferenceId(const DTO::DTOEventRankingReward& row, int index) {
    return row.ReferenceId(index);
}

int RankingRewardCell::GetAssetNumber(const DTO::DTOEventRankingReward& row, int index) {
    return row.AssetNumber(index);
}

void RankingRewardCell::SetData(const DTO::DTOEventRankingReward& row) {
    SetText(_rankText, Engine::Format("{0}~{1}位", row.startRank, row.endRank));
    // The row's fields count from 1 and the cell's arrays from 0: i = 1 reads asset 1 and fills
    // slot 0.
    for (int i = 1; i <= SLOTS; ++i) {
        const auto slot = static_cast<std::size_t>(i - 1);
        const int assetId = GetAssetId(row, i);
        // Asset id 0 marks an empty slot. It is hidden and the loop goes on, so a gap does not
        // drop the slots after it.
        if (assetId == 0) {
            Show(_itemNames[slot] ? Engine::ObjectRef<Engine::GameObject>(_itemNames[slot]->GetGameObject())
                                  : Engine::ObjectRef<Engine::GameObject>(),
                 false);
            Show(_iconFrames[slot], false);
            continue;
        }
        // Shown again because an earlier row may have hidden this slot.
        Show(_iconFrames[slot], true);
        if (auto* icon = CellIcon(_iconList[slot], _icon.Get(), _iconFrames[slot].Get())) {
            icon->Create(assetId, GetReferenceId(row, i), GetAssetNumber(row, i), 0, 0);
            icon->SetShowDetailPopupByLongTap(true);
        }
        if (auto* name = _itemNames[slot].Get()) {
            name->GetGameObject()->SetActive(true);
            name->SetText(IconMaker::GetItemName(assetId, GetReferenceId(row, i), 0));
        }
    }
}

void RankingCell::ShowTrophy(Engine::Image* image, int trophyId) {
    if (!image) return;
    AC::SetSprite(AC::SpriteType::TROPHY, std::to_string(trophyId), image);
}

void RankingCell::SetData(const API::Event::EventPoint& row) {
    Show(_rankImg ? Engine::ObjectRef<Engine::GameObject>(_rankImg->GetGameObject())
                  : Engine::ObjectRef<Engine::GameObject>(),
         false);
    Show(_rankText, false);
    // Rank 2 uses _rankImages[1]. Rank 4, or rank 3 when only two images are set, falls through to
    // the number.
    if (row.rank >= 1 && row.rank <= TOP_RANKS && static_cast<int>(_rankImages.size()) >= row.rank) {
        if (auto* image = _rankImg.Get()) {
            image->GetGameObject()->SetActive(true);
            image->SetSprite(_rankImages[static_cast<std::size_t>(row.rank - 1)]);
        }
    } else {
        Show(_rankText, true);
        SetText(_rankNum, std::to_string(row.rank));
    }
    // A row without a user becomes a default one, so the lines below need no further checks.
    const API::Event::EventStoryRankingUser user = row.user.value_or(API::Event::EventStoryRankingUser{});
    if (auto* icon = CellIcon(_made, _icon.Get(), _iconFrame.Get()))
        icon->Create(ASSET_CARD, user.cardId, 0, user.cardTalent, 0);
    // Other players' names are theirs to write: never read as markup.
    if (auto* name = _userName.Get()) {
        name->supportRichText = false;
        name->SetText(user.nickName);
    }
    SetText(_eventPt, Engine::Format("{0:#,0}pt", row.score));
    // A reused cell drops the titles of its last row.
    const int trophies[] = {user.trophyId1, user.trophyId2};
    // Image i shows title i. The trophies array has two entries, so _images must not hold more
    // than two.
    for (std::size_t i = 0; i < _images.size(); ++i) {
        auto* image = _images[i].Get();
        if (!image) continue;
        image->SetSprite(nullptr);
        image->GetGameObject()->SetActive(trophies[i] != 0);
        if (trophies[i] != 0) ShowTrophy(image, trophies[i]);
    }
}

}  // namespace Page::Event
