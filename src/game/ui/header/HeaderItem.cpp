/*
 * Draws the header's level, diamond, ticket and point displays from the current player record. The
 * level, diamond and ticket parts redraw when the record's update delegate fires, while the two
 * point parts recompute every frame because their countdown depends on the clock. Labels are
 * written through helpers that compare first, so an unchanged text is left alone. With no player a
 * redraw does nothing and keeps what was shown before.
 */
#include "ui/header/HeaderItem.h"

#include <charconv>
#include <string>

#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/PointMasterAccessor.h"
#include "net/api/GameDateTime.h"
#include "ui/header/HeaderPlayer.h"

namespace Components {

namespace {

// Writes the number into the label without a new allocation once its text has room.
void SetNumber(Engine::Text* text, int number, int minDigits) {
    // Pads only when minDigits is 2: 5 becomes "05", 12 stays "12". The longest int takes 11
    // characters, so the buffer of 16 suffices.
    if (!text) return;
    char buffer[16];
    char* p = buffer;
    if (minDigits == 2 && number >= 0 && number < 10) *p++ = '0';
    p = std::to_chars(p, buffer + sizeof buffer, number).ptr;
    if (text->GetText() == std::string_view(buffer, static_cast<std::size_t>(p - buffer))) return;
    text->SetText(std::string(buffer, p));
}

void SetText(Engine::Text* text, const std::string& value) {
    if (text && text->GetText() != value) text->SetText(value);
}

}  // namespace

HeaderItem::PointInterval& HeaderItem::Interval() {
    static PointInterval interval;
    return interval;
}

int HeaderItem::RecoveryMinutesOf(int pointId) {
    // An installed slot wins over the table. An id with no row gives 0, which
    // PointRecovery::Compute treats as full.
    if (Interval()) return Interval()(pointId);
    for (const auto& row : Zelvin::Game::MasterDataAccessor::point->All()) {
        if (row.id == pointId) return row.recoveryMinutes;
    }
    return 0;
}

IHeaderPlayer* HeaderItem::Player() {
    return IHeaderPlayer::Installed();
}

void HeaderItem::Start() {
    if (auto* player = Player()) {
        // The listener holds an ObjectRef, so an event arriving after this part is gone does
        // nothing.
        Engine::ObjectRef<HeaderItem> self = this;
        _subscribed = player;
        _token = player->UpdateDelegate().AddListener([self] {
            if (auto* item = self.Get()) item->UpdateUI();
        });
    }
    UpdateUI();
}

void HeaderItem::OnDestroy() {
    // Compares pointers before using the stored one, since another record may have been installed
    // meanwhile and the old one destroyed.
    if (_subscribed && _subscribed == Player()) _subscribed->UpdateDelegate().RemoveListener(_token);
}

void HeaderLevel::UpdateUI() {
    auto* player = Player();
    if (!player) return;
    if (player->Level() >= MAX_LEVEL) {
        SetText(_levelText.Get(), MAX_TEXT);
    } else {
        SetNumber(_levelText.Get(), player->Level(), 1);
    }
    const int e = player->experience();
    const int t = player->TotalExp();
    const int n = player->NextLevelExp();
    // Both numbers count from the start of the level: experience 250 between 200 and 300 shows
    // "50/100", with the gauge at 0.5.
    SetText(_expText.Get(), std::to_string(e - t) + "/" + std::to_string(n - t));
    if (auto* gauge = _expGuage.Get()) gauge->SetValueWithoutNotify(LevelGauge(e, t, n));
}

void HeaderDiamond::UpdateUI() {
    if (auto* player = Player()) SetNumber(_text.Get(), player->TotalDiamond(), 1);
}

void HeaderTicket::UpdateUI() {
    if (auto* player = Player()) SetNumber(_ticketText.Get(), player->story(), 1);
}

void HeaderActionPoint::Start() {
    HeaderItem::Start();
    recoveryMinutes = RecoveryMinutesOf(POINT_ID);
}

void HeaderActionPoint::Update() {
    auto* player = Player();
    if (!player) return;
    const int max = player->MaxAction();
    _point.Compute(player->actionRecoveryAt(), Zelvin::Game::GameDateTime::Now(), max, player->actionStock(),
                   recoveryMinutes);
    SetText(_nextRecoveryTimeText.Get(), _point.countdown);
    SetNumber(_apText.Get(), _point.value, 2);
    SetNumber(_apMaxText.Get(), max, 2);
    if (auto* gauge = _apGuage.Get()) {
        // Stock can lift the value above the maximum, so 15 of 10 is capped to a full gauge. A
        // maximum of 0 also shows full, which avoids dividing by zero.
        gauge->SetValueWithoutNotify(max > 0 ? std::min(1.0f, static_cast<float>(_point.value) / max) : 1.0f);
    }
}

void HeaderBattlePoint::Start() {
    HeaderItem::Start();
    recoveryMinutes = RecoveryMinutesOf(POINT_ID);
}

void HeaderBattlePoint::Update() {
    auto* player = Player();
    if (!player) return;
    const int max = player->MaxBattle();
    _point.Compute(player->battleRecoveryAt(), Zelvin::Game::GameDateTime::Now(), max, player->battleStock(),
                   recoveryMinutes);
    SetText(_nextRecoveryTimeText.Get(), _point.countdown);
    SetNumber(_bpText.Get(), _point.value, 1);
    SetNumber(_bpMaxText.Get(), max, 1);
    for (std::size_t i = 0; i < _fillList.size(); ++i) {
        if (auto* fill = _fillList[i].Get()) {
            // A value of 3 lights indexes 0 to 2; points beyond the list's size light nothing
            // more.
            fill->SetColor(static_cast<int>(i) < _point.value ? _enableColor : _disableColor);
        }
    }
}

}  // namespace Components
