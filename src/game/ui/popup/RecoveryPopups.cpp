/*
 * Builds and runs the recovery popups: a tabbed popup with a diamond body and an item body, a
 * count popup for one chosen item, and a confirmation. OpenRecoveryPopup creates the two tab
 * bodies, which share the tab popup's one OK button and hand it over through chained tab handlers.
 * Each body reads the player and the master tables, sends its request through IRecoveryRequests,
 * and the answer is merged into LocalData::User before the confirmation opens. The second half
 * builds the templates those steps instantiate by name, so RegisterRecoveryPopupTemplates has to
 * run before a popup is opened.
 */
#include "ui/popup/RecoveryPopups.h"

#include <algorithm>

#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Text/Format.h"
#include "masterdata/accessors/EventItemMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/PointMasterAccessor.h"
#include "masterdata/accessors/ShopDirectMasterAccessor.h"
#include "masterdata/records/DTOEventItem.h"
#include "masterdata/records/DTOItem.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/PopupTemplates.h"
#include "ui/TemplateParts.h"
#include "ui/WidgetFacade.h"
#include "ui/icon/Icon.h"

namespace Components {

namespace {

using Zelvin::Game::MasterDataAccessor;

// A reference that is unset or no longer resolves is skipped, so bodies can fill their labels
// without checking each one.
void SetText(const Engine::ObjectRef<Engine::Text>& ref, const std::string& value) {
    if (auto* text = ref.Get()) text->SetText(value);
}

void ShowKindImage(const Engine::ObjectRef<Engine::Image>& image,
                   const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, RecoveryKind mode) {
    // The order is fixed: sprite 0 is AP and sprite 1 is BP, matching KindSprites. A list too
    // short for the index leaves the image as it was.
    const std::size_t index = mode == RecoveryKind::BP ? 1 : 0;
    if (auto* im = image.Get(); im && index < sprites.size()) im->SetSprite(sprites[index]);
}

std::string Title(RecoveryKind mode) {
    return Engine::Format("{0}回復", RecoveryRules::Name(mode));
}

// The OK button of a popup: its second button slot.
template <class P>
ButtonBase* SecondButton(P* popup) {
    // Answers null when there is no popup or it has fewer than two buttons, so callers test the
    // result before touching the button.
    if (!popup || popup->buttonList.size() < 2) return nullptr;
    return popup->buttonList[1].Get();
}

// A plain popup on `parent` around a new body from `bodyTemplate`; the body is given back.
template <class Body>
Body* OpenBodyPopup(Engine::Transform* parent, const std::string& title, const std::string& bodyTemplate,
                    PopupOptions options, Popup** opened = nullptr) {
    // The body starts without a parent because the popup takes it over in Initialize. Both objects
    // are created before either is checked, so the failure branch has to destroy whichever one did
    // come up.
    auto* body = Engine::Instantiate(bodyTemplate, nullptr);
    auto* popup = Engine::InstantiateAs<Popup>(PopupTemplates::POPUP, parent);
    if (!popup || !body) {
        if (body) Engine::Object::Destroy(body);
        if (popup) Engine::Object::Destroy(popup->GetGameObject());
        return nullptr;
    }
    popup->Initialize(title, body);
    popup->SetOptions(std::move(options));
    popup->Open();
    // Written only on success. A caller that passes `opened` should start it at null, as
    // ShowSelectItem does.
    if (opened) *opened = popup;
    return body->GetComponent<Body>();
}

// `userCount` is the amount held before the recovery and `point` the amount gained; the body adds
// them itself. Callers pass values captured when the request was sent, because the player record
// has already been merged by then.
void ShowRecoveryConfirm(Engine::Transform* parent, const std::string& confirmTemplate, RecoveryKind mode,
                         int userCount, int point, PopupTypes::Size size) {
    PopupOptions options;
    options.okButtonTitle = "OK";
    options.size = size;
    if (auto* body = OpenBodyPopup<ApBpRecoveryConfirmPopup>(parent, Title(mode), confirmTemplate, options))
        body->Create(mode, userCount, point);
}

// Bodies register their tab handler next to any registered before.
void AddTabAction(PopupTab* tab, std::function<void(int)> action) {
    if (!tab) return;
    // The old handler is moved out first and then captured by the new one, which turns the single
    // delegate slot into a chain. Assigning over it directly would drop the handler of the body
    // registered earlier.
    auto previous = std::move(tab->tabActionDelegete);
    tab->tabActionDelegete = [previous = std::move(previous), action = std::move(action)](int index) {
        // The first registered handler may be empty, hence the test. Earlier bodies run first, so
        // a later body has the last word on the shared OK button.
        if (previous) previous(index);
        action(index);
    };
}

// Linear search by id that falls back to a zeroed row instead of failing. The result refers into
// `rows` when a match exists, so `rows` must outlive it.
template <class DTO>
const DTO& FirstRow(const std::vector<DTO>& rows, int id) {
    for (const DTO& row : rows)
        if (row.id == id) return row;
    // Static, so the reference handed out stays valid after the call; there is one such row for
    // each DTO type. Callers then see 0 for a missing cap, price or amount.
    static const DTO zero{};
    return zero;
}

void FillItemIcon(Engine::GameObject* frame, const RecoveryItem& item) {
    if (!frame) return;
    // Looks for an icon already in the frame, inactive ones included, so a list cell filled again
    // reuses its icon instead of stacking a second one.
    auto* icon = frame->GetComponentInChildren<Icon>(true);
    if (!icon) {
        auto* go = Engine::Instantiate(Icon::TEMPLATE, frame->GetTransform());
        if (!go) return;
        go->GetTransform()->SetSiblingIndex(0);
        icon = go->GetComponent<Icon>();
    }
    if (!icon) return;
    // A non-zero eventId is what marks an event item throughout this code; it selects the asset
    // type here and the isEvent flag in UseItem.
    const auto type = item.eventId != 0 ? Zelvin::Game::EnumList::AssetType::EventItem
                                        : Zelvin::Game::EnumList::AssetType::ITEM;
    icon->Create(static_cast<int>(type), item.id, 0, 0, 0);
}

}  // namespace

// The upper limit comes from the point master row of the kind. A missing row gives 0, and then any
// positive gain counts as over the cap.
int RecoveryRules::Cap(RecoveryKind mode) {
    const int id = mode == RecoveryKind::BP ? BP_POINT_ID : AP_POINT_ID;
    return FirstRow(MasterDataAccessor::point->All(), id).upperLimit;
}

// Reads the live player record, and gives 0 while no player is loaded.
int RecoveryRules::UserPoint(RecoveryKind mode) {
    if (!LocalData::User) return 0;
    return mode == RecoveryKind::BP ? LocalData::User->BattlePoint() : LocalData::User->ActionPoint();
}

// Only formats: `total` must already include the change, and `sign` is put in front of `added`
// without any arithmetic. Calc(90, 50) gives "90  (+50)" and Calc(450, 50, '-') gives "450
// (-50)".
std::string RecoveryRules::Calc(int total, int added, char sign) {
    const std::string mark(1, sign);
    return Engine::Format("{0}  ({1}{2})", total, mark, added);
}

// Without a loaded player the answer is dropped and nothing is saved. Both request callbacks call
// this before they open the confirmation.
void RecoveryRules::MergeUser(const std::shared_ptr<::User>& user) {
    if (!LocalData::User) return;
    LocalData::User->UpdateValue(user);
    (void)LocalData::Save();
}

// Leaves eventId at 0 and date empty, which later means an ordinary item whose date label shows
// NO_DATE.
RecoveryItem::RecoveryItem(const DTO::DTOItem& row, int num)
    : id(row.id), rarity(row.rarity), name(row.name), description(row.description), userCount(num) {}

// Carries the event's id and end date along, so the cell can show the deadline and the request can
// say it is an event item.
RecoveryItem::RecoveryItem(const DTO::DTOEventItem& row, int num, std::string endDate)
    : id(row.id),
      eventId(row.eventId),
      rarity(row.rarity),
      name(row.name),
      description(row.description),
      userCount(num),
      date(std::move(endDate)) {}

// ---- confirmation

void ApBpRecoveryConfirmPopup::Create(RecoveryKind type, int userCount, int point) {
    SetText(TitleText, Engine::Format("{0}を回復しました", RecoveryRules::Name(type)));
    SetText(ItemText, RecoveryRules::Name(type));
    ShowKindImage(ItemImage, ItemImageList, type);
    // The total is derived here: with 40 held before and 50 gained, the count label shows 40 and
    // this one "90  (+50)".
    SetText(ItemCalcText, RecoveryRules::Calc(userCount + point, point));
    SetText(UserItemCountText, std::to_string(userCount));
}

// ---- diamonds

void ApBpDiaRecoveryPopup::Create(RecoveryKind recovery) {
    mode = recovery;
    // Shares the player object with LocalData, so later diamond totals are read from that object,
    // while itemNum is a number copied once in DiaConsumeCreate.
    userData = LocalData::User;
    // The tab popup is found by walking up the parents, so the body must already sit inside it
    // when Create runs.
    popup = GetGameObject()->GetComponentInParent<PopupTab>();
    // The handler is stored in the tab popup and may be called after this body is gone; the
    // reference is resolved at each call instead of capturing `this`.
    Engine::ObjectRef<ApBpDiaRecoveryPopup> self = this;
    AddTabAction(popup.Get(), [self](int index) {
        if (auto* body = self.Get()) body->TabEvent(index);
    });
    // Must come before CheckDiaData, which compares the itemNum, point and price loaded here.
    DiaConsumeCreate();
    CheckDiaData();
}

void ApBpDiaRecoveryPopup::DiaConsumeCreate() {
    itemNum = RecoveryRules::UserPoint(mode);
    // The sale row is picked by using the kind's enum value as the row id, the same value
    // UseDiaApi sends as referenceId. With no such row, point and price are both 0.
    const auto& sale = FirstRow(MasterDataAccessor::shopDirect->All(), static_cast<int>(mode));
    point = sale.assetNumber1;
    price = sale.price;
    const std::string name = RecoveryRules::Name(mode);
    const int diamonds = userData ? userData->TotalDiamond() : 0;
    SetText(PopupText, Title(mode));
    SetText(TitleText, Engine::Format("{0}個のダイヤを消費して{1}を回復します。", price, name));
    SetText(ItemText, name);
    ShowKindImage(ItemImage, ItemImageList, mode);
    SetText(ItemCalcText, RecoveryRules::Calc(itemNum + point, point));
    SetText(DiaCalcText, RecoveryRules::Calc(diamonds - price, price, '-'));
    SetText(UserItemCountText, std::to_string(itemNum));
    SetText(UserDiaCountText, std::to_string(diamonds));
}

// Sets up the shared OK button for this tab and is run again on each return to it, since the item
// tab hides that button. Exactly one of two actions is attached: the purchase popup when diamonds
// are short, or the recovery request.
void ApBpDiaRecoveryPopup::CheckDiaData() {
    const int cap = RecoveryRules::Cap(mode);
    auto* ok = SecondButton(popup.Get());
    if (!ok) return;
    // Takes off the listener of the previous run; otherwise each tab change would add another and
    // one press would act several times. Token 0 means none is attached.
    if (_okToken != 0) ok->onClick.RemoveListener(_okToken);
    _okToken = 0;
    // Landing exactly on the cap is allowed. With a cap of 100 and 50 points on sale, holding 50
    // gives 100 and passes, while holding 60 gives 110, shows the warning and hides OK.
    const bool overCap = itemNum + point > cap;
    if (auto* warning = WarningText.Get()) {
        warning->SetText(Engine::Format("※{0}が{1}以上に回復してしまうため、回復できません",
                                        RecoveryRules::Name(mode), cap));
        warning->GetGameObject()->SetActive(overCap);
    }
    ok->SetVisible(!overCap);
    const int diamonds = userData ? userData->TotalDiamond() : 0;
    Engine::ObjectRef<ApBpDiaRecoveryPopup> self = this;
    Engine::ObjectRef<PopupTab> tab = popup;
    // A balance equal to the price is enough to recover. Short of it, the same button is
    // relabelled and leads to the diamond purchase, closing this popup first.
    if (diamonds < price) {
        ok->SetText(PURCHASE_LABEL);
        _okToken = ok->onClick.AddListener([tab] {
            if (auto* open = tab.Get()) open->Close();
            if (auto* facade = IWidgetFacade::Installed()) facade->PurchasePopup();
        });
        return;
    }
    ok->SetText("OK");
    _okToken = ok->onClick.AddListener([self, tab] {
        // The tab popup is closed before the request goes out, so one opening can send at most one
        // purchase from this button. The body is looked up again afterwards, and if it no longer
        // resolves nothing is sent.
        if (auto* open = tab.Get()) open->Close();
        if (auto* body = self.Get()) body->UseDiaApi();
    });
}

void ApBpDiaRecoveryPopup::TabEvent(int indexs) {
    // Tab 0 is the diamond body, by the order given to Initialize in OpenRecoveryPopup. Other
    // indexes are left to the item body's handler.
    if (indexs == 0) CheckDiaData();
}

// Sends one purchase of the shop entry for this kind. With no request front installed it does
// nothing.
void ApBpDiaRecoveryPopup::UseDiaApi() {
    auto* requests = IRecoveryRequests::Installed();
    if (!requests) return;
    // The tabbed popup is closing: the answer must not need this body.
    Engine::ObjectRef<Engine::Transform> parent =
        popup ? popup->GetTransform()->Parent() : GetTransform()->Parent();
    // Everything the answer needs is copied into locals, so the confirmation shows the amounts the
    // player agreed to and not values read after the merge.
    const RecoveryKind kind = mode;
    const int before = itemNum;
    const int given = point;
    const std::string confirm = ConfirmPopup;
    requests->ShopBuy(RecoveryRules::SHOP_ID, static_cast<int>(mode), 1,
                      [parent, kind, before, given, confirm](std::shared_ptr<::User> user) {
                          // Merging comes first so that the player data is already up to date when
                          // the confirmation opens.
                          RecoveryRules::MergeUser(user);
                          ShowRecoveryConfirm(parent.Get(), confirm, kind, before, given,
                                              PopupTypes::Size::M);
                      });
}

void ApBpDiaRecoveryPopup::ShowConfirm() {
    ShowRecoveryConfirm(popup ? popup->GetTransform()->Parent() : GetTransform()->Parent(), ConfirmPopup,
                        mode, itemNum, point, PopupTypes::Size::M);
}

void ApBpDiaRecoveryPopup::OnClickTerms() {
    if (auto* facade = IWidgetFacade::Installed()) facade->ShowRowAttentionPopup();
}

// ---- item cell

void RecoveryItemView::Create(const RecoveryItem& shown, RecoveryKind,
                              std::function<void(const RecoveryItem&)> action) {
    // Keeps its own copy, because the pressed handler reads the item from the cell and not from
    // the list that supplied it.
    item = shown;
    SetText(ItemName, item.name);
    SetText(UserCount, std::to_string(item.userCount));
    SetText(Date, item.date.empty() ? RecoveryRules::NO_DATE : item.date);
    FillItemIcon(IconFrame.Get(), item);
    auto* button = GetGameObject()->GetComponent<ButtonBase>();
    if (!button) return;
    // A cell can be filled more than once; without this removal one press would run the actions of
    // earlier fills as well.
    if (_pressToken != 0) button->onClick.RemoveListener(_pressToken);
    Engine::ObjectRef<RecoveryItemView> self = this;
    _pressToken = button->onClick.AddListener([self, action = std::move(action)] {
        // Reads the cell's item at the time of the press, so the action gets what the cell
        // currently shows.
        if (auto* cell = self.Get(); cell && action) action(cell->item);
    });
}

// ---- count body

void RecoveryItemUsePopup::Awake() {
    // Listeners are attached here and not in Create, so filling the body again does not double
    // them. Arrows and slider all end in CalcItemData, which refreshes the labels.
    Engine::ObjectRef<RecoveryItemUsePopup> self = this;
    if (auto* next = NextButton.Get())
        next->onClick.AddListener([self] {
            if (auto* body = self.Get()) body->TapArrow(true);
        });
    if (auto* prev = PrevButton.Get())
        prev->onClick.AddListener([self] {
            if (auto* body = self.Get()) body->TapArrow(false);
        });
    if (auto* slider = CountSlider.Get())
        slider->onValueChanged.AddListener([self](float) {
            if (auto* body = self.Get()) body->SetSliderValue();
        });
}

// Points are looked up by rarity, so an event item gives as much as the ordinary item of the same
// kind and rarity.
int RecoveryItemUsePopup::PointPerItem() const {
    auto it = pointList.find(item.rarity);
    return it == pointList.end() ? 0 : it->second;
}

// Asks whether one more item would pass the cap, not whether the cap is reached. With 40 held, 25
// per item and a cap of 100, a selection worth 25 gives 90 and allows another; one worth 50 gives
// 115 and does not.
bool RecoveryItemUsePopup::IsMaxPoint() const {
    return userPoint + itemPoint + PointPerItem() > maxPoint;
}

int RecoveryItemUsePopup::LargestCountUnderCap() const {
    const int per = PointPerItem();
    // Also avoids the division by zero below when the rarity has no known points.
    if (per <= 0) return std::max(1, item.userCount);
    // Integer division rounds down: cap 100, 40 held and 25 per item give 60 / 25 = 2. The result
    // is limited to the stock, and a player at or over the cap still gets 1. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp requires.
    return std::clamp((maxPoint - userPoint) / per, 1, std::max(1, item.userCount));
}

// Relies on selectCount and itemPoint still being 0, as in a new body: the freeze test then asks
// about the first item, and GetSlider(1) starts the selection at 1.
void RecoveryItemUsePopup::Create(const RecoveryItem& shown, RecoveryKind type) {
    maxPoint = RecoveryRules::Cap(type);
    item = shown;
    mode = type;
    // The table is rebuilt for each kind, since the same rarity can give different points for AP
    // and BP.
    pointList.clear();
    for (const auto& row : MasterDataAccessor::item->FindByType(RecoveryRules::ItemType(type)))
        pointList.emplace(row.rarity, row.effect);  // the first row of a rarity wins
    userPoint = RecoveryRules::UserPoint(type);
    SetText(ItemText, RecoveryRules::Name(type));
    ShowKindImage(ItemImage, ItemImageList, type);
    SetText(ItemName, item.name);
    SetText(Date, item.date.empty() ? RecoveryRules::NO_DATE : item.date);
    FillItemIcon(IconFrame.Get(), item);
    // When not even one item fits under the cap, or its points are unknown, the OK button is
    // hidden so the item can't be sent. IsFreeze has to be set before GetSlider, which draws the
    // MAX text and hides the arrows from it.
    if (IsMaxPoint() || PointPerItem() <= 0) {
        if (auto* ok = SecondButton(GetGameObject()->GetComponentInParent<Popup>())) ok->SetVisible(false);
        IsFreeze = true;
    }
    GetSlider(1);
}

// Moves the selection by `count`, which may be negative, then brings slider and labels in line. A
// step past either end is clamped: at 2 of at most 2, adding 1 stays at 2.
void RecoveryItemUsePopup::GetSlider(int count) {
    selectCount += count;
    selectCount = std::clamp(selectCount, 1, LargestCountUnderCap());
    if (auto* slider = CountSlider.Get()) {
        // Changing the slider's range or value can call SetSliderValue back; the flag makes it
        // ignore changes made from here, so a half-updated range never overwrites selectCount.
        _applying = true;
        slider->SetWholeNumbers(true);
        slider->SetMinValue(1.0f);
        // A move of the slider never passes the cap in one step.
        slider->SetMaxValue(static_cast<float>(LargestCountUnderCap()));
        slider->SetValue(static_cast<float>(selectCount));
        _applying = false;
    }
    // Needed here because the slider callback, which would otherwise refresh the labels, was held
    // off above.
    CalcItemData();
}

void RecoveryItemUsePopup::CalcItemData() {
    // Has to be stored before CheckMaxPoint runs, as IsMaxPoint adds it to the points held. Three
    // items at 25 points give 75.
    itemPoint = PointPerItem() * selectCount;
    SetText(UserCount, Engine::Format("{0}/{1}", selectCount, item.userCount));
    SetText(ItemCalcText,
            IsFreeze ? std::string(MAX_TEXT) : RecoveryRules::Calc(itemPoint + userPoint, itemPoint));
    SetText(UserItemCountText, std::to_string(userPoint));
    CheckMaxPoint();
}

// The next arrow needs both room under the cap and stock left; the previous arrow stops at 1. A
// frozen body shows neither.
void RecoveryItemUsePopup::CheckMaxPoint() {
    if (auto* next = NextButton.Get())
        next->SetVisible(!IsFreeze && !IsMaxPoint() && selectCount < item.userCount);
    if (auto* prev = PrevButton.Get()) prev->SetVisible(!IsFreeze && selectCount > 1);
}

void RecoveryItemUsePopup::TapArrow(bool isNext) {
    GetSlider(isNext ? 1 : -1);
}

void RecoveryItemUsePopup::SetSliderValue() {
    auto* slider = CountSlider.Get();
    if (!slider || _applying) return;
    const int value = static_cast<int>(slider->Value());
    // At the cap, a move upwards is undone by putting the slider back to the current count, with
    // the flag set so that this write is not taken for another move. Moves downwards still pass.
    if (IsMaxPoint() && value > selectCount) {
        _applying = true;
        slider->SetValue(static_cast<float>(selectCount));
        _applying = false;
        return;
    }
    // The slider's value is clamped like the arrows' result, so both ways of choosing obey the
    // same limit.
    selectCount = std::clamp(value, 1, LargestCountUnderCap());
    CalcItemData();
}

// ---- items

void ApBpItemRecoveryPopup::Create(RecoveryKind recovery) {
    mode = recovery;
    popupTap = GetGameObject()->GetComponentInParent<PopupTab>();
    Engine::ObjectRef<ApBpItemRecoveryPopup> self = this;
    AddTabAction(popupTap.Get(), [self](int index) {
        if (auto* body = self.Get()) body->TabEvent(index);
    });
    SetText(PopupText, Title(mode));
    // Fills itemList before the scroller is connected, since ReloadData sizes and fills its cells
    // from that list.
    GetItemData();
    if (auto* list = scroller.Get()) {
        list->SetDataSource(this);
        list->ReloadData();
    }
}

// Rebuilds the list from what the player owns. Event items are listed only while their event is
// among those not yet ended, and take the event's end as their date; ordinary items are matched by
// id against the rows of this kind.
void ApBpItemRecoveryPopup::GetItemData() {
    itemList.clear();
    const auto events = AppliEventManager::GetEventMaster(AppliEventManager::EventType::ALL,
                                                          AppliEventManager::TermType::BEFORE_END, 0);
    const std::string type = RecoveryRules::ItemType(mode);
    const auto rows = MasterDataAccessor::item->FindByType(type);
    if (LocalData::User) {
        for (const auto& owned : LocalData::User->Item) {
            // Entries used up to 0 can remain in the player record and are not offered.
            if (!owned || owned->number <= 0) continue;
            auto running =
                std::ranges::find_if(events, [&](const auto& e) { return e.id == owned->eventId; });
            if (running != events.end()) {
                const auto& row = MasterDataAccessor::eventItem->Find(owned->masterId);
                // The event item row must belong to the same event and be of the kind being
                // recovered, so a BP item does not show up in an AP popup.
                if (row.eventId == owned->eventId && row.type == type)
                    itemList.emplace_back(row, owned->number, running->endAt);
            }
            for (const auto& row : rows)
                if (row.id == owned->masterId) itemList.emplace_back(row, owned->number);
        }
    }
    if (itemList.empty()) SetText(TitleText, NO_ITEM_TEXT);
}

void ApBpItemRecoveryPopup::TabEvent(int index) {
    // Tab 1 is this list. OK is hidden there because an item is used by pressing its cell; the
    // diamond body brings the button back when tab 0 is chosen.
    if (index != 1) return;
    if (auto* ok = SecondButton(popupTap.Get())) ok->SetVisible(false);
}

// Opens the count popup beside the tab popup, not inside it, and leaves the list open underneath.
void ApBpItemRecoveryPopup::ShowSelectItem(const RecoveryItem& shown) {
    PopupOptions options;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    options.size = PopupTypes::Size::L;
    options.allowAutoClose = false;
    Engine::ObjectRef<ApBpItemRecoveryPopup> self = this;
    // The options are built before the count body exists, so the handler fetches it through
    // _countBody when OK is pressed and reads the count chosen by then. `shown` is copied, which
    // keeps it valid if itemList is rebuilt.
    options.okButtonDelegate = [self, shown] {
        auto* body = self.Get();
        if (!body) return;
        auto* count = body->_countBody.Get();
        if (!count) return;
        body->UseItem(shown, count->SelectNum(), count->UserPoint(), count->ItemPoint());
    };
    Popup* opened = nullptr;
    auto* parent = popupTap ? popupTap->GetTransform()->Parent() : GetTransform()->Parent();
    auto* count =
        OpenBodyPopup<RecoveryItemUsePopup>(parent, Title(mode), SelectedPopup, std::move(options), &opened);
    // UseItem closes the popup held here, so this is set before the player can press OK. It
    // becomes null if opening failed.
    popup = opened;
    _countBody = count;
    if (count) count->Create(shown, mode);
}

// `userPoint` and `itemPoint` only feed the confirmation; the request itself carries the id, the
// count and the event flag.
void ApBpItemRecoveryPopup::UseItem(const RecoveryItem& used, int count, int userPoint, int itemPoint) {
    auto* requests = IRecoveryRequests::Installed();
    if (!requests) return;
    // References to both popups and to their parent are captured, not this body, because the
    // answer closes the popup that contains it.
    Engine::ObjectRef<Popup> countPopup = popup;
    Engine::ObjectRef<PopupTab> tab = popupTap;
    Engine::ObjectRef<Engine::Transform> parent =
        popupTap ? popupTap->GetTransform()->Parent() : GetTransform()->Parent();
    const RecoveryKind kind = mode;
    const std::string confirm = ConfirmPopup;
    requests->ConsumeItem(
        used.id, count, used.eventId != 0 ? 1 : 0,
        [countPopup, tab, parent, kind, confirm, userPoint, itemPoint](std::shared_ptr<::User> user) {
            RecoveryRules::MergeUser(user);
            // Count popup and tab popup are closed by the answer, and only then does the
            // confirmation open under the parent they shared.
            if (auto* open = countPopup.Get()) open->Close();
            if (auto* open = tab.Get()) open->Close();
            ShowRecoveryConfirm(parent.Get(), confirm, kind, userPoint, itemPoint, PopupTypes::Size::S);
        });
}

int ApBpItemRecoveryPopup::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(itemList.size());
}

