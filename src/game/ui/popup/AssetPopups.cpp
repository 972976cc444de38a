/*
 * Fills three popup bodies, for an asset's details, a list of received rewards and a pair of
 * unlock conditions, and builds their templates in code. The builders create the objects and store
 * references to them in the component; the fill methods later write through those references and
 * skip empty ones. The reward list works in both directions: Create hands the popup to the
 * scroller as its data source, and the scroller then asks it for the row count, heights and cells.
 * RegisterAssetPopupTemplates makes the templates available by name.
 */
#include "ui/popup/AssetPopups.h"

#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "ui/Badge.h"
#include "ui/TemplateParts.h"
#include "ui/icon/Icon.h"
#include "ui/icon/IconMaker.h"

namespace Components {

namespace {

Icon* PlaceIcon(const std::string& prefab, Engine::GameObject* area) {
    // Null comes back when there is no area, when the instantiation fails or when the object has
    // no Icon, so callers check it. An empty prefab name falls back to the standard icon template.
    if (!area) return nullptr;
    auto* go =
        Engine::Instantiate(prefab.empty() ? Icon::TEMPLATE : std::string_view(prefab), area->GetTransform());
    return go ? go->GetComponent<Icon>() : nullptr;
}

void SetText(const Engine::ObjectRef<Engine::Text>& ref, const std::string& value) {
    if (auto* text = ref.Get()) text->SetText(value);
}

}  // namespace

void AssetDetailPopup::Initialize(int assetId, int referenceId, int eventId) {
    // Places a new icon on each call, so a body is meant to be filled once. Name and description
    // are written even when no icon could be placed.
    if (auto* icon = PlaceIcon(_iconPrefab, _iconArea.Get())) {
        icon->Create(assetId, referenceId, 0, 0, 0);
        _icon = icon;
    }
    SetText(_nameText, IconMaker::GetItemName(assetId, referenceId, eventId));
    SetText(_descriptionText, AC::ReplaceNewlineCode(IconMaker::GetItemDescription(assetId, referenceId)));
}

void ReceiveAssetListItem::Initialize() {
    // Create runs this once on the hidden model row, not per reward; SetData only fills the icon
    // placed here. The scale shrinks x and y alike: 0.6 from the template turns 100 units into 60.
    auto* icon = PlaceIcon(_iconPrefab, _iconArea.Get());
    if (!icon) return;
    _icon = icon;
    icon->GetTransform()->SetLocalScale({_iconScale, _iconScale, 1.0f});
}

void ReceiveAssetListItem::SetData(const Logic::Reward& reward) {
    if (auto* icon = _icon.Get()) {
        icon->Create(reward.assetId, reward.referenceId, 0, 0, reward.eventId);
        icon->SetShowDetailPopupByLongTap(true);
    }
    SetText(_nameText, IconMaker::GetItemName(reward.assetId, reward.referenceId, reward.eventId));
    SetText(_numText, std::to_string(reward.assetNumber));
}

std::string ReceiveAssetPopup::AlertText(AlertTextType type) {
    switch (type) {
        case AlertTextType::SENT_TO_PRESENT_BOX:
            return "※プレゼントに贈られました";
        case AlertTextType::SENT_TO_PRESENT_BOX_IF_POSSESSION_LIMIT:
            return "※所持上限を超えたアイテムはプレゼントボックスに送られます";
        case AlertTextType::EXIST_POSSESSION_LIMIT_ITEM:
            return "※所持上限に達しているアイテムがあります\n対象アイテムは受け取れませんでした";
        // NONE and unknown values give an empty text; Create hides the note for NONE.
        default:
            return {};
    }
}

void ReceiveAssetPopup::Create(std::vector<Logic::Reward> rewardList, const std::string& receiveText,
                               AlertTextType alertTextType) {
    auto* go = Engine::Instantiate(_listItemPrefab, GetTransform());
    auto* item = go ? go->GetComponent<ReceiveAssetListItem>() : nullptr;
    if (item) {
        // Inactive, the model row does not show as an entry of its own; GetCellView switches on
        // the cells obtained from it.
        go->SetActive(false);
        item->Initialize();
        _initializedListItem = item;
    }
    // The model row and the rewards must both be in place before ReloadData, because the
    // scroller's callbacks read them: a missing row makes GetCellView return null.
    _rewardList = std::move(rewardList);
    if (auto* scroller = _scroller.Get()) {
        scroller->SetDataSource(this);
        scroller->ReloadData();
    }
    SetText(_receiveText, receiveText);
    if (auto* alert = _alertText.Get()) {
        alert->SetText(AlertText(alertTextType));
        alert->GetGameObject()->SetActive(alertTextType != AlertTextType::NONE);
    }
}

int ReceiveAssetPopup::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_rewardList.size());
}

