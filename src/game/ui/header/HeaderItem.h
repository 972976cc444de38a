/*
 * Declares the header parts that show player values, built on a base that subscribes to the player
 * record in Start and unsubscribes in OnDestroy. Parts for plain values override UpdateUI; the
 * action and battle point parts override Start and Update instead, and must call the base Start to
 * keep the subscription. They look up their recovery interval once at start and pass it to their
 * own PointRecovery each frame.
 */
#pragma once

#include <functional>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Math/Color.h"
#include "UI/Event.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "app/Slot.h"
#include "ui/header/PointRecovery.h"

namespace Components {

class IHeaderPlayer;

// A value part of the header: redraws whenever the player record changes.
class HeaderItem : public Engine::Behaviour {
public:
    virtual void UpdateUI() {}

    // The recovery minutes of a point row (301 AP, 302 BP); the master point table by default.
    using PointInterval = ::Slot<int(int pointId)>;
    // One slot shared by all parts. The point parts read it in Start, so a later change does not
    // reach those already started.
    static PointInterval& Interval();
    [[nodiscard]] static int RecoveryMinutesOf(int pointId);

protected:
    void Start() override;
    void OnDestroy() override;
    [[nodiscard]] static IHeaderPlayer* Player();

private:
    Engine::ListenerToken _token = 0;
    // The record that issued _token, borrowed. OnDestroy removes the listener only while this is
    // still the current record.
    IHeaderPlayer* _subscribed = nullptr;
};

class HeaderLevel : public Engine::Copyable<HeaderLevel, HeaderItem> {
public:
    // From this level on the label shows MAX_TEXT in place of the number.
    static constexpr int MAX_LEVEL = 100;
    static constexpr const char* MAX_TEXT = "MAX";
    Engine::ObjectRef<Engine::Text> _levelText;
    Engine::ObjectRef<Engine::Text> _expText;
    Engine::ObjectRef<Engine::Slider> _expGuage;
    void UpdateUI() override;
};

class HeaderDiamond : public Engine::Copyable<HeaderDiamond, HeaderItem> {
public:
    Engine::ObjectRef<Engine::Text> _text;
    void UpdateUI() override;
};

class HeaderTicket : public Engine::Copyable<HeaderTicket, HeaderItem> {
public:
    Engine::ObjectRef<Engine::Text> _ticketText;
    void UpdateUI() override;
};

class HeaderActionPoint : public Engine::Copyable<HeaderActionPoint, HeaderItem> {
public:
    static constexpr int POINT_ID = 301;
    Engine::ObjectRef<Engine::Text> _apText;
    Engine::ObjectRef<Engine::Text> _apMaxText;
    Engine::ObjectRef<Engine::Slider> _apGuage;
    Engine::ObjectRef<Engine::Text> _nextRecoveryTimeText;
    // Minutes per point, set in Start; 0 makes the points count as full.
    int recoveryMinutes = 0;
    [[nodiscard]] const PointRecovery& Current() const { return _point; }

protected:
    void Start() override;
    void Update() override;

private:
    PointRecovery _point;
};

class HeaderBattlePoint : public Engine::Copyable<HeaderBattlePoint, HeaderItem> {
public:
    static constexpr int POINT_ID = 302;
    Engine::ObjectRef<Engine::Text> _bpText;
    Engine::ObjectRef<Engine::Text> _bpMaxText;
    // One image per point, lit from the front; null entries are skipped.
    std::vector<Engine::ObjectRef<Engine::Image>> _fillList;
    Engine::ObjectRef<Engine::Text> _nextRecoveryTimeText;
    Engine::Color _enableColor{1.0f, 0.55f, 0.2f, 1.0f};
    Engine::Color _disableColor{0.35f, 0.35f, 0.35f, 1.0f};
    int recoveryMinutes = 0;
    [[nodiscard]] const PointRecovery& Current() const { return _point; }

protected:
    void Start() override;
    void Update() override;

private:
    PointRecovery _point;
};

}  // namespace Components
