/*
 * Declares the bodies of the farewell dialogs and the plain data they are built from. Both bodies
 * are their own scroller data source: Create fills viewList, and the scroller then reads it
 * through the three overrides, so the list must stay in step with what was last reloaded.
 * ByeItemView carries merged yields to ByeItem rows, while RarityInfoList carries grouped card
 * texts to the second confirmation.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "Scroller/IScrollerDataSource.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
class Card;

namespace Page::CardTop {

// One item a farewell yields.
struct ByeItemView {
    int id = 0;
    // The sum over the chosen cards that give this item, not the yield of one card.
    int sellValue = 0;
    // The amount held when the view was built; merging further cards leaves it alone.
    int userCount = 0;
    // The highest amount that can be held; after values in the texts are cut to it.
    int limitCount = 0;
    std::string name;
    // CardGoodByeController::Create leaves this empty.
    std::string content;
};

// The arrow text of a yield: held before, after (up to the limit), and the yield.
[[nodiscard]] std::string ByeArrowText(int before, int after, int gained);

// One row of the several-card farewell body.
class ByeItem : public Engine::Copyable<ByeItem, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Text> itemName, itemCount;
    Engine::ObjectRef<Engine::Transform> iconParent;

    void Create(const ByeItemView& view, bool isCompleted);

    static constexpr auto REFS = Engine::Refs(&ByeItem::itemName, &ByeItem::itemCount, &ByeItem::iconParent);
};

// The body of the farewell confirmation and result: what the chosen cards yield.
class CardGoodByeController : public Engine::Copyable<CardGoodByeController, Engine::Behaviour>,
                              public Platform::Scroller::IScrollerDataSource {
public:
    // The same height for each row, whatever its index.
    static constexpr float CELL_SIZE = 90.0f;

    Engine::ObjectRef<Engine::Text> TitleText, ItemNameText, ItemCountText;
    Engine::ObjectRef<Engine::Transform> IconFrame;
    // OnceParts and AllParts exclude each other: the first is shown for a single card, the second
    // for the list. TextArea holds the rarity warning.
    Engine::ObjectRef<Engine::GameObject> OnceParts, AllParts, TextArea;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    // The prefab the scroller takes rows from; while it is unset GetCellView returns null.
    Engine::ObjectRef<ByeItem> cellViewPrefab;
    bool isCompleted = false;
    // True once the held amount plus the yield of at least one item is above its limit; reaching
    // the limit exactly doesn't count.
    bool isOver = false;
    // True once a chosen card has rarity 2 or higher.
    bool isRarity = false;
    // One entry per distinct item; its index is the scroller's data index.
    std::vector<ByeItemView> viewList;
    // The ids that already have an entry in viewList, in the same order.
    std::vector<int> doneList;

    void Create(const std::vector<std::shared_ptr<Card>>& cards, bool isCompleted);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS = Engine::Refs(
        &CardGoodByeController::TitleText, &CardGoodByeController::ItemNameText,
        &CardGoodByeController::ItemCountText, &CardGoodByeController::IconFrame,
        &CardGoodByeController::OnceParts, &CardGoodByeController::AllParts, &CardGoodByeController::TextArea,
        &CardGoodByeController::scroller, &CardGoodByeController::cellViewPrefab);
};

// A row of the second confirmation: one rarity-3 card master and how many of it.
class CardByeRarityConfirmItem
    : public Engine::Copyable<CardByeRarityConfirmItem, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Text> itemName;

    static constexpr auto REFS = Engine::Refs(&CardByeRarityConfirmItem::itemName);
};

// The chosen rarity-3 cards, by master in the order they were first met.
struct RarityInfoList {
    // Keeps the order of first meeting, which the map below loses because it sorts by id.
    std::vector<int> order;
    std::map<int, std::vector<std::string>> texts;

    // Fill through this method, since it keeps order and texts consistent.
    void Add(int masterId, std::string text);
    [[nodiscard]] bool Empty() const { return order.empty(); }
};

// The body of the second confirmation.
class CardByeRarityConfirmPopup : public Engine::Copyable<CardByeRarityConfirmPopup, Engine::Behaviour>,
                                  public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr float CELL_SIZE = 34.0f;

    Engine::ObjectRef<Engine::Text> TitleText;
    Engine::ObjectRef<Engine::GameObject> AllParts;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<CardByeRarityConfirmItem> cellViewPrefab;
    // The finished lines, one per card master, ready to be put into rows.
    std::vector<std::string> viewList;

    void Create(const RarityInfoList& map);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS =
        Engine::Refs(Engine::Optional(&CardByeRarityConfirmPopup::TitleText),
                     Engine::Optional(&CardByeRarityConfirmPopup::AllParts),
                     &CardByeRarityConfirmPopup::scroller, &CardByeRarityConfirmPopup::cellViewPrefab);
};

}  // namespace Page::CardTop