float ReceiveAssetPopup::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return _listItemHeight;
}

Platform::Scroller::CellView* ReceiveAssetPopup::GetCellView(Platform::Scroller::Scroller& scroller,
                                                             int dataIndex, int) {
    auto* prefab = _initializedListItem.Get();
    // With three rewards, indexes 0 to 2 pass and -1 or 3 give null. The signed check comes before
    // the cast to size_t, where -1 would become a huge index.
    if (!prefab || dataIndex < 0 || dataIndex >= static_cast<int>(_rewardList.size())) return nullptr;
    auto* cell = dynamic_cast<ReceiveAssetListItem*>(scroller.GetCellView(prefab));
    if (!cell) return nullptr;
    cell->SetData(_rewardList[static_cast<std::size_t>(dataIndex)]);
    cell->GetGameObject()->SetActive(true);
    return cell;
}

void UnlockConditionConfirmPopup::SetData(const std::string& description, const std::string& condition1,
                                          bool isAchieved1, const std::string& condition2, bool isAchieved2) {
    SetText(_description, description);
    SetText(_condition1, condition1);
    SetText(_condition2, condition2);
    // Either sprite is set explicitly, so a second call with other results replaces the earlier
    // marks.
    if (auto* check = _achievedCheck1.Get())
        check->SetSprite(isAchieved1 ? _achievedSprite : _notAchievedSprite);
    if (auto* check = _achievedCheck2.Get())
        check->SetSprite(isAchieved2 ? _achievedSprite : _notAchievedSprite);
}

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using namespace TemplateParts;

// Bodies fill the popup frame's body area (the M frame less its bars).
constexpr Engine::Vector2 BODY{900.0f, 300.0f};

// The detail opens in the S frame (744 wide).
void BuildAssetDetail(GameObject& root) {
    // 700 wide in a 744 frame leaves 44 units, 22 on each side when centred.
    Root(root, {700.0f, 280.0f});
    auto* popup = root.AddComponent<AssetDetailPopup>();
    popup->_iconArea = Box(root, "IconArea", {0.5f, 0.5f}, {-250.0f, 30.0f}, {Icon::SIZE, Icon::SIZE});
    popup->_iconPrefab = std::string(Icon::TEMPLATE);
    popup->_nameText =
        Label(root, "Name", {80.0f, 80.0f}, {480.0f, 44.0f}, 30, INK, {}, TextAnchor::MiddleLeft);
    popup->_descriptionText =
        Label(root, "Description", {80.0f, -20.0f}, {480.0f, 150.0f}, 22, INK, {}, TextAnchor::UpperLeft);
}

