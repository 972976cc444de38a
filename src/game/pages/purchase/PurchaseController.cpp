/*
 * Runs the diamond purchase page: it shows the balance and the product rows in a large popup and
 * leads a tapped row through age check, warnings, order, confirmation and payment. Create
 * registers the flow in PurchaseState, where a row's tap starts it; from there each answer from
 * OrbixManeger or a popup button calls the next method. The order travels as an argument from
 * RequestOrder to Submit, while the product is read from the shared selection. Answers arrive
 * later, when the page may be gone, so callbacks hold an ObjectRef and test it before touching the
 * page.
 */
#include "pages/purchase/PurchaseController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Notifications/InstallAttribution.h"
#include "Text/Format.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/Config.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/ProductMasterAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/platform/OrbixErrorManager.h"
#include "net/platform/OrbixManeger.h"
#include "pages/purchase/PurchaseItem.h"
#include "pages/purchase/PurchaseState.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/page/PageKit.h"

namespace Page::Purchase {

namespace {

using Orbix::OrbixManeger;

constexpr const char* PAGE_TITLE = "ダイヤ購入";
constexpr const char* COMPLETE_TEXT = "ダイヤを購入しました";
// After a payment whose balance could not be read: the diamonds are the server's already.
constexpr const char* BALANCE_FOLLOWS = "\n所持ダイヤの表示は次に開いたときに更新されます";

// A shown copy of a body template, centred in the popup's body area.
Engine::GameObject* Copy(const Engine::ObjectRef<Engine::GameObject>& original) {
    // Each popup gets its own copy, so the template can serve the next run of the flow unchanged.
    if (!original) return nullptr;
    auto* copy = Engine::Instantiate(original.Get());
    if (!copy) return nullptr;
    if (auto* rt = copy->GetTransform()->AsRect()) {
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetAnchoredPosition({0.0f, 0.0f});
    }
    // The body templates are built inactive and a copy starts in the same state; without this the
    // popup would show no body.
    copy->SetActive(true);
    return copy;
}

// A flow popup: no closing by a tap outside, so every way out goes through its buttons.
PageKit::PopupLayout Choice(PageKit::PopupButton cancel, PageKit::PopupButton ok) {
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.cancel = std::move(cancel);
    layout.ok = std::move(ok);
    return layout;
}

}  // namespace

// The popup does not open here but when the restore check calls back, and the products are fetched
// only after its opening animation. The balance is asked for at once and again after the restore
// check.
void PurchaseController::Create(std::shared_ptr<SceneChangeParam::ChangeSceneBaseParam> param) {
    (void)param;
    Engine::ObjectRef<PurchaseController> self(this);
    // The token is kept for OnDestroy. Rows know only PurchaseState, so this listener is their one
    // way into the page's flow.
    _purchaseToken = PurchaseState::Instance().PurchaseDelegate.AddListener([self] {
        if (auto* page = self.Get()) page->PurchaseDelegate();
    });
    if (auto* mask = _rayMask.Get()) mask->SetActive(false);
    PageKit::Bind(_diaPrivacyButton.Get(), *this, &PurchaseController::ShowDiaPrivacy);
    PageKit::Bind(_rowAttentionButton.Get(), *this, &PurchaseController::ShowRowAttention);
    PageKit::Bind(historyButton.Get(), *this, &PurchaseController::ShowHistoryPopup);
    OrbixManeger::Instance().ConfirmRestoreTransaction([self] {
        auto* page = self.Get();
        if (!page) return;
        page->Show([self] {
            if (auto* live = self.Get()) live->FetchProducts();
        });
        page->ClearRows();
        // A restored order changes the balance; a balance read before it must not stay.
        page->UpdateBalance({});
    });
    UpdateBalance({});
}

void PurchaseController::OnDestroy() {
    // The state ends with the page: the next one starts with no products, index 0 and no listener.
    // The listener goes first, while the instance that holds it still exists.
    if (PurchaseState::HasInstance()) {
        PurchaseState::Instance().PurchaseDelegate.RemoveListener(_purchaseToken);
        PurchaseState::Dispose();
    }
    PrefabSceneRoot::OnDestroy();
}

// The callback runs after the texts and the local user are updated, so a follow-up step sees the
// new figures. Neither callback runs once the page is gone.
void PurchaseController::UpdateBalance(std::function<void()> callback, std::function<void()> onFailed) {
    Engine::ObjectRef<PurchaseController> self(this);
    OrbixManeger::Instance().Balance(
        [self, callback](Platform::Payment::BalanceRecord balance) {
            auto* page = self.Get();
            if (!page) return;
            if (auto* text = page->_totalDia.Get()) text->SetText(std::to_string(balance.total));
            if (auto* text = page->_chargeDia.Get()) text->SetText(std::to_string(balance.paid));
            if (auto* text = page->_freeDia.Get()) text->SetText(std::to_string(balance.free));
            // Only the paid and free parts go to the user's record; the total is shown as the SDK
            // reports it, not summed here.
            if (LocalData::User)
                LocalData::User->UpdateDiamond(static_cast<int>(balance.paid),
                                               static_cast<int>(balance.free));
            if (callback) callback();
        },
        [self, onFailed] {
            if (self && onFailed) onFailed();
        });
}

std::vector<PurchaseController::Product> PurchaseController::Sorted(std::vector<Product> products) {
    // Lower numbers come first, and the sort has to be stable to keep ties in place: A(2), B(1),
    // C(2) becomes B, A, C.
    std::stable_sort(products.begin(), products.end(),
                     [](const Product& a, const Product& b) { return a.priority < b.priority; });
    return products;
}

void PurchaseController::SetProductList(std::vector<Product> products) {
    auto& state = PurchaseState::Instance();
    // A row reads its product by index in Initialize and sends the same index back when tapped, so
    // the list must be stored in its final order before the first row is made.
    state.productList = Sorted(std::move(products));
    auto* content = _content.Get();
    // Without a parent or a row template the list is still kept, but no rows appear. New rows are
    // added after existing ones, so old rows have to be cleared separately.
    if (!content || !_itemPref) return;
    for (std::size_t i = 0; i < state.productList.size(); ++i) {
        auto* row = Engine::Instantiate(_itemPref->GetGameObject(), content->GetTransform());
        if (!row) continue;
        row->SetActive(true);
        row->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        row->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        if (auto* item = row->GetComponent<PurchaseItem>()) item->Initialize(static_cast<int>(i));
    }
}

void PurchaseController::FetchProducts() {
    Engine::ObjectRef<PurchaseController> self(this);
    StartCoroutine(OrbixManeger::GetProductList([self](std::vector<Product> products) {
        if (auto* page = self.Get()) page->SetProductList(std::move(products));
    }));
}

void PurchaseController::ClearRows() {
    auto* content = _content.Get();
    if (!content) return;
    // The children are collected before any is destroyed, so the walk by index does not depend on
    // when Destroy takes a child out of its parent.
    std::vector<Engine::GameObject*> rows;
    for (int i = 0; i < content->GetTransform()->ChildCount(); ++i)
        rows.push_back(content->GetTransform()->GetChild(i)->GetGameObject());
    for (auto* row : rows)
        Engine::Object::Destroy(row);
}

bool PurchaseController::Submitting() const {
    // The blocker's visibility is the page's only record of a running payment: Submit raises it
    // and EndSubmit lowers it. With no blocker assigned the answer is false.
    const auto* mask = _rayMask.Get();
    return mask && mask->ActiveSelf();
}

void PurchaseController::Show(std::function<void()> callback) {
    // The page's own _rect becomes the popup's content. With auto close off, the OK button and the
    // back key bound to it are the way out: they close the popup, and the end of its closing
    // animation calls OnClose.
    auto* popup = AC::Popup(PAGE_TITLE, _rect.Get(), false);
    if (!popup) return;
    Engine::ObjectRef<PurchaseController> self(this);
    Engine::ObjectRef<::Popup> opened(popup);
    PopupOptions options;
    options.size = PopupTypes::Size::L;
    options.allowAutoClose = false;
    PopupTypes::ButtonInfo ok;
    ok.title = "OK";
    ok.imageType = PopupTypes::ButtonImageTypes::OK_M;
    ok.isNativeBackButton = true;
    ok.onClick = [self, opened] {
        // The blocker stops taps; the back key reaches this button too and must not leave the
        // page while a payment is under way.
        auto* page = self.Get();
        if (page && page->Submitting()) return;
        if (auto* p = opened.Get()) p->Close();
    };
    options.buttonInfoList = std::vector<PopupTypes::ButtonInfo>{ok};
    options.openAnimationEndDelegate = [callback] {
        if (callback) callback();
    };
    options.closeAnimationEndDelegate = [self] {
        if (auto* page = self.Get()) page->OnClose();
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void PurchaseController::OnClose() {
    // Called after the closing animation, so the scene history is popped only when the popup has
    // finished moving.
    if (auto* navigator = AppliSceneManager::Instance()) navigator->HistoryPopBackScene();
}

void PurchaseController::PurchaseDelegate() {
    Engine::ObjectRef<PurchaseController> self(this);
    // The alert asks about the product tapped; the later steps read the selection when they run.
    const Product product = PurchaseState::Instance().Product();
    // Only group 3 (ADULT) is checked against the purchase alert. Group 2, for example, goes
    // straight to RequestOrder, where the order itself says whether a caution is needed.
    OrbixManeger::Instance().GetUserAge([self, product](Platform::Payment::AgeRecord age) {
        auto* page = self.Get();
        if (!page) return;
        if (age.group != ADULT) {
            page->RequestOrder();
            return;
        }
        OrbixManeger::Instance().PurchaseAlert(product, [self](Platform::Payment::PurchaseAlertRecord alert) {
            auto* live = self.Get();
            if (!live) return;
            if (alert.display) {
                live->Attention();
            } else {
                live->RequestOrder();
            }
        });
    });
}

void PurchaseController::Attention() {
    Engine::ObjectRef<PurchaseController> self(this);
    // Accepting the warning continues with the same RequestOrder that runs when no alert is due,
    // so both paths meet again there.
    PageKit::OpenBody("ご注意", Copy(_atteintion),
                      Choice(PageKit::Cancel([self] {
                                 if (auto* page = self.Get()) page->PurchaseCancel();
                             }),
                             PageKit::Ok([self] {
                                 if (auto* page = self.Get()) page->RequestOrder();
                             })));
}

void PurchaseController::RequestOrder() {
    Engine::ObjectRef<PurchaseController> self(this);
    // The request has three outcomes: an order, which leads to the confirmation directly or
    // through ParentalAuthority; a reached limit, which ends the flow in Limit; or an error code.
    // No payment has started at this point, so the blocker is still down.
    OrbixManeger::Instance().PurchaseOrder(
        PurchaseState::Instance().Product().storeProductId,
        [self](Order order) {
            auto* page = self.Get();
            if (!page) return;
            if (order.needsCaution) {
                page->ParentalAuthority(std::move(order));
            } else {
                page->PurchaseConfirm(std::move(order));
            }
        },
        [self] {
            if (auto* page = self.Get()) page->Limit();
        },
        [self](int code, std::string) {
            auto* page = self.Get();
            if (!page) return;
            // A cancellation arrives as an error code, yet it is the player's choice: 17100 shows
            // the cancel notice, while other codes go to the error popup.
            if (code == PURCHASE_CANCELLED) {
                page->PurchaseCancel();
                return;
            }
            Orbix::OrbixErrorManager::Instance()->ShowErrorPopup(code, nullptr);
        });
}

void PurchaseController::ParentalAuthority(Order order) {
    Engine::ObjectRef<PurchaseController> self(this);
    // The order is copied into the button's callback, because it must outlive this call until the
    // player answers. Agreeing passes that same order on; no second one is requested.
    PageKit::OpenBody("ご注意", Copy(_parentConfirm),
                      Choice(PageKit::Cancel(
                                 [self] {
                                     if (auto* page = self.Get()) page->PurchaseCancel();
                                 },
                                 "いいえ"),
                             PageKit::Ok(
                                 [self, order] {
                                     if (auto* page = self.Get()) page->PurchaseConfirm(order);
                                 },
                                 "はい")));
}

void PurchaseController::Limit() {
    // Both buttons only close the popup, so the flow stops here without an order.
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.cancel = PageKit::CloseButton("キャンセル");
    layout.ok = PageKit::CloseButton("OK");
    PageKit::OpenBody("課金上限", Copy(_limit), std::move(layout));
}

std::string PurchaseController::ConfirmText(const Product& product) {
    // The placeholders take total, paid, free and price in that order: 120, 100, 20 and 160 give
    // 120 diamonds, 100 of them paid and 20 free, for ¥160.
    return Engine::Format("ダイヤ{0}個（有償{1}個、無償{2}個）\nを¥{3}で購入しますか？", product.total,
                          product.paid, product.free, product.price);
}

void PurchaseController::PurchaseConfirm(Order order) {
    auto* body = Copy(_diaPurchaseConfirm);
    if (body) {
        // The template's text is empty and is filled here, on the copy, before the popup opens.
        // The child is found by the name "Text", which has to match the name the template builder
        // gives it.
        if (auto* found = body->GetTransform()->Find("Text")) {
            if (auto* text = found->GetGameObject()->GetComponent<Engine::Text>())
                text->SetText(ConfirmText(PurchaseState::Instance().Product()));
        }
    }
    Engine::ObjectRef<PurchaseController> self(this);
    PageKit::OpenBody("ダイヤ購入確認", body,
                      Choice(PageKit::Cancel([self] {
                                 if (auto* page = self.Get()) page->PurchaseCancel();
                             }),
                             PageKit::Ok([self, order] {
                                 if (auto* page = self.Get()) page->Submit(order);
                             })));
}

void PurchaseController::Submit(Order order) {
    // The blocker goes up before the payment call, so a second tap cannot start another payment
    // and Submitting already holds off the back key. It stays up through the balance query that
    // follows a successful payment.
    if (auto* mask = _rayMask.Get()) mask->SetActive(true);
    AC::ShowLoading();
    Engine::ObjectRef<PurchaseController> self(this);
    // Taken before the call, so the revenue is reported for the product being paid for, whatever
    // the selection is when the answer comes.
    const Product product = PurchaseState::Instance().Product();
    OrbixManeger::Instance().PaymentSubmit(
        std::move(order),
        [self, product] {
            auto* page = self.Get();
            if (!page) return;
            // Revenue is sent as soon as the payment succeeds and does not wait for the balance,
            // whose query may fail although the money was taken.
            page->SendRevenue(product);
            page->UpdateBalance(
                [self] {
                    if (auto* live = self.Get()) live->PurchaseComplete();
                },
                [self] {
                    // Paid, but the balance did not come: never leave the blocker up.
                    if (auto* live = self.Get())
                        live->ShowComplete(std::string(COMPLETE_TEXT) + BALANCE_FOLLOWS);
                });
        },
        [self](int, std::string) {
            // A failed payment only frees the page: the rows and the balance stay as they were,
            // and the player can tap again.
            if (auto* page = self.Get()) page->EndSubmit();
        },
        true);
}

void PurchaseController::EndSubmit() {
    // Undoes the first two steps of Submit. The failure path calls it directly, the success paths
    // through ShowComplete.
    if (auto* mask = _rayMask.Get()) mask->SetActive(false);
    AC::HideLoading();
}

void PurchaseController::SendRevenue(const Product& product) {
    using Zelvin::Game::MasterDataAccessor;
    std::string token;
    // The token comes from the first master row whose Android product id equals the store id;
    // price and currency come from the SDK product and the fixed code.
    for (const auto& row : MasterDataAccessor::product->All()) {
        if (row.androidProductId != product.storeProductId) continue;
        token = row.revenueEventToken;
        break;
    }
    Platform::Notifications::InstallAttribution::Track(token, product.price, CURRENCY_CODE);
}

void PurchaseController::PurchaseComplete() {
    ShowComplete(COMPLETE_TEXT);
}

void PurchaseController::ShowComplete(const std::string& text) {
    // The blocker is sorted above every popup, so it must be down before the notice opens, or its
    // close button could not be tapped.
    EndSubmit();
    Engine::ObjectRef<PurchaseController> self(this);
    PageKit::PopupLayout layout;
    layout.cancel = PageKit::CloseButton();
    // The rows come again from the SDK: a limited offer may be sold out now.
    layout.onClosed = [self] {
        if (auto* page = self.Get()) {
            // Old rows go before the new list is fetched. Left in place, they would stand beside
            // the new ones, with indexes that may point at other products.
            page->ClearRows();
            page->FetchProducts();
        }
    };
    PageKit::OpenText(PAGE_TITLE, text, std::move(layout));
}

void PurchaseController::PurchaseCancel() {
    // The callers in this class run before Submit, when the page has no loading indicator up, so
    // only the blocker is switched off here.
    if (auto* mask = _rayMask.Get()) mask->SetActive(false);
    PageKit::PopupLayout layout;
    layout.cancel = PageKit::CloseButton();
    PageKit::OpenText("購入キャンセル", "ダイヤ購入をキャンセルしました", std::move(layout));
}

void PurchaseController::ShowDiaPrivacy() {
    // This link and the one below share one body template and differ only in address and title.
    AC::ShowWebviewPopup(_webview, Config::CURRENCY(), "アプリ専用通貨規約");
}

void PurchaseController::ShowRowAttention() {
    AC::ShowWebviewPopup(_webview, Config::ROWATTENTION(), "特商法/資金決済法に基づく表示");
}

void PurchaseController::ShowHistoryPopup() {
    AC::ShowShopHistoryPopup();
}

}  // namespace Page::Purchase