float ApBpItemRecoveryPopup::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return CELL_SIZE;
}

Platform::Scroller::CellView* ApBpItemRecoveryPopup::GetCellView(Platform::Scroller::Scroller& list,
                                                                 int dataIndex, int) {
    // An index outside the list gives no cell, so the cast to an unsigned index below never sees a
    // negative number.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(itemList.size())) return nullptr;
    // The scroller supplies the cell for the template name; one of another type gives null here
    // and is not filled.
    auto* cell = dynamic_cast<RecoveryItemView*>(list.GetCellView(cellViewPrefab));
    if (!cell) return nullptr;
    Engine::ObjectRef<ApBpItemRecoveryPopup> self = this;
    cell->Create(itemList[static_cast<std::size_t>(dataIndex)], mode, [self](const RecoveryItem& chosen) {
        if (auto* body = self.Get()) body->ShowSelectItem(chosen);
    });
    return cell;
}

PopupTab* OpenRecoveryPopup(RecoveryKind recovery, Engine::Transform* parent) {
    auto* dia = Engine::Instantiate(ApBpDiaRecoveryPopup::TEMPLATE, nullptr);
    auto* items = Engine::Instantiate(ApBpItemRecoveryPopup::TEMPLATE, nullptr);
    auto* tab = Engine::InstantiateAs<PopupTab>(PopupTemplates::POPUP_TAB, parent);
    // All three objects are needed. If any is missing the others are destroyed, since the bodies
    // have no parent yet that would clean them up.
    if (!dia || !items || !tab) {
        for (auto* go : {dia, items})
            if (go) Engine::Object::Destroy(go);
        if (tab) Engine::Object::Destroy(tab->GetGameObject());
        return nullptr;
    }
    // The order fixes the tab indexes: 0 is diamonds and 1 is items, which the TabEvent methods
    // compare against. Titles and bodies must stay in step.
    tab->Initialize({"ダイヤを使用", "アイテムを使用"}, {dia, items});
    PopupTabOptions options;
    options.size = PopupTypes::Size::M;
    options.allowAutoClose = false;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    tab->SetOptions(std::move(options));
    tab->Open();
    // The bodies are filled after Initialize because Create searches the parents for the tab
    // popup. The diamond body goes first and sets up OK for the starting tab.
    if (auto* body = dia->GetComponent<ApBpDiaRecoveryPopup>()) body->Create(recovery);
    if (auto* body = items->GetComponent<ApBpItemRecoveryPopup>()) body->Create(recovery);
    return tab;
}

}  // namespace Components

