/*
 * Presents a card by master id and lets the user step through a list of cards and through
 * scrolling pages. Create sets up the switch list and listeners, then SetCardInfo redraws from
 * `card`; SwitchCardInfo changes `card` and calls it again. The object is also the scroller's data
 * source: CellCount and PageOf repeat the pages when there are only one or two, and snapping or
 * scrolling ends in UpdateCurrentPageIcon, which keeps `currentIndex` and the dots in step.
 */
#include "ui/cards/CardIntroductionPopup.h"

#include <algorithm>
#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/CellView.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "masterdata/accessors/CardPotentialRewardMasterAccessor.h"
#include "masterdata/accessors/ConstantMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/CardStaticClass.h"
#include "ui/ButtonBase.h"

namespace Components {
namespace {

using Zelvin::Game::MasterDataAccessor;

constexpr int REWARD_SLOTS = 8;
constexpr int MAX_TALENT_CONSTANT = 2;

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

// Slots count from 1 to 8; any other number gives 0.
int SlotAsset(const DTO::DTOCardPotentialReward& reward, int slot) {
    switch (slot) {
        case 1:
            return reward.assetId1;
        case 2:
            return reward.assetId2;
        case 3:
            return reward.assetId3;
        case 4:
            return reward.assetId4;
        case 5:
            return reward.assetId5;
        case 6:
            return reward.assetId6;
        case 7:
            return reward.assetId7;
        case 8:
            return reward.assetId8;
        default:
            return 0;
    }
}

// Only the master id and talent are set here, so the popup does not depend on a held card.
Card FreshCard(int masterId) {
    Card card;
    card.masterId = masterId;
    card.talent = 0;
    return card;
}

std::string StatText(const char* caption, int value) {
    return std::string(caption) + "  <color=white>" + std::to_string(value) + "</color>";
}

int MaxTalent() {
    const std::string value = MasterDataAccessor::constant->Find(MAX_TALENT_CONSTANT).value;
    // An empty, non-numeric or out-of-range constant counts as 0, which leaves only talent 0 to
    // search for rewards.
    try {
        return value.empty() ? 0 : std::stoi(value);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// Lists at most one movie, voice or story reward per talent count. Talent 0 searches slots 1 to
// rarity + 1 and stops at the first hit; each further talent looks at one slot, rarity + i + 1.
// With rarity 3, talent 0 covers slots 1 to 4, talent 1 slot 5 and talent 4 slot 8.
std::vector<CardIntroductionPopup::RewardRow> CardIntroductionPopup::RewardRows(
    const DTO::DTOCardPotentialReward& reward, int rarity, int maxTalent) {
    std::vector<RewardRow> rows;
    for (int i = 0; i <= maxTalent; ++i) {
        const int last = rarity + i + 1;
        for (int slot = i == 0 ? 1 : last; slot <= last && slot >= 1; ++slot) {
            // With rarity 3, talent 5 asks for slot 9, past the last one, and gets asset 0.
            const int asset = slot <= REWARD_SLOTS ? SlotAsset(reward, slot) : 0;
            if (asset == MOVIE || asset == VOICE || asset == STORY) {
                rows.push_back({i, asset});
                break;
            }
        }
    }
    return rows;
}

// One or two pages are doubled: 1 gives 2 cells and 2 give 4, while 3 stay 3 and 0 stays 0.
int CardIntroductionPopup::CellCount(int pages) {
    return pages < 3 ? 2 * pages : pages;
}

// Maps a doubled cell back to its page: with 2 pages, cells 2 and 3 show pages 0 and 1.
int CardIntroductionPopup::PageOf(int dataIndex, int pages) {
    return pages <= 2 && dataIndex >= pages ? dataIndex - pages : dataIndex;
}

void CardIntroductionPopup::Create(int cardMasterId, const std::vector<int>& list) {
    switchCardList.clear();
    // The id must be in the list, since its position becomes an index into switchCardList below.
    const bool switchable =
        list.size() > 1 && std::find(list.begin(), list.end(), cardMasterId) != list.end();
    if (switchable) {
        for (int id : list) {
            switchCardList.push_back(FreshCard(id));
            if (auto* prefab = cardIndexIconPrefab.Get(); prefab && cardIndexIconParent) {
                auto* dot = Engine::Instantiate(prefab->GetGameObject(), cardIndexIconParent.Get());
                dot->SetActive(true);
                cardIndexIconList.emplace_back(dot->GetComponent<Engine::Image>());
            }
        }
        // The cards were added in list order, so the position found here fits them too; a repeated
        // id selects its first place.
        currentCardIndex = static_cast<int>(std::find(list.begin(), list.end(), cardMasterId) - list.begin());
        card = switchCardList[currentCardIndex];
        MarkCardIndex();
        Engine::ObjectRef<CardIntroductionPopup> self(this);
        if (auto* left = leftSwitchCardButton.Get())
            left->onClick.AddListener([self] {
                if (auto* live = self.Get()) live->SwitchCardInfo(false);
            });
        if (auto* right = rightSwitchCardButton.Get())
            right->onClick.AddListener([self] {
                if (auto* live = self.Get()) live->SwitchCardInfo(true);
            });
    } else {
        card = FreshCard(cardMasterId);
        if (auto* parent = cardIndexIconParent.Get()) parent->GetGameObject()->SetActive(false);
        if (auto* left = leftSwitchCardButton.Get()) left->GetGameObject()->SetActive(false);
        if (auto* right = rightSwitchCardButton.Get()) right->GetGameObject()->SetActive(false);
    }
    SetCardInfo();
}

void CardIntroductionPopup::MarkCardIndex() {
    for (std::size_t i = 0; i < cardIndexIconList.size(); ++i)
        if (auto* dot = cardIndexIconList[i].Get())
            dot->SetSprite(static_cast<int>(i) == currentCardIndex ? currentIndexSprite : emptyIndexSprite);
}

void CardIntroductionPopup::SetCardInfo() {
    AC::SetSprite(AC::SpriteType::CardL, card.CardImageId(), charaIamge.Get());
    SetText(cardNameText, "【" + card.Series() + "】 " + card.Name());
    if (auto* list = scroller.Get()) {
        list->SetDataSource(this);
        // SetCardInfo runs again at every switch, so the flag keeps the listener from being added
        // twice.
        if (!_snapListening) {
            _snapListening = true;
            Engine::ObjectRef<CardIntroductionPopup> self(this);
            list->scrollerSnapped.AddListener([self](Platform::Scroller::Scroller& s, int cellIndex,
                                                     int dataIndex, Platform::Scroller::CellView* view) {
                if (auto* live = self.Get()) live->ScrollerSnapped(s, cellIndex, dataIndex, view);
            });
        }
    }
    const auto& master = card.Master();
    if (auto* image = attributeImage.Get())
        if (master.attribute >= 1 && master.attribute <= static_cast<int>(attributeImageList.size()))
            image->SetSprite(attributeImageList[master.attribute - 1]);
    SetText(mentalText, StatText("心", master.maxParam1));
    SetText(beautyText, StatText("美", master.maxParam2));
    SetText(vitalText, StatText("体", master.maxParam3));
    SetText(skillCommentText, CardStaticClass::SetPracticeSkillDiscriptionToInfo(card));
    dtoPotentialReward = MasterDataAccessor::cardPotentialReward->Find(card.masterId);
    // Rows of the previous card are removed first, or they would pile up with each switch.
    for (auto& row : _rewardRows)
        if (auto* live = row.Get()) Engine::Object::DestroyImmediate(live);
    _rewardRows.clear();
    for (const RewardRow& row : RewardRows(dtoPotentialReward, master.rarity, MaxTalent())) {
        // Filled before the copy below is made: parts that sit inside the prefab are copied with
        // this row's values.
        SetText(boardText, "王子開花" + std::to_string(row.talent) + "回");
        const bool story = row.assetId == STORY, voice = row.assetId == VOICE;
        if (auto* image = rewardImage.Get())
            image->SetSprite(story ? storyIconSprite : voice ? voiceIconSprite : movieIconSprite);
        SetText(rewardText, story ? "ストーリー" : voice ? "ボイス" : "ムービー");
        if (auto* prefab = rewardPrefab.Get(); prefab && rewardParent) {
            auto* made = Engine::Instantiate(prefab, rewardParent.Get());
            made->SetActive(true);
            _rewardRows.emplace_back(made);
        }
    }
    // Goes by the rows really made, so the message also appears when there is no prefab to copy.
    if (auto* none = noRewardMessage.Get()) none->SetActive(_rewardRows.empty());
    if (auto* list = scroller.Get()) list->ReloadData();
    // Each redraw returns to the first page's dot and to index 0.
    UpdateCurrentPageIcon(0);
}

// `currentIndex` keeps the cell, not the page, since Scroll steps through cells: with 2 pages,
// cell 3 lights dot 1 and is stored as 3.
void CardIntroductionPopup::UpdateCurrentPageIcon(int dataIndex) {
    const int pages = static_cast<int>(scrollerCellViews.size());
    const int page = PageOf(dataIndex, pages);
    for (std::size_t i = 0; i < currentPageIcons.size(); ++i)
        if (auto* dot = currentPageIcons[i].Get()) dot->SetActive(static_cast<int>(i) == page);
    currentIndex = dataIndex;
}

void CardIntroductionPopup::ScrollerSnapped(Platform::Scroller::Scroller&, int, int dataIndex,
                                            Platform::Scroller::CellView*) {
    UpdateCurrentPageIcon(dataIndex);
}

void CardIntroductionPopup::Scroll(bool isNext) {
    const int cells = CellCount(static_cast<int>(scrollerCellViews.size()));
    if (cells == 0) return;
    // Wraps at both ends: with 4 cells, back from 0 goes to 3 and forward from 3 goes to 0.
    int target = currentIndex + (isNext ? 1 : -1);
    if (target < 0) target = cells - 1;
    if (target >= cells) target = 0;
    auto* list = scroller.Get();
    if (!list) return;
    Engine::ObjectRef<CardIntroductionPopup> self(this);
    list->JumpToDataIndex(target, 0.0f, 0.0f, false, Platform::Tween::Ease::InSine, SCROLL_TIME,
                          [self, target] {
                              if (auto* live = self.Get()) live->UpdateCurrentPageIcon(target);
                          });
}

void CardIntroductionPopup::SwitchCardInfo(bool isNext) {
    const int count = static_cast<int>(switchCardList.size());
    if (count == 0) return;
    // Adding `count` before the second remainder keeps the index from going negative, as -1 % 5 is
    // -1 in C++: (-1 + 5) % 5 = 4.
    const int index = ((currentCardIndex + (isNext ? 1 : -1)) % count + count) % count;
    card = switchCardList[index];
    currentCardIndex = index;
    MarkCardIndex();
    SetCardInfo();
    // The pages are copied from their templates again, with this card's texts, from the start.
    if (auto* list = scroller.Get()) {
        list->ClearAll();
        list->ReloadData();
    }
}

int CardIntroductionPopup::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return CellCount(static_cast<int>(scrollerCellViews.size()));
}

float CardIntroductionPopup::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return PAGE_SIZE;
}

Platform::Scroller::CellView* CardIntroductionPopup::GetCellView(Platform::Scroller::Scroller& list,
                                                                 int dataIndex, int) {
    const int pages = static_cast<int>(scrollerCellViews.size());
    const int page = PageOf(dataIndex, pages);
    // Covers an empty page list and a missing template as well; the scroller then gets null.
    if (page < 0 || page >= pages || !scrollerCellViews[page]) return nullptr;
    auto* view = list.GetCellView(scrollerCellViews[page].Get());
    // A page template may be inactive, so the view is switched on explicitly.
    if (view) view->GetGameObject()->SetActive(true);
    return view;
}

}  // namespace Components
