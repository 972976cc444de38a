/*
 * Declares the bodies shown inside asset popups and the row used by the reward list. Each
 * component exposes its references as public members, which a template builder sets before a fill
 * method uses them: Initialize, Create or SetData. Objects made later, such as icons and the model
 * row, are kept in separate references that stay empty until then. ReceiveAssetPopup is also the
 * data source of its own scroller, so it holds the rewards while rows are requested.
 */
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "Scroller/IScrollerDataSource.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/EnumList.h"
#include "model/Reward.h"

#include "ui/icon/Icon.h"

namespace Components {

// The body of the detail popup of one asset: its icon, name and description.
class AssetDetailPopup : public Engine::Copyable<AssetDetailPopup, Engine::Behaviour> {
public:
    using AssetType = Zelvin::Game::EnumList::AssetType;
    static constexpr std::string_view TEMPLATE = "initial/components/popup/assetdetailpopup";
    // The asset types with a detail popup; cards have their own.
    static inline const std::set<AssetType> displayableAssetTypes{
        AssetType::CURRENCY,       AssetType::POINT,       AssetType::ITEM,      AssetType::TICKET,
        AssetType::Movie,          AssetType::Voice,       AssetType::Trophy,    AssetType::EventItem,
        AssetType::ExchangeTicket, AssetType::BundleAsset, AssetType::StoryEvent};

    Engine::ObjectRef<Engine::GameObject> _iconArea;
    std::string _iconPrefab;
    Engine::ObjectRef<Engine::Text> _nameText;
    Engine::ObjectRef<Engine::Text> _descriptionText;

    void Initialize(int assetId, int referenceId, int eventId);
    // Null before Initialize, and afterwards if no icon could be placed.
    [[nodiscard]] Icon* ShownIcon() const { return _icon.Get(); }

private:
    Engine::ObjectRef<Icon> _icon;

public:
    // Lists the object references of the class. _icon, filled by Initialize and not by the
    // builder, is wrapped in RunTime; _iconPrefab is a plain string and has no entry.
    static constexpr auto REFS =
        Engine::Refs(&AssetDetailPopup::_iconArea, &AssetDetailPopup::_nameText,
                     &AssetDetailPopup::_descriptionText, Engine::RunTime(&AssetDetailPopup::_icon));
};

// One row of the received list: icon, name and number.
class ReceiveAssetListItem : public Engine::Copyable<ReceiveAssetListItem, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::GameObject> _iconArea;
    std::string _iconPrefab;
    // Read once in Initialize; changing it later does not rescale the icon.
    float _iconScale = 1.0f;
    Engine::ObjectRef<Icon> _icon;
    Engine::ObjectRef<Engine::Text> _nameText;
    Engine::ObjectRef<Engine::Text> _numText;

    void Initialize();
    // Expects Initialize to have run on this row or on the one it was copied from; otherwise name
    // and number appear without an icon.
    void SetData(const Logic::Reward& reward);

    static constexpr auto REFS =
        Engine::Refs(&ReceiveAssetListItem::_iconArea, Engine::RunTime(&ReceiveAssetListItem::_icon),
                     &ReceiveAssetListItem::_nameText, &ReceiveAssetListItem::_numText);
};

// The body listing the rewards just received, with a heading and an optional note.
class ReceiveAssetPopup : public Engine::Copyable<ReceiveAssetPopup, Engine::Behaviour>,
                          public Platform::Scroller::IScrollerDataSource {
public:
    // A new value needs a case in AlertText as well: without one, Create would show the note with
    // an empty text, as only NONE hides it.
    enum class AlertTextType {
        NONE = 0,
        SENT_TO_PRESENT_BOX = 1,
        SENT_TO_PRESENT_BOX_IF_POSSESSION_LIMIT = 2,
        EXIST_POSSESSION_LIMIT_ITEM = 3
    };
    static constexpr std::string_view TEMPLATE = "initial/components/popup/receiveassetpopup";
    static constexpr std::string_view LIST_ITEM_TEMPLATE = "components/popup/ReceiveAssetListItem";

    Engine::ObjectRef<Platform::Scroller::Scroller> _scroller;
    std::string _listItemPrefab;
    // The hidden row that Create makes and the scroller's cells are based on. While it is empty,
    // GetCellView returns null for every index.
    Engine::ObjectRef<ReceiveAssetListItem> _initializedListItem;
    // Has to equal the height of the row template; the builder replaces this default of 120 with
    // 84.
    float _listItemHeight = 120.0f;
    Engine::ObjectRef<Engine::Text> _receiveText;
    Engine::ObjectRef<Engine::Text> _alertText;
    // The scroller's data index is the index in this list, so a change to it needs a ReloadData to
    // reach the rows.
    std::vector<Logic::Reward> _rewardList;

    // Takes the list by value, so the popup keeps its own rewards and does not depend on the
    // caller's.
    void Create(std::vector<Logic::Reward> rewardList, const std::string& receiveText,
                AlertTextType alertTextType);
    [[nodiscard]] static std::string AlertText(AlertTextType type);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS =
        Engine::Refs(&ReceiveAssetPopup::_scroller, Engine::RunTime(&ReceiveAssetPopup::_initializedListItem),
                     &ReceiveAssetPopup::_receiveText, &ReceiveAssetPopup::_alertText);
};

// The body naming two unlock conditions, each with an achieved or not-achieved mark.
class UnlockConditionConfirmPopup : public Engine::Copyable<UnlockConditionConfirmPopup, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/popup/unlockconditionconfirmpopup";

    Engine::ObjectRef<Engine::Text> _description;
    Engine::ObjectRef<Engine::Text> _condition1;
    Engine::ObjectRef<Engine::Image> _achievedCheck1;
    Engine::ObjectRef<Engine::Text> _condition2;
    Engine::ObjectRef<Engine::Image> _achievedCheck2;
    // Shared by both marks; SetData picks one of the two sprites for each condition.
    std::shared_ptr<Engine::Sprite> _achievedSprite;
    std::shared_ptr<Engine::Sprite> _notAchievedSprite;

    void SetData(const std::string& description, const std::string& condition1, bool isAchieved1,
                 const std::string& condition2, bool isAchieved2);

    // The two sprites are shared pointers, not object references, and have no entry here.
    static constexpr auto REFS =
        Engine::Refs(&UnlockConditionConfirmPopup::_description, &UnlockConditionConfirmPopup::_condition1,
                     &UnlockConditionConfirmPopup::_achievedCheck1, &UnlockConditionConfirmPopup::_condition2,
                     &UnlockConditionConfirmPopup::_achievedCheck2);
};

// The body templates above, their list cell and the shared page bundle's "Icon" and "Badge".
void RegisterAssetPopupTemplates();

}  // namespace Components