namespace Components {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace TemplateParts;

// Shared by both tab bodies, so changing tabs keeps the same area.
constexpr Vector2 TAB_BODY{900.0f, 290.0f};
constexpr Color AP_COLOR{0.45f, 0.9f, 0.5f, 1.0f};
constexpr Color BP_COLOR{0.45f, 0.7f, 1.0f, 1.0f};

// AP first, then BP: ShowKindImage picks by this position.
std::vector<std::shared_ptr<Engine::Sprite>> KindSprites() {
    return {FlatSprite(AP_COLOR, "recovery_ap"), FlatSprite(BP_COLOR, "recovery_bp")};
}

// The point kind's image, name, current count and the count after recovery, in one row.
struct CalcRow {
    Engine::Image* image;
    Engine::Text* name;
    Engine::Text* count;
    Engine::Text* calc;
};

// Lays out one row around height `y`, with `prefix` starting the names of its parts. The caller
// links the returned parts to its body; the arrow is fixed text and is not returned.
CalcRow BuildCalcRow(GameObject& root, const std::string& prefix, float y) {
    CalcRow row{};
    row.image = Panel(root, prefix + "Image", {0.5f, 0.5f}, {-300.0f, y}, {40.0f, 40.0f}, Color::white());
    row.name =
        Label(root, prefix + "Text", {-200.0f, y}, {140.0f, 40.0f}, 26, INK, {}, TextAnchor::MiddleLeft);
    row.count =
        Label(root, prefix + "Count", {-20.0f, y}, {120.0f, 40.0f}, 26, INK, {}, TextAnchor::MiddleRight);
    Label(root, prefix + "Arrow", {60.0f, y}, {40.0f, 40.0f}, 26, INK, "→");
    row.calc =
        Label(root, prefix + "Calc", {220.0f, y}, {260.0f, 40.0f}, 26, PINK, {}, TextAnchor::MiddleLeft);
    return row;
}

void BuildConfirm(GameObject& root) {
    Root(root, {700.0f, 250.0f});
    auto* body = root.AddComponent<ApBpRecoveryConfirmPopup>();
    // Labels made with empty text are filled later by the body's Create.
    body->TitleText = Label(root, "TitleText", {0.0f, 70.0f}, {680.0f, 44.0f}, 28, INK, {});
    const CalcRow row = BuildCalcRow(root, "Item", -20.0f);
    body->ItemImage = row.image;
    body->ItemText = row.name;
    body->UserItemCountText = row.count;
    body->ItemCalcText = row.calc;
    body->ItemImageList = KindSprites();
}

void BuildDia(GameObject& root) {
    Root(root, TAB_BODY);
    auto* body = root.AddComponent<ApBpDiaRecoveryPopup>();
    body->PopupText = Label(root, "PopupText", {0.0f, 120.0f}, {860.0f, 40.0f}, 28, PINK, {});
    body->TitleText = Label(root, "TitleText", {0.0f, 70.0f}, {860.0f, 40.0f}, 24, INK, {});
    const CalcRow item = BuildCalcRow(root, "Item", 10.0f);
    body->ItemImage = item.image;
    body->ItemText = item.name;
    body->UserItemCountText = item.count;
    body->ItemCalcText = item.calc;
    // The diamond row repeats the column positions of BuildCalcRow by hand, so moving a column
    // there means moving it here too.
    Panel(root, "DiaImage", {0.5f, 0.5f}, {-300.0f, -45.0f}, {40.0f, 40.0f}, Color{0.4f, 0.85f, 1.0f, 1.0f});
    Label(root, "DiaText", {-200.0f, -45.0f}, {140.0f, 40.0f}, 26, INK, "ダイヤ", TextAnchor::MiddleLeft);
    body->UserDiaCountText =
        Label(root, "DiaCount", {-20.0f, -45.0f}, {120.0f, 40.0f}, 26, INK, {}, TextAnchor::MiddleRight);
    Label(root, "DiaArrow", {60.0f, -45.0f}, {40.0f, 40.0f}, 26, INK, "→");
    body->DiaCalcText =
        Label(root, "DiaCalc", {220.0f, -45.0f}, {260.0f, 40.0f}, 26, PINK, {}, TextAnchor::MiddleLeft);
    body->WarningText = Label(root, "WarningText", {0.0f, -95.0f}, {860.0f, 36.0f}, 22, WARN, {});
    // Starts hidden; CheckDiaData shows it when the recovery would pass the cap.
    body->WarningText->GetGameObject()->SetActive(false);
    auto* terms =
        Label(root, "Terms", {330.0f, -130.0f}, {240.0f, 30.0f}, 18, PINK, "資金決済法に基づく表示");
    // Lets the plain label receive presses, which the button added to the same object depends on.
    terms->raycastTarget = true;
    Engine::ObjectRef<ApBpDiaRecoveryPopup> self = body;
    terms->GetGameObject()->AddComponent<ButtonBase>()->onClick.AddListener([self] {
        if (auto* b = self.Get()) b->OnClickTerms();
    });
    body->ItemImageList = KindSprites();
}

void BuildItemView(GameObject& root) {
    Root(root, {860.0f, 100.0f});
    root.AddComponent<Engine::Image>()->SetColor(PALE);
    // RecoveryItemView::Create looks for the button on the cell's own object, so it has to be on
    // the root.
    root.AddComponent<ButtonBase>();
    auto* cell = root.AddComponent<RecoveryItemView>();
    cell->IconFrame = Box(root, "IconFrame", {0.0f, 0.5f}, {60.0f, 0.0f}, {96.0f, 96.0f});
    // Scales the icon together with its frame: 96 units become about 69, which fits the cell's
    // height of 100.
    cell->IconFrame->GetTransform()->SetLocalScale({0.72f, 0.72f, 1.0f});
    cell->ItemName =
        Label(root, "ItemName", {-80.0f, 18.0f}, {480.0f, 36.0f}, 24, INK, {}, TextAnchor::MiddleLeft);
    Label(root, "DateCaption", {-250.0f, -22.0f}, {140.0f, 30.0f}, 18, INK, "使用期限",
          TextAnchor::MiddleLeft);
    cell->Date = Label(root, "Date", {-20.0f, -22.0f}, {320.0f, 30.0f}, 18, INK, {}, TextAnchor::MiddleLeft);
    Label(root, "CountCaption", {260.0f, 0.0f}, {80.0f, 30.0f}, 18, INK, "所持数");
    cell->UserCount =
        Label(root, "UserCount", {350.0f, 0.0f}, {90.0f, 36.0f}, 26, INK, {}, TextAnchor::MiddleRight);
}

void BuildItems(GameObject& root) {
    Root(root, TAB_BODY);
    auto* body = root.AddComponent<ApBpItemRecoveryPopup>();
    body->PopupText = Label(root, "PopupText", {0.0f, 125.0f}, {860.0f, 36.0f}, 28, PINK, {});
    // Stays empty while there are items; GetItemData writes the "no items" message into it.
    body->TitleText = Label(root, "TitleText", {0.0f, 0.0f}, {860.0f, 40.0f}, 24, INK, {});
    // 230 units high with rows of 103, so a little over two rows are visible at once. The width
    // equals that of a cell.
    auto* list = Box(root, "Scroller", {0.5f, 0.5f}, {0.0f, -20.0f}, {860.0f, 230.0f});
    Box(*list, "Container", {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    body->scroller = list->AddComponent<Platform::Scroller::Scroller>();
}

void BuildItemUse(GameObject& root) {
    Root(root, {1040.0f, 340.0f});
    auto* body = root.AddComponent<RecoveryItemUsePopup>();
    body->TitleText =
        Label(root, "TitleText", {0.0f, 145.0f}, {1000.0f, 36.0f}, 24, INK, "使用する数を選択してください");
    body->IconFrame = Box(root, "IconFrame", {0.5f, 0.5f}, {-420.0f, 75.0f}, {96.0f, 96.0f});
    body->IconFrame->GetTransform()->SetLocalScale({0.75f, 0.75f, 1.0f});
    body->ItemName =
        Label(root, "ItemName", {-120.0f, 95.0f}, {480.0f, 36.0f}, 26, INK, {}, TextAnchor::MiddleLeft);
    body->Date = Label(root, "Date", {-120.0f, 55.0f}, {480.0f, 30.0f}, 18, INK, {}, TextAnchor::MiddleLeft);
    body->UserCount =
        Label(root, "UserCount", {380.0f, 75.0f}, {160.0f, 36.0f}, 26, INK, {}, TextAnchor::MiddleRight);
    const CalcRow row = BuildCalcRow(root, "Item", -10.0f);
    body->ItemImage = row.image;
    body->ItemText = row.name;
    body->UserItemCountText = row.count;
    body->ItemCalcText = row.calc;
    body->ItemImageList = KindSprites();
    auto* sliderGo = Panel(root, "CountSlider", {0.5f, 0.5f}, {0.0f, -90.0f}, {600.0f, 16.0f},
                           Color{0.85f, 0.8f, 0.82f, 1.0f})
                         ->GetGameObject();
    auto* area = Box(*sliderGo, "Fill Area", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Anchors from corner to corner with zero size make the area stretch over the whole slider
    // bar.
    area->GetTransform()->AsRect()->SetAnchorMax({1.0f, 1.0f});
    auto* fill = Panel(*area, "Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, PINK);
    auto* slider = sliderGo->AddComponent<Engine::Slider>();
    // The slider needs to know its fill part to draw the chosen share of the bar.
    slider->fillRect = fill->GetTransform()->AsRect();
    body->CountSlider = slider;
    // The arrows stand outside the bar: it reaches 300 to each side, and a 64 wide button centred
    // at 360 begins at 328.
    body->PrevButton = Button(root, "PrevButton", {-360.0f, -90.0f}, {64.0f, 64.0f}, PINK, "<");
    body->NextButton = Button(root, "NextButton", {360.0f, -90.0f}, {64.0f, 64.0f}, PINK, ">");
}

}  // namespace

// The icon template is included because FillItemIcon instantiates it on demand. Each name
// registered here must be the TEMPLATE constant that the opening code uses.
void RegisterRecoveryPopupTemplates() {
    Icon::RegisterTemplate();
    Engine::Templates::Register(std::string(ApBpRecoveryConfirmPopup::TEMPLATE), BuildConfirm);
    Engine::Templates::Register(std::string(ApBpDiaRecoveryPopup::TEMPLATE), BuildDia);
    Engine::Templates::Register(std::string(RecoveryItemView::TEMPLATE), BuildItemView);
    Engine::Templates::Register(std::string(ApBpItemRecoveryPopup::TEMPLATE), BuildItems);
    Engine::Templates::Register(std::string(RecoveryItemUsePopup::TEMPLATE), BuildItemUse);
}

}  // namespace Components
