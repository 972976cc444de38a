/*
 * Fills the diamond tab with the cost and gain of one purchase, decides what the popup's second
 * button does, and sends the purchase. The held points, the gain and the price are read once when
 * the tab is built; the cap check, the button handler and the request all work from those stored
 * values. A request's answer goes to a callback that holds its own copies, because the tab is
 * closed before the purchase is sent.
 */
#include "ui/recovery/ApBpDiaRecoveryPopup.h"

#include <string>

#include "Core/Transform.h"
#include "Text/Format.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/ShopDirectMasterAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/PopupTab.h"
#include "ui/WidgetFacade.h"
#include "ui/recovery/IRecoveryRequests.h"
#include "ui/recovery/RecoveryParts.h"

namespace Components {

using Zelvin::Game::MasterDataAccessor;
using namespace RecoveryParts;

void ApBpDiaRecoveryPopup::Create(RecoveryKind recovery) {
    mode = recovery;
    userData = LocalData::User;
    popup = GetGameObject()->GetComponentInParent<PopupTab>();
    Engine::ObjectRef<ApBpDiaRecoveryPopup> self = this;
    AddTabAction(popup.Get(), [self](int index) {
        if (auto* body = self.Get()) body->TabEvent(index);
    });
    // Must come first: CheckDiaData compares point and price, which are still 0 until this has
    // run.
    DiaConsumeCreate();
    CheckDiaData();
}

void ApBpDiaRecoveryPopup::DiaConsumeCreate() {
    itemNum = RecoveryRules::UserPoint(mode);
    // The number of mode picks the row here and is also the reference id UseDiaApi sends, so both
    // uses must change together.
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

void ApBpDiaRecoveryPopup::CheckDiaData() {
    const int cap = RecoveryRules::Cap(mode);
    auto* ok = SecondButton(popup.Get());
    if (!ok) return;
    // Drops the handler from the previous call. CheckDiaData runs again on each return to tab 0,
    // and without this one tap would run several handlers and send several purchases.
    if (_okToken != 0) ok->onClick.RemoveListener(_okToken);
    _okToken = 0;
    // Landing exactly on the cap is allowed: with a cap of 100 and a gain of 40, 60 held points
    // pass and 61 do not.
    const bool overCap = itemNum + point > cap;
    if (auto* warning = WarningText.Get()) {
        warning->SetText(Engine::Format("※{0}が{1}以上に回復してしまうため、回復できません",
                                        RecoveryRules::Name(mode), cap));
        warning->GetGameObject()->SetActive(overCap);
    }
    // Set both ways, because the item tab hides this same button when it is selected.
    ok->SetVisible(!overCap);
    const int diamonds = userData ? userData->TotalDiamond() : 0;
    Engine::ObjectRef<ApBpDiaRecoveryPopup> self = this;
    Engine::ObjectRef<PopupTab> tab = popup;
    // A balance equal to the price is enough to buy. With less, the same button leads to the
    // purchase popup and no request is sent.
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
        // The purchase goes out only if the body still resolves after Close.
        if (auto* open = tab.Get()) open->Close();
        if (auto* body = self.Get()) body->UseDiaApi();
    });
}

void ApBpDiaRecoveryPopup::TabEvent(int indexs) {
    if (indexs == 0) CheckDiaData();
}

void ApBpDiaRecoveryPopup::UseDiaApi() {
    auto* requests = IRecoveryRequests::Installed();
    if (!requests) return;
    // The tabbed popup is closing: the answer must not need this body.
    Engine::ObjectRef<Engine::Transform> parent =
        popup ? popup->GetTransform()->Parent() : GetTransform()->Parent();
    const RecoveryKind kind = mode;
    // Taken before sending, so the confirmation can show the old count plus the gain after the
    // answer has been merged into the player.
    const int before = itemNum;
    const int given = point;
    const std::string confirm = ConfirmPopup;
    requests->ShopBuy(RecoveryRules::SHOP_ID, static_cast<int>(mode), 1,
                      [parent, kind, before, given, confirm](std::shared_ptr<::User> user) {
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

}  // namespace Components
