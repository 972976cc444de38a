/*
 * Fills one product row and turns its tap into a purchase request. Initialize takes the product at
 * its index from PurchaseState, shows either the ordinary or the limited group, and binds the
 * button to that index; the banner arrives later through LoadBanner. The three text and path
 * helpers depend only on their arguments.
 */
#include "pages/purchase/PurchaseItem.h"

#include <regex>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "net/api/GameDateTime.h"
#include "net/assets/DownloadAssetManager.h"
#include "pages/purchase/PurchaseState.h"
#include "ui/ButtonBase.h"

namespace Page::Purchase {

namespace {

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

}  // namespace

std::string PurchaseItem::BannerPath(const std::string& storeProductId) {
    // The class has no underscore, so the match ends at the first one: "jp.sample.app_dia_120"
    // becomes "dia_120". An id with a digit before that underscore, such as "jp.app2_dia", does
    // not match and is used whole. Being static, the pattern is compiled once.
    static const std::regex PREFIX("^[a-z.]+_");
    return BANNER_FOLDER +
           std::regex_replace(storeProductId, PREFIX, "", std::regex_constants::format_first_only);
}

std::string PurchaseItem::LimitedText(const Platform::Payment::Product& product, Engine::DateTime now) {
    std::string text = "残り: ";
    if (!product.endAt.empty()) {
        const auto end = Engine::DateTime::TryParse(product.endAt);
        // An end that cannot be parsed counts as no time left.
        const Engine::TimeSpan left = end ? *end - now : Engine::TimeSpan(0);
        // Only the largest unit is shown: 2 days 5 hours gives "2日", 5 hours 20 minutes "5時間", 40
        // minutes "40分". A past end makes the parts zero or negative, so it falls through to
        // minutes, where max holds it at "0分".
        if (left.Days() > 0) {
            text += Engine::Format("{0}日 ", left.Days());
        } else if (left.Hours() <= 0) {
            text += Engine::Format("{0}分 ", std::max(0, left.Minutes()));
        } else {
            text += Engine::Format("{0}時間 ", left.Hours());
        }
    }
    return text + Engine::Format("(あと{0}個)", product.limitedCount);
}

std::string PurchaseItem::PriceText(const std::string& templateText, double price) {
    std::string text = templateText;
    const std::string value = Engine::Format("{0}", price);
    const std::string mark = PRICE_MARK;
    // The search resumes after the inserted value, so replaced text is not scanned again.
    // "¥[:value1]" with 120 becomes "¥120".
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

void PurchaseItem::Initialize(int index) {
    _index = index;
    // Both groups go off first, so an index outside the list leaves neither showing.
    if (auto* group = _limited.Get()) group->SetActive(false);
    if (auto* group = _noLimited.Get()) group->SetActive(false);
    const auto& list = PurchaseState::Instance().productList;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const Platform::Payment::Product product = list[static_cast<std::size_t>(index)];
    LoadBanner(product.storeProductId);
    if (product.consumable) {
        if (auto* group = _noLimited.Get()) group->SetActive(true);
        SetText(_noLimitedQuantity, product.displayName);
        // The label's current text serves as the template, and filling it uses up the mark. A new
        // price therefore needs a fresh copy of the row.
        if (auto* price = _noLimitedValue.Get()) price->SetText(PriceText(price->GetText(), product.price));
    } else {
        if (auto* group = _limited.Get()) group->SetActive(true);
        // A sold-out offer keeps the template's texts.
        if (product.limitedCount != 0) {
            SetText(_limitedQuantity, product.displayName);
            if (auto* price = _limitedValue.Get()) price->SetText(PriceText(price->GetText(), product.price));
            SetText(_limitedText, LimitedText(product, Zelvin::Game::GameDateTime::Now()));
        }
    }
    if (auto* button = _purchaseButton.Get()) {
        // Old listeners are dropped so that one tap starts the flow once, even if the row is
        // initialised again.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([index] { PurchaseState::Instance().OnPurchase(index); });
    }
}

void PurchaseItem::LoadBanner(const std::string& storeProductId) {
    Engine::ObjectRef<PurchaseItem> self(this);
    // A missing banner leaves the row without its picture.
    Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
        BannerPath(storeProductId),
        [self](const Zelvin::Networking::DownloadAsset::LoadBundleData& data) {
            auto* row = self.Get();
            auto loader = data.assetBundleLoader();
            auto sprite = loader ? loader->LoadAsset<Engine::Sprite>() : nullptr;
            // The row may have been destroyed during the download, and the bundle may hold no
            // sprite; either way the picture is left alone.
            if (!row || !sprite) return;
            if (auto* image = row->_productImage.Get()) image->SetSprite(sprite);
        },
        Zelvin::Game::DownloadAssetManager::TextError([](const std::string&) {}));
}

}  // namespace Page::Purchase
