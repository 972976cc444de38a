/*
 * Runs the diamond history body. Create wires the buttons and asks the payment layer for the
 * transactions; GetHistory keeps the answer, asks for the balance and draws the current page. The
 * page buttons then redraw from the kept list without another request. Callbacks hold an ObjectRef
 * to the body instead of a bare pointer and do nothing once it no longer resolves, because an
 * answer may come after the popup is gone.
 */
#include "pages/shop/ShopHistory.h"

#include <vector>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Time/DateTime.h"
#include "UI/Text.h"
#include "net/platform/OrbixManeger.h"
#include "pages/shop/AgeVerifyConfirm.h"
#include "pages/shop/ShopBundleBody.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Page::Shop {

namespace {

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void Show(const Engine::ObjectRef<Engine::GameObject>& object, bool shown) {
    if (auto* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void ShopHistoryItem::Create(const HistoryItemData& data) {
    const auto at = Engine::DateTime::TryParse(data.Date);
    // A date that does not parse is shown as the text that came with the record, so the row never
    // loses its time.
    SetText(usedDate, at ? at->ToString(DATE_FORMAT) : data.Date);
    SetText(comment, data.Comment);
    SetText(freeCount, std::to_string(data.FreeCount));
    SetText(count, std::to_string(data.ChargeCount));
}

void ShopHistory::Create() {
    // Whether there is any history is unknown until the answer arrives, so both the list and the
    // "nothing" notice start hidden.
    Show(historyPanel, false);
    Show(nothingHistory, false);
    // The dash stands for a balance that has not arrived; GetBalance overwrites all three.
    for (const auto* text : {&diaCount, &freeDiaCount, &totalDiaCount})
        SetText(*text, "-");
    Engine::ObjectRef<ShopHistory> self(this);
    // A button that is not set is skipped. The action receives the body resolved at the moment of
    // the click, so the lambdas passed in need no captures.
    auto bind = [self](ButtonBase* button, auto action) {
        if (!button) return;
        button->onClick.AddListener([self, action] {
            if (auto* body = self.Get()) action(*body);
        });
    };
    bind(prevButton.Get(), [](ShopHistory& body) { body.PageButtonAction(false); });
    bind(nextButton.Get(), [](ShopHistory& body) { body.PageButtonAction(true); });
    bind(infoConfirmButton.Get(), [](ShopHistory& body) { body.ShowAgeConfirm(); });
    Orbix::OrbixManeger::Instance().TransactionHistory(
        [self](Platform::Payment::HistoryRecord history) {
            if (auto* body = self.Get()) body->GetHistory(std::move(history));
        },
        0, HISTORY_LIMIT);
}

void ShopHistory::GetHistory(Platform::Payment::HistoryRecord history) {
    Engine::ObjectRef<ShopHistory> self(this);
    // Asked for only once the history has answered, so the dashes stay at least until then.
    Orbix::OrbixManeger::Instance().Balance([self](Platform::Payment::BalanceRecord balance) {
        if (auto* body = self.Get()) body->GetBalance(balance);
    });
    historyList = std::move(history.transactions);
    historyCount = static_cast<int>(historyList.size());
    // True when the list is empty, which is why it drives the "nothing" notice directly and the
    // panel negated.
    isHistory = historyCount == 0;
    Show(nothingHistory, isHistory);
    Show(historyPanel, !isHistory);
    // With an empty list GetPagingData returns before the callback and the page buttons are not
    // updated; they sit inside the panel that was just hidden.
    GetPagingData(page, [self] {
        if (auto* body = self.Get()) body->PageButtonSetting();
    });
}

void ShopHistory::GetBalance(const Platform::Payment::BalanceRecord& balance) {
    SetText(diaCount, std::to_string(balance.paid));
    SetText(freeDiaCount, std::to_string(balance.free));
    SetText(totalDiaCount, std::to_string(balance.total));
}

void ShopHistory::GetPagingData(int shownPage, std::function<void()> callback) {
    if (historyCount == 0) return;
    auto* parent = listParentTransform.Get();
    if (parent) {
        // The rows are gathered first and destroyed afterwards, so destroying cannot shift the
        // child indexes while they are being walked.
        std::vector<Engine::GameObject*> rows;
        for (int i = 0; i < parent->ChildCount(); ++i)
            rows.push_back(parent->GetChild(i)->GetGameObject());
        for (auto* row : rows)
            Engine::Object::Destroy(row);
    }
    std::vector<HistoryItemData> items;
    // With 15 records and 6 to a page, page 2 covers indexes 12 to 14: the historyCount bound cuts
    // the last page short.
    for (int index = shownPage * LimitPage; index < historyCount && index < (shownPage + 1) * LimitPage;
         ++index) {
        const auto& row = historyList[static_cast<std::size_t>(index)];
        // The order follows the fields of HistoryItemData: paid goes to ChargeCount, free to
        // FreeCount.
        items.push_back({row.dateTime, row.reason, row.paid, row.free});
    }
    for (const auto& data : items) {
        // Without a row template or a parent no row can be made, so the loop ends; a single copy
        // that fails costs only its own row.
        if (!historyListObj || !parent) break;
        auto* made = Engine::Instantiate(historyListObj->GetGameObject(), parent);
        if (!made) continue;
        made->SetActive(true);
        if (auto* item = made->GetComponent<ShopHistoryItem>()) item->Create(data);
    }
    if (callback) callback();
}

// With 13 records and 6 to a page, "next" shows on pages 0 and 1 (6 and 12 are below 13) and hides
// on page 2. With exactly 12 it already hides on page 1, so no empty page can be reached.
void ShopHistory::PageButtonSetting() {
    if (auto* button = prevButton.Get()) button->GetGameObject()->SetActive(page > 0);
    if (auto* button = nextButton.Get())
        button->GetGameObject()->SetActive(LimitPage * (page + 1) < historyCount);
}

void ShopHistory::PageButtonAction(bool isNext) {
    // The range of page is kept by PageButtonSetting, which hides the button that would leave it.
    // Any other caller has to keep to the same limits.
    page += isNext ? 1 : -1;
    Engine::ObjectRef<ShopHistory> self(this);
    GetPagingData(page, [self] {
        if (auto* body = self.Get()) body->PageButtonSetting();
    });
}

void ShopHistory::ShowAgeConfirm() {
    Engine::ObjectRef<ShopHistory> self(this);
    // The age group is asked for on each tap, and the popup opens only when the answer is there
    // and the body still exists.
    Orbix::OrbixManeger::Instance().GetUserAge([self](Platform::Payment::AgeRecord age) {
        auto* body = self.Get();
        auto* confirm = body ? CopyPart(body->ageConfirmPopup) : nullptr;
        if (!confirm) return;
        confirm->Create(age.group);
        PageKit::PopupLayout layout;
        layout.ok = PageKit::Ok();
        PageKit::OpenBody("登録年齢確認", confirm->GetGameObject(), std::move(layout));
    });
}

}  // namespace Page::Shop
