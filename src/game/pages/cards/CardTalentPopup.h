/*
 * Declares the talent popup together with the choice it returns and the rose data it works on. The
 * popup is also the data source of its own scroller, which asks it for the row count, the row size
 * and the cells. A caller runs Create, forwards tab taps to ChangeTap, and collects a ReturnAction
 * through SetParameter on confirmation.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "masterdata/records/DTOItem.h"
#include "model/User.h"
#include "pages/cards/IconFrame.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
class ButtonBase;
class Card;
class Icon;

namespace Page::CardTop {

// ChangeTap turns tab index 0 into CARD and every other index into ITEM.
enum class TalentType { CARD = 0, ITEM = 1 };

// The talent popup's choice, handed to the card detail.
struct ReturnAction {
    TalentType type = TalentType::CARD;
    // Ids of the player's own cards, not master ids, in the order of the rows.
    std::vector<int> selectIds;
    // The number of roses, taken from the popup's upCount.
    int itemCount = 0;
    // The number of talent steps, taken from the popup's upTalent.
    int upCount = 0;
    // The rose's master id, or 0 when cards are the material.
    int itemId = 0;
};

// The player's stock of the card's rose and its master row.
struct ItemData {
    User::UserItem Item{};
    DTO::DTOItem ItemMst{};
};

// The body of the two-tab talent popup: duplicates of the card, or its rose item, as material.
class CardTalentPopup : public Engine::Copyable<CardTalentPopup, Engine::Behaviour>,
                        public Platform::Scroller::IScrollerDataSource {
public:
    using Callback = std::function<void(const ReturnAction&)>;
    static constexpr float CELL_SIZE = 110.0f;

    // Pip i of each row follows entry i of the preview's current or next array.
    std::vector<Engine::ObjectRef<Engine::GameObject>> TalentCurt, TalentNext;
    Engine::ObjectRef<Engine::Text> TitleContentText, CurrentMaxLevel, NextMaxLevel, CurrentTalent,
        NextTalent, ItemCountText;
    Engine::ObjectRef<Engine::GameObject> NothingMore, CardParts, ItemParts;
    // The leading :: is needed because this member has the same name as the global class.
    Engine::ObjectRef<::Icon> Icon;
    Engine::ObjectRef<Engine::Transform> ItemFrame;
    Engine::ObjectRef<Engine::Image> CardImage;
    Engine::ObjectRef<Engine::Text> CurrentItemCount, CostItemCount, ItemName;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<IconFrame> cellViewPrefab;
    // The tab popup's OK (its second button), set by the detail page.
    Engine::ObjectRef<ButtonBase> okButton;

    // SetParameter reads the selection from these objects, and GetCellView hands the same ones to
    // the cells.
    std::vector<std::shared_ptr<IconFrameData>> iconList;
    ItemData itemData;
    std::shared_ptr<Card> card;
    // Talent steps the present selection would add: the sum over the selected cards, or 1 on the
    // item tab.
    int upTalent = 0;
    // Roses needed at the card's present talent, as ItemSetUI looks it up; ChangeTap sets it to 0
    // first.
    int upCount = 0;
    TalentType type = TalentType::CARD;
    // CardSetUI includes the selected steps in this limit, while ItemSetUI judges the card's
    // present talent, so the value depends on which ran last.
    bool isMax = false;
    std::vector<int> talentUpList;
    std::string infoText;
    std::map<TalentType, std::string> titleList{
        {TalentType::CARD, "素材にするカードをタップしてください"},
        {TalentType::ITEM, "{0}を<color=#dc5d8b>{1}個</color>を使って王子開花しますか？"}};

    void Create(std::shared_ptr<Card> target, TalentType talentType);
    void ChangeTap(int index);
    void SetParameter(const Callback& callback);
    void OnChangeValue(IconFrameData& data);
    void CardSetUI();
    void ItemSetUI();
    void IsNothingData(TalentType talentType);
    void TalentCalcUI();

    int GetNumberOfCells(Platform::Scroller::Scroller& list) override;
    float GetCellViewSize(Platform::Scroller::Scroller& list, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                              int cellIndex) override;

    // okButton is marked as filled at run time because it belongs to the surrounding popup, not to
    // this body.
    static constexpr auto REFS = Engine::Refs(
        &CardTalentPopup::TalentCurt, &CardTalentPopup::TalentNext, &CardTalentPopup::TitleContentText,
        &CardTalentPopup::CurrentMaxLevel, &CardTalentPopup::NextMaxLevel, &CardTalentPopup::CurrentTalent,
        &CardTalentPopup::NextTalent, Engine::Optional(&CardTalentPopup::ItemCountText),
        &CardTalentPopup::NothingMore, &CardTalentPopup::CardParts, &CardTalentPopup::ItemParts,
        &CardTalentPopup::Icon, &CardTalentPopup::ItemFrame, &CardTalentPopup::CardImage,
        &CardTalentPopup::CurrentItemCount, &CardTalentPopup::CostItemCount, &CardTalentPopup::ItemName,
        &CardTalentPopup::scroller, &CardTalentPopup::cellViewPrefab,
        Engine::RunTime(&CardTalentPopup::okButton));

private:
    void SetOk(bool enabled);
    // The pointers belong to the scroller's cells, so use the result at once and do not store it.
    [[nodiscard]] std::vector<IconFrame*> ShownCells() const;
};

}  // namespace Page::CardTop
