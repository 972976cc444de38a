/*
 * Drives the body of the talent popup, where a card is raised with duplicate cards or with its
 * rose item. Create gathers the material, paints both tabs and gives the scroller its rows. After
 * that the selection lives in upTalent, isMax and the isOn flags of iconList. A tapped row reaches
 * OnChangeValue, which moves upTalent and repaints, while ChangeTap clears the selection and
 * starts again for the other tab. SetParameter packs the result for the caller. Create must run
 * first with a card, since the painting methods dereference it.
 */
#include "pages/cards/CardTalentPopup.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "app/AC.h"
#include "masterdata/accessors/CardTalentMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/Card.h"
#include "model/LocalData.h"
#include "pages/cards/TalentRules.h"
#include "ui/ButtonBase.h"
#include "ui/icon/Icon.h"

namespace Page::CardTop {
namespace {

constexpr int ITEM_ASSET = 4;

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

void SetActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

// Stops at the shorter of the two lists, so pips beyond TALENT_PIPS keep the state they had.
void ShowPips(const std::vector<Engine::ObjectRef<Engine::GameObject>>& pips,
              const std::array<bool, TALENT_PIPS>& shown) {
    for (std::size_t i = 0; i < pips.size() && i < shown.size(); ++i)
        SetActive(pips[i], shown[i]);
}

}  // namespace

// The rows are cleared before the null check, so a call without a card leaves an empty list and
// touches nothing else but type and card.
void CardTalentPopup::Create(std::shared_ptr<Card> target, TalentType talentType) {
    type = talentType;
    card = std::move(target);
    iconList.clear();
    if (!card) return;
    talentUpList.clear();
    for (const auto& row : Zelvin::Game::MasterDataAccessor::cardTalent->All())
        talentUpList.push_back(row.cost);
    // Material is another copy of the same master card. For a target with id 7 and master 30, a
    // held card 9 of master 30 is listed, while card 7 itself and card 12 of master 31 are not.
    if (LocalData::User)
        for (const auto& held : LocalData::User->Card)
            if (held && held->masterId == card->masterId && held->id != card->id) {
                auto data = std::make_shared<IconFrameData>();
                data->card = held;
                iconList.push_back(std::move(data));
            }
    const auto& rose = RoseItemOf(card->Master());
    itemData.ItemMst = rose;
    if (LocalData::User) itemData.Item = *LocalData::User->GetItemById(rose.id, 0);
    AC::SetSprite(AC::SpriteType::CardL, card->SpecialCardImageId(), CardImage.Get());
    if (Icon && ItemFrame)
        if (auto* made = Engine::Instantiate(Icon->GetGameObject(), ItemFrame.Get())) {
            made->SetActive(true);
            made->GetTransform()->SetAsFirstSibling();
            if (auto* icon = made->GetComponent<::Icon>()) icon->Create(ITEM_ASSET, rose.id, 0, 0, 0);
        }
    // CardSetUI and ItemSetUI may both switch NothingMore, so IsNothingData runs after them and
    // has the last word for the opened tab.
    CardSetUI();
    ItemSetUI();
    IsNothingData(type);
    // Reloaded after iconList is filled and flagged, because the scroller builds its cells from
    // that list.
    if (auto* list = scroller.Get()) {
        list->SetDataSource(this);
        list->ReloadData();
    }
    SetText(TitleContentText, titleList[type]);
    // Comes last because ItemSetUI may have enabled OK on the item tab.
    SetOk(false);
}

void CardTalentPopup::SetOk(bool enabled) {
    if (auto* button = okButton.Get()) button->SetEnable(enabled);
}

// These are the cells on screen, which can be fewer than iconList. Code that changes the selection
// therefore updates the data of all rows as well as these cells.
std::vector<IconFrame*> CardTalentPopup::ShownCells() const {
    std::vector<IconFrame*> shown;
    if (auto* list = scroller.Get())
        for (auto* cell : list->GetGameObject()->GetComponentsInChildren<IconFrame>())
            if (cell->active) shown.push_back(cell);
    return shown;
}

void CardTalentPopup::CardSetUI() {
    // True once the talent after the raise fills the pips. With P pips, talent P-2 and upTalent 2
    // give P > P-1, so the limit is reached, while upTalent 1 gives P-1 and leaves room.
    // TalentCalcUI below reads the result.
    isMax = upTalent + card->talent > TALENT_PIPS - 1;
    SetActive(NothingMore, isMax);
    TalentCalcUI();
    // Flags go on every row, so a cell made later by scrolling gets them with its data. The cells
    // already shown are told directly in the loop after this one.
    for (auto& data : iconList) {
        if (!data->card->GetLockInfo().empty()) data->isLock = true;
        data->isMax = isMax;
    }
    for (auto* cell : ShownCells())
        cell->MaxSelect(isMax);
}

void CardTalentPopup::ItemSetUI() {
    infoText.clear();
    upCount = DTO::DTOCardTalent::CostAt(Zelvin::Game::MasterDataAccessor::cardTalent->All(), card->talent);
    // Here the limit looks at the card's present talent alone, without upTalent. It is false
    // exactly when the branch below is taken, so the preview there still shows a next step.
    isMax = card->talent > TALENT_PIPS - 1;
    if (card->talent < TALENT_PIPS) {
        const auto cost = RoseCostOf(itemData.ItemMst.name, itemData.Item.number, upCount);
        infoText = cost.info;
        // Create calls this for the card tab too, so OK and the title are left alone unless the
        // item tab is open.
        if (type == TalentType::ITEM) SetOk(cost.enough);
        SetText(CurrentItemCount, std::to_string(itemData.Item.number));
        SetText(ItemName, itemData.ItemMst.name);
        SetText(CostItemCount, cost.costText);
        if (type == TalentType::ITEM) SetText(TitleContentText, infoText);
        TalentCalcUI();
        return;
    }
    // At full talent there is no cost to show: the item parts give way to the notice, and infoText
    // stays empty.
    SetActive(NothingMore, true);
    SetActive(ItemParts, false);
}

void CardTalentPopup::IsNothingData(TalentType talentType) {
    SetActive(NothingMore, false);
    auto* notice = NothingMore ? NothingMore->GetComponentInChildren<Engine::Text>() : nullptr;
    if (talentType == TalentType::ITEM) {
        if (notice) notice->SetText("選択できる素材がありません");
        // A rose with id 0 counts as no material.
        SetActive(NothingMore, itemData.ItemMst.id == 0);
    } else {
        if (notice) notice->SetText("選択できるカードがありません");
        SetActive(NothingMore, iconList.empty());
    }
}

void CardTalentPopup::TalentCalcUI() {
    const auto preview = PreviewTalent(*card, upTalent, isMax);
    ShowPips(TalentCurt, preview.current);
    ShowPips(TalentNext, preview.next);
    SetText(CurrentMaxLevel, preview.currentMaxLevel);
    SetText(NextMaxLevel, preview.nextMaxLevel);
    SetText(CurrentTalent, preview.currentTalent);
    SetText(NextTalent, preview.nextTalent);
}

// data.isOn must already hold the new state. Turning a row on and off again cancels out: with 2
// steps, upTalent goes 0, 2, 0. A row without a card counts as talent 0.
void CardTalentPopup::OnChangeValue(IconFrameData& data) {
    const int steps = MaterialSteps(data.card ? data.card->talent : 0);
    upTalent += data.isOn ? steps : -steps;
    SetOk(upTalent > 0);
    CardSetUI();
}

void CardTalentPopup::ChangeTap(int index) {
    type = index == 0 ? TalentType::CARD : TalentType::ITEM;
    SetActive(CardParts, type == TalentType::CARD);
    SetActive(ItemParts, type == TalentType::ITEM);
    infoText = titleList[type];
    for (auto& data : iconList)
        data->isOn = false;
    for (auto* cell : ShownCells()) {
        // Cleared without a change event, because the steps are not counted down row by row here;
        // upTalent is set to 0 in one go below.
        if (auto* toggle = cell->toggle.Get()) toggle->SetIsOnWithoutNotify(false);
        SetActive(cell->SelectedImage, false);
    }
    upTalent = 0;
    upCount = 0;
    isMax = false;
    for (auto& data : iconList)
        data->isMax = false;
    for (auto* cell : ShownCells()) {
        cell->MaxSelect(false);
        cell->CanSelect(cell->data && cell->data->isLock);
    }
    IsNothingData(type);
    // OK goes off before ItemSetUI, which turns it on again when the stock covers the cost.
    // IsNothingData also has to come earlier, as ItemSetUI may show the notice at full talent.
    SetOk(false);
    if (type == TalentType::ITEM) {
        // The rose raises the talent by one step. It is set before ItemSetUI, whose preview reads
        // it.
        upTalent = 1;
        ItemSetUI();
    }
    SetText(TitleContentText, infoText);
    TalentCalcUI();
}

void CardTalentPopup::SetParameter(const Callback& callback) {
    ReturnAction result;
    result.type = type;
    // Reads the rows rather than the cells, so a card selected and then scrolled out of view is
    // still included.
    for (const auto& data : iconList)
        if (data->isOn && data->card) result.selectIds.push_back(data->card->id);
    // The names cross over: the popup's upCount is the number of roses, and its upTalent becomes
    // the result's upCount.
    result.itemCount = upCount;
    result.upCount = upTalent;
    result.itemId = type == TalentType::ITEM ? itemData.ItemMst.id : 0;
    if (callback) callback(result);
}

int CardTalentPopup::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(iconList.size());
}

float CardTalentPopup::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_SIZE;
}

Platform::Scroller::CellView* CardTalentPopup::GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                                           int) {
    // An index outside the rows, or no prefab, gives no cell.
    if (!cellViewPrefab || dataIndex < 0 || dataIndex >= static_cast<int>(iconList.size())) return nullptr;
    auto* cell = dynamic_cast<IconFrame*>(list.GetCellView(cellViewPrefab.Get()));
    if (!cell) return nullptr;
    cell->popupObject = GetGameObject();
    // The row's callback holds a reference that is checked on use, so a tap arriving after the
    // popup is gone does nothing.
    Engine::ObjectRef<CardTalentPopup> self(this);
    cell->Create(iconList[static_cast<std::size_t>(dataIndex)], [self](IconFrameData& data) {
        if (auto* popup = self.Get()) popup->OnChangeValue(data);
    });
    return cell;
}

}  // namespace Page::CardTop
