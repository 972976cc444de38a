/*
 * Shows the time left until a stored finish moment and fires a callback once that moment has
 * passed. SetTime stores the moment and starts the count; Update then works out the remainder
 * afresh each frame, so slow or skipped frames add no error.
 */
#include "ui/CountDownTimeText.h"

#include <cstdio>
#include <utility>

#include "UI/Text.h"
#include "net/api/GameDateTime.h"

namespace Components {

std::string CountDownTimeText::FormatTime(long long seconds) {
    if (seconds < 0) seconds = 0;
    if (seconds > MAX_SECONDS) return OVER_TEXT;
    char buffer[32];
    // 3725 gives "01:02:05", and the largest value, 359999, gives "99:59:59".
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60,
                  seconds % 60);
    return buffer;
}

void CountDownTimeText::SetTime(long long seconds, OnFinish onFinish) {
    _finishTime = Zelvin::Game::GameDateTime::Now().AddSeconds(static_cast<double>(seconds));
    _onFinish = std::move(onFinish);
    _isStop = false;
}

void CountDownTimeText::SetTimeText(long long seconds) {
    if (auto* text = _timeText.Get()) text->SetText(FormatTime(seconds));
}

void CountDownTimeText::SetNotCountDownText(const std::string& text) {
    if (auto* label = _timeText.Get()) label->SetText(text);
}

void CountDownTimeText::Update() {
    if (_isStop) return;
    const double remaining = (_finishTime - Zelvin::Game::GameDateTime::Now()).TotalSeconds();
    // The cast drops the fraction, so 59.9 s left shows as 59.
    SetTimeText(static_cast<long long>(remaining));
    if (remaining < 0.0) {
        // Stopped and emptied before the call, so the callback may start a new countdown with
        // SetTime without having it undone here.
        _isStop = true;
        if (auto onFinish = std::exchange(_onFinish, {})) onFinish();
    }
}

}  // namespace Components
