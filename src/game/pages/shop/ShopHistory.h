#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Payment/PaymentRecords.h"
#include "ui/shop/ShopHistory.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine
class ButtonBase;

namespace Page::Shop {

class AgeVerifyConfirm;

// One row of the diamond history as the page shows it.
struct HistoryItemData {
    std::string Date;
    std::string Comment;
    std::int64_t ChargeCount = 0;
    std::int64_t FreeCount = 0;
};

// One transaction: when, why, and the paid and free diamonds it changed.
class ShopHistoryItem : public Engine::Copyable<ShopHistoryItem, Engine::Behaviour> {
public:
    static constexpr const char* DATE_FORMAT = "yyyy/MM/dd HH:mm:ss";

    Engine::ObjectRef<Engine::GameObject> presentTrans;
    Engine::ObjectRef<Engine::Text> usedDate, comment, freeCount, count;

    void Create(const HistoryItemData& data);

    static constexpr auto REFS = Engine::Refs(&ShopHistoryItem::usedDate, &ShopHistoryItem::comment,
                                              &ShopHistoryItem::freeCount, &ShopHistoryItem::count);
};

// The body of "ダイヤ利用履歴": the SDK's most recent transactions page by page, the balance, and
// a button that tells which age group is registered.
class ShopHistory : public Engine::Copyable<ShopHistory, ::ShopHistory> {
public:
    // The most recent transactions asked for; older ones are never shown.
    static constexpr int HISTORY_LIMIT = 100;

    Engine::ObjectRef<ShopHistoryItem> historyListObj;
    Engine::ObjectRef<Engine::GameObject> nothingHistory, historyPanel;
    Engine::ObjectRef<AgeVerifyConfirm> ageConfirmPopup;
    Engine::ObjectRef<Engine::Transform> listParentTransform;
    Engine::ObjectRef<ButtonBase> prevButton, nextButton, infoConfirmButton;
    Engine::ObjectRef<Engine::Text> totalDiaCount, freeDiaCount, diaCount;
    int LimitPage = 6;
    int page = 0;
    int historyCount = 0;
    bool isHistory = false;
    std::vector<Platform::Payment::HistoryRow> historyList;

    void Create() override;
    void GetHistory(Platform::Payment::HistoryRecord history);
    void GetBalance(const Platform::Payment::BalanceRecord& balance);
    void GetPagingData(int page, std::function<void()> callback);
    void PageButtonSetting();
    void PageButtonAction(bool isNext);
    void ShowAgeConfirm();

    static constexpr auto REFS =
        Engine::Refs(&ShopHistory::historyListObj, &ShopHistory::nothingHistory, &ShopHistory::historyPanel,
                     &ShopHistory::ageConfirmPopup, &ShopHistory::listParentTransform,
                     &ShopHistory::prevButton, &ShopHistory::nextButton, &ShopHistory::infoConfirmButton,
                     &ShopHistory::totalDiaCount, &ShopHistory::freeDiaCount, &ShopHistory::diaCount);
};

}  // namespace Page::Shop
