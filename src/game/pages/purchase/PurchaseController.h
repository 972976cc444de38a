#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Object.h"
#include "Payment/PaymentRecords.h"
#include "UI/Event.h"
#include "scene/ChangeSceneBaseParam.h"
#include "scene/SceneRoot.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class ButtonBase;

namespace Page::Purchase {

class PurchaseItem;

// The "purchase" page bundle's asset names this template.
inline constexpr std::string_view PURCHASE_TEMPLATE = "page/purchase/MainContent";

// The page "purchase", added over the current page: the diamond balance, one row per product of
// the payment SDK and the links to the currency terms, the legal notice and the diamond history,
// inside a large popup. A row tap runs the purchase flow; closing the popup leaves the page.
class PurchaseController
    : public Engine::WithRefs<PurchaseController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::ChangeSceneBaseParam>> {
public:
    using Product = Platform::Payment::Product;
    using Order = Platform::Payment::Order;

    static constexpr int ADULT = 3;
    static constexpr int PURCHASE_CANCELLED = 17100;
    static constexpr const char* CURRENCY_CODE = "JPY";

    // Template of one product row.
    Engine::ObjectRef<PurchaseItem> _itemPref;
    // Parent of the product rows.
    Engine::ObjectRef<Engine::GameObject> _content;
    // Body templates of the flow's popups.
    Engine::ObjectRef<Engine::GameObject> _atteintion, _limit, _parentConfirm, _diaPurchaseConfirm;
    Engine::ObjectRef<ButtonBase> historyButton;
    // The page's own content, shown as the body of the page popup.
    Engine::ObjectRef<Engine::GameObject> _rect;
    Engine::ObjectRef<Engine::Text> _totalDia, _chargeDia, _freeDia;
    // The links to the currency terms and the legal notice.
    Engine::ObjectRef<ButtonBase> _diaPrivacyButton, _rowAttentionButton;
    // Blocks every tap (and the back key) while a payment is being submitted.
    Engine::ObjectRef<Engine::GameObject> _rayMask;
    // The web page body template of the two links.
    std::string _webview;

    using PrefabSceneRoot::Create;
    void Create(std::shared_ptr<SceneChangeParam::ChangeSceneBaseParam> param) override;
    // Refreshes the balance texts and the player's diamonds, then runs `callback`; a failed query
    // runs `onFailed` after the SDK's popup.
    void UpdateBalance(std::function<void()> callback, std::function<void()> onFailed = {});
    // Sorts the products, keeps them in PurchaseState and builds one row each.
    void SetProductList(std::vector<Product> products);
    // Opens the page popup; `callback` runs when its opening animation ends.
    void Show(std::function<void()> callback);
    void OnClose();

    // The purchase flow for PurchaseState::Product.
    void PurchaseDelegate();
    void RequestOrder();
    void ParentalAuthority(Order order);
    void PurchaseConfirm(Order order);
    void PurchaseCancel();
    void PurchaseComplete();
    void Attention();
    void Limit();

    void ShowDiaPrivacy();
    void ShowRowAttention();
    void ShowHistoryPopup();

    // "ダイヤ{total}個（有償{paid}個、無償{free}個）\nを¥{price}で購入しますか？"
    [[nodiscard]] static std::string ConfirmText(const Product& product);
    // The products by priority, equal priorities in the SDK's order.
    [[nodiscard]] static std::vector<Product> Sorted(std::vector<Product> products);
    [[nodiscard]] bool Submitting() const;

    void OnDestroy() override;

    static constexpr auto REFS = Engine::Refs(
        &PurchaseController::_itemPref, &PurchaseController::_content, &PurchaseController::_atteintion,
        &PurchaseController::_limit, &PurchaseController::_parentConfirm,
        &PurchaseController::_diaPurchaseConfirm, &PurchaseController::historyButton,
        &PurchaseController::_rect, &PurchaseController::_totalDia, &PurchaseController::_chargeDia,
        &PurchaseController::_freeDia, &PurchaseController::_diaPrivacyButton,
        &PurchaseController::_rowAttentionButton, &PurchaseController::_rayMask);

private:
    void Submit(Order order);
    void SendRevenue(const Product& product);
    void ClearRows();
    void FetchProducts();
    // Hides the blocker and the loading indicator.
    void EndSubmit();
    // The completion notice; closing it rebuilds the rows.
    void ShowComplete(const std::string& text);

    Engine::ListenerToken _purchaseToken = 0;
};

}  // namespace Page::Purchase