// The received list opens in the S frame too: its rows fit 744 less the margins.
void BuildListItem(GameObject& root) {
    // The 84 must match _listItemHeight in BuildReceiveAsset, which is what the scroller is told;
    // the 680 equals the list's width.
    Root(root, {680.0f, 84.0f});
    root.AddComponent<Engine::Image>()->SetColor(PALE);
    auto* item = root.AddComponent<ReceiveAssetListItem>();
    item->_iconArea = Box(root, "IconArea", {0.0f, 0.5f}, {60.0f, 0.0f}, {80.0f, 80.0f});
    item->_iconPrefab = std::string(Icon::TEMPLATE);
    item->_iconScale = 0.6f;
    item->_nameText =
        Label(root, "Name", {-40.0f, 0.0f}, {400.0f, 40.0f}, 26, INK, {}, TextAnchor::MiddleLeft);
    item->_numText =
        Label(root, "Num", {250.0f, 0.0f}, {140.0f, 40.0f}, 26, INK, {}, TextAnchor::MiddleRight);
}

void BuildReceiveAsset(GameObject& root) {
    Root(root, {700.0f, 300.0f});
    auto* popup = root.AddComponent<ReceiveAssetPopup>();
    popup->_receiveText = Label(root, "ReceiveText", {0.0f, 125.0f}, {680.0f, 36.0f}, 26, INK, {});
    // The height of 168 equals two rows of 84, so a third reward lies beyond the visible part and
    // is reached by scrolling.
    auto* list = Box(root, "Scroller", {0.5f, 0.5f}, {0.0f, 18.0f}, {680.0f, 168.0f});
    list->AddComponent<Engine::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.4f});
    Box(*list, "Container", {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    popup->_scroller = list->AddComponent<Platform::Scroller::Scroller>();
    // Only the name is stored; Create instantiates the row from it, so the template must be
    // registered by then.
    popup->_listItemPrefab = std::string(ReceiveAssetPopup::LIST_ITEM_TEMPLATE);
    popup->_listItemHeight = 84.0f;
    popup->_alertText = Label(root, "AlertText", {0.0f, -96.0f}, {680.0f, 44.0f}, 18, WARN, {});
}

void BuildUnlockCondition(GameObject& root) {
    Root(root, BODY);
    auto* popup = root.AddComponent<UnlockConditionConfirmPopup>();
    popup->_description = Label(root, "Description", {0.0f, 90.0f}, {820.0f, 80.0f}, 24, INK, {});
    popup->_achievedSprite = FlatSprite({0.35f, 0.8f, 0.45f, 1.0f}, "check_on");
    popup->_notAchievedSprite = FlatSprite({0.7f, 0.7f, 0.7f, 1.0f}, "check_off");
    popup->_achievedCheck1 =
        Panel(root, "Check1", {0.5f, 0.5f}, {-360.0f, 0.0f}, {36.0f, 36.0f}, Color::white());
    popup->_condition1 =
        Label(root, "Condition1", {20.0f, 0.0f}, {700.0f, 40.0f}, 24, INK, {}, TextAnchor::MiddleLeft);
    // The second condition repeats the first 60 units lower, mark and text alike, so -60 has to
    // change in both places.
    popup->_achievedCheck2 =
        Panel(root, "Check2", {0.5f, 0.5f}, {-360.0f, -60.0f}, {36.0f, 36.0f}, Color::white());
    popup->_condition2 =
        Label(root, "Condition2", {20.0f, -60.0f}, {700.0f, 40.0f}, 24, INK, {}, TextAnchor::MiddleLeft);
}

}  // namespace

void RegisterAssetPopupTemplates() {
    // The detail body and the rows name Icon's template as their prefab, so it is registered along
    // with them.
    Icon::RegisterTemplate();
    Engine::Templates::Register(std::string(Badge::TEMPLATE), Badge::BuildTemplate);
    Engine::Templates::Register(std::string(AssetDetailPopup::TEMPLATE), BuildAssetDetail);
    Engine::Templates::Register(std::string(ReceiveAssetPopup::LIST_ITEM_TEMPLATE), BuildListItem);
    Engine::Templates::Register(std::string(ReceiveAssetPopup::TEMPLATE), BuildReceiveAsset);
    Engine::Templates::Register(std::string(UnlockConditionConfirmPopup::TEMPLATE), BuildUnlockCondition);
}

}  // namespace Components
