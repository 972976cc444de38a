#pragma once

#include <functional>
#include <string>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Time/DateTime.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace Components {

// Counts down to a moment on the server clock as "HH:MM:SS", then calls back once.
class CountDownTimeText : public Engine::Copyable<CountDownTimeText, Engine::Behaviour> {
public:
    using OnFinish = std::function<void()>;
    static constexpr long long MAX_SECONDS = 359999;
    static constexpr const char* OVER_TEXT = "99:99:99";

    Engine::ObjectRef<Engine::Text> _timeText;
    Engine::DateTime _finishTime;
    OnFinish _onFinish;
    bool _isStop = true;

    void SetTime(long long seconds, OnFinish onFinish);
    void SetTimeText(long long seconds);
    void SetNotCountDownText(const std::string& text);
    // "HH:MM:SS" with at least two digits each; negative counts as 0, past 359999 s "99:99:99".
    [[nodiscard]] static std::string FormatTime(long long seconds);

protected:
    void Update() override;

public:
    static constexpr auto REFS = Engine::Refs(&CountDownTimeText::_timeText);
};

}  // namespace Components
