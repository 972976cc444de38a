/*
 * Works out which login bonuses a login brings and pays them. TodaysLoginBonus turns the server
 * time into a game day, stops when that day was already handled, then walks the bonus table and
 * picks the day to grant by each bonus's type. PayDay credits the reward through the Wallet, and
 * Granted builds the row the answer lists. Progress is kept in the player's DevLoginBonusState:
 * the last game day and a day counter per bonus id.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "devserver/api/GameApi.h"
#include "devserver/api/Wallet.h"
#include "devserver/api/handlers/Handlers.h"

namespace Tools::ApiHandlers {
namespace {

using Json = ApiCall::Json;

constexpr long long DAY = 24 * 60 * 60;

// "05:00" and "05:00:00" both give 18000. Text with fewer than two numbers gives 0, which makes
// the game day turn at midnight.
long long Seconds(const std::string& clock) {
    int hours = 0, minutes = 0, seconds = 0;
    if (std::sscanf(clock.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) < 2) return 0;
    return hours * 3600LL + minutes * 60LL + seconds;
}

// "yyyy-MM-dd" of the game day holding `time`: the day turns at the rules' hour, not midnight.
std::string GameDay(const std::string& time, long long turn) {
    const auto seconds = Wallet::ParseTime(time);
    if (!seconds) return {};
    // Shifting the clock back moves the date change to the turn: with 05:00, 04:59:59 on 2 April
    // still belongs to 1 April.
    return Wallet::FormatTime(*seconds - turn).substr(0, 10);
}

// -1 marks a date that does not parse; the beginner branch turns it into day 0 and skips the
// bonus.
long long DaysBetween(const std::string& from, const std::string& to) {
    const auto a = Wallet::ParseTime(from + " 00:00:00");
    const auto b = Wallet::ParseTime(to + " 00:00:00");
    return a && b ? (*b - *a) / DAY : -1;
}

// Compares times as text, so both sides must share one fixed-width layout with the year first. The
// start belongs to the term, the end does not.
bool InTerm(const DevTable& table, const DevTable::Row& row, const std::string& now) {
    return table.Text(row, "startAt") <= now && now < table.Text(row, "endAt");
}

// Highest "day" of the table, 0 without a table or matching row. A nonzero `nominated` counts just
// the rows of that character.
int LastDay(const DevTable* table, int nominated = 0) {
    int last = 0;
    if (!table) return last;
    for (const auto& row : table->Rows())
        if (nominated == 0 || table->Int(row, "charaId1") == nominated)
            last = std::max(last, table->Int(row, "day"));
    return last;
}

// Pays the reward row of `day`; false when the bonus has no such row.
bool PayDay(ApiCall& call, int masterId, int day) {
    const DevTable* rewards = call.data.Table("login/bonus/reward/" + std::to_string(masterId));
    if (!rewards) return false;
    for (const auto& row : rewards->Rows()) {
        if (rewards->Int(row, "day") != day) continue;
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            const int asset = rewards->Int(row, "assetId" + n);
            if (asset != 0)
                Wallet::Grant(call.User(), call.data, asset, rewards->Int(row, "referenceId" + n),
                              rewards->Int(row, "assetNumber" + n), call.now);
        }
        // True even if all three asset slots are 0: the Limited branch asks whether the day
        // exists, not whether it paid something.
        return true;
    }
    return false;
}

// Bonus 12 on day 3 gets id 12003; ids stay distinct while days are below 1000.
Json Granted(int masterId, int day) {
    return {{"id", masterId * 1000 + day}, {"masterId", masterId}, {"day", day}};
}

// "4月2日" as {4, 2}; {0, 0} for anything else.
std::pair<int, int> MonthDay(const std::string& text) {
    int month = 0, day = 0;
    if (std::sscanf(text.c_str(), "%d月%d日", &month, &day) != 2) return {0, 0};
    return {month, day};
}

bool IsBirthday(ApiCall& call, int masterId, const std::string& gameDay) {
    const DevTable* settings = call.data.Table("event/login/bonus/setting/" + std::to_string(masterId));
    const DevTable* charas = call.data.Table("chara");
    if (!settings || !charas || settings->Rows().empty()) return false;
    const auto* chara = charas->FindById(settings->Int(settings->Rows().front(), "charaId"));
    if (!chara) return false;
    const auto [month, day] = MonthDay(charas->Text(*chara, "birthday"));
    // The length check comes first because substr and stoi throw on a short text. Comparing
    // numbers lets "04" match 4.
    return month != 0 && gameDay.size() == 10 && std::stoi(gameDay.substr(5, 2)) == month &&
           std::stoi(gameDay.substr(8, 2)) == day;
}

}  // namespace

Json TodaysLoginBonus(ApiCall& call) {
    Json lists = {{"Daily", Json::array()},
                  {"Beginner", Json::array()},
                  {"Limited", Json::array()},
                  {"Birthday", Json::array()}};
    DevLoginBonusState& kept = call.states.Of(call.player->playerId).loginBonus;
    // Forced lists are answered as they are: nothing is paid, and neither the game day nor the
    // counters move.
    if (kept.forced) {
        for (const char* list : {"Daily", "Beginner", "Limited", "Birthday"})
            if (kept.forced->contains(list)) lists[list] = (*kept.forced)[list];
        return lists;
    }
    const Json& rules = call.content.LoginBonusRules();
    const long long turn = Seconds(rules.value("dayTurn", "05:00:00"));
    const std::string today = GameDay(call.now, turn);
    // A second login on the same game day gets nothing.
    if (!kept.granted || today.empty() || kept.lastGameDay == today) return lists;
    // Stored before the table is looked up, so the day counts as handled even if no bonus is
    // granted.
    kept.lastGameDay = today;
    const DevTable* bonuses = call.data.Table("login/bonus");
    if (!bonuses) return lists;
    const int nominated = call.User().value("nominateCharaId", 0);
    const int beginner = rules.value("beginnerMasterId", 0);
    for (const auto& row : bonuses->Rows()) {
        const int id = bonuses->Int(row, "id");
        const std::string type = bonuses->Text(row, "type");
        if (!InTerm(*bonuses, row, call.now)) continue;
        if (type == "Daily") {
            const int last = LastDay(call.data.Table("login/bonus/setting/" + std::to_string(id)), nominated);
            int day = kept.days[id] + 1;
            // Past the last day a repeatable bonus restarts: with 10 days, a counter of 10 gives
            // 11, then 1.
            if (day > last) {
                if (bonuses->Int(row, "isRepeatable") == 0 || last == 0) continue;
                day = 1;
            }
            kept.days[id] = day;
            PayDay(call, id, day);
            lists["Daily"].push_back(Granted(id, day));
        } else if (type == "Limited") {
            const int day = kept.days[id] + 1;
            // The counter moves only after a payment, so a finished bonus stays at its last day.
            if (!PayDay(call, id, day)) continue;
            kept.days[id] = day;
            lists["Limited"].push_back(Granted(id, day));
        } else if (type == "Birthday") {
            if (kept.days[id] != 0 || !IsBirthday(call, id, today)) continue;
            kept.days[id] = 1;
            PayDay(call, id, 1);
            lists["Birthday"].push_back(Granted(id, 1));
        } else if (id == beginner) {
            // Counts calendar days, not logins: registering on game day 1 April makes 3 April day
            // 3, even if 2 April was missed.
            const long long day = DaysBetween(GameDay(kept.registeredAt, turn), today) + 1;
            if (day < 1 || day > rules.value("beginnerDays", 7)) continue;
            kept.days[id] = static_cast<int>(day);
            PayDay(call, id, static_cast<int>(day));
            lists["Beginner"].push_back(Granted(id, static_cast<int>(day)));
        }
    }
    return lists;
}

}  // namespace Tools::ApiHandlers
