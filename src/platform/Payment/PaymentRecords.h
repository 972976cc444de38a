#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Json/Json.h"

namespace Platform::Payment {

// The social platforms by the SDK's numbers.
enum class SocialPlatform { Facebook = 1, Twitter = 2, Google = 3, LINE = 4 };

// Age groups of an age verification.
enum class AgeGroup { None = 0, Under16 = 1, From16To19 = 2, Adult = 3 };

// One item of the store's product list.
struct Product {
    std::string storeProductId;
    std::string displayName;
    // In yen.
    double price = 0;
    std::int64_t total = 0;
    std::int64_t paid = 0;
    std::int64_t free = 0;
    bool consumable = true;
    // 0: no limit per account.
    std::int32_t limitedCount = 0;
    // "yyyy-MM-dd HH:mm:ss"; "" when it never ends.
    std::string endAt;
    std::int32_t priority = 0;
};
ENGINE_JSON_RECORD(Product, storeProductId, displayName, price, total, paid, free, consumable, limitedCount,
                   endAt, priority)

// An order issued for one product, to be submitted for payment.
struct Order {
    std::string orderId;
    std::string storeProductId;
    double price = 0;
    // The purchase crosses the player's alert threshold: the screen asks again before paying.
    bool needsCaution = false;
};
ENGINE_JSON_RECORD(Order, orderId, storeProductId, price, needsCaution)

struct BalanceRecord {
    std::int64_t total = 0;
    std::int64_t paid = 0;
    std::int64_t free = 0;
};
ENGINE_JSON_RECORD(BalanceRecord, total, paid, free)

// One change of the diamond balance.
struct HistoryRow {
    // "yyyy-MM-dd HH:mm:ss".
    std::string dateTime;
    std::string reason;
    std::int64_t paid = 0;
    std::int64_t free = 0;
};
ENGINE_JSON_RECORD(HistoryRow, dateTime, reason, paid, free)

// One page of the history, newest first.
struct HistoryRecord {
    std::vector<HistoryRow> transactions;
    // Rows in the whole history.
    std::int32_t totalCount = 0;
};
ENGINE_JSON_RECORD(HistoryRecord, transactions, totalCount)

struct AgeRecord {
    // An AgeGroup number.
    std::int32_t group = 0;
};
ENGINE_JSON_RECORD(AgeRecord, group)

struct PurchaseAlertRecord {
    // The purchase alert is to be shown before this product is bought.
    bool display = false;
};
ENGINE_JSON_RECORD(PurchaseAlertRecord, display)

struct AlertSettingRecord {
    bool alert = false;
    // Monthly spending in yen above which the alert shows.
    double thresholdAmount = 0;
};
ENGINE_JSON_RECORD(AlertSettingRecord, alert, thresholdAmount)

// A verified transfer: the account to take over, and a ticket that proves the verification.
struct MigrationResult {
    std::string sourceUserId;
    std::int64_t paid = 0;
    std::int64_t free = 0;
    std::string ticket;
};
ENGINE_JSON_RECORD(MigrationResult, sourceUserId, paid, free, ticket)

struct LinkedAccount {
    // A SocialPlatform number.
    std::int32_t platform = 0;
    // 1: linked.
    std::int32_t status = 0;
};
ENGINE_JSON_RECORD(LinkedAccount, platform, status)

// The cross-service user id; its text is the game's player id.
struct UserIdRecord {
    std::string userId;
    [[nodiscard]] const std::string& ToString() const { return userId; }
};
ENGINE_JSON_RECORD(UserIdRecord, userId)

struct ErrorRecordData {
    std::int32_t code = 0;
    std::string message;
};

// Debug builds: the state of the account's payment tickets.
struct TicketStatus {
    std::int32_t issuedOrders = 0;
    std::int32_t unfinishedOrders = 0;
};
ENGINE_JSON_RECORD(TicketStatus, issuedOrders, unfinishedOrders)

}  // namespace Platform::Payment
