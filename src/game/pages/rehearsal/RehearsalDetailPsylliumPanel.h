#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;
namespace Engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace Page::Rehearsal {

// On an event rehearsal: the switch that spends the event's special-encounter item on this
// rehearsal, the count held, and a shortcut to buy one when none is.
class RehearsalDetailPsylliumPanel
    : public Engine::Copyable<RehearsalDetailPsylliumPanel, Engine::Behaviour> {
public:
    enum class PsylliumStatus { SELECT = 0, EFFECT_CONTINUING = 1, SPECIAL_REHEARSAL_LOCKED = 2 };
    static constexpr const char* ITEM_TYPE = "SpecialEncount";

    Engine::ObjectRef<Engine::Image> _psylliumImage;
    Engine::ObjectRef<Engine::Text> _psylliumNumText;
    Engine::ObjectRef<ButtonBase> _psylliumToggleButon;
    Engine::ObjectRef<Engine::Toggle> _psylliumToggle;
    Engine::ObjectRef<Engine::GameObject> _inEffectView;
    Engine::ObjectRef<Engine::GameObject> _lockedView;
    bool _isInitialized = false;
    int _psylliumItemId = 0;
    int _psylliumNum = 0;
    PsylliumStatus _psylliumStatus = PsylliumStatus::SELECT;

    [[nodiscard]] PsylliumStatus psylliumStatus() const { return _psylliumStatus; }
    [[nodiscard]] bool isPsylliumToggleOn() const;

    // Once: later calls change nothing. An event without the item hides the panel.
    void Initialize(int eventId, PsylliumStatus psylliumStatus);
    void UpdatePsylliumPossessionNum();
    void UpdateStatusView(PsylliumStatus psylliumStatus);
    void SetToggle(bool isOn);
    void OnClickToggleButton();
    // The shop row selling the item, 0 when none does.
    [[nodiscard]] int ShopItemId() const;

protected:
    void Awake() override;

public:
    static constexpr auto REFS = Engine::Refs(
        &RehearsalDetailPsylliumPanel::_psylliumImage, &RehearsalDetailPsylliumPanel::_psylliumNumText,
        &RehearsalDetailPsylliumPanel::_psylliumToggleButon, &RehearsalDetailPsylliumPanel::_psylliumToggle,
        &RehearsalDetailPsylliumPanel::_inEffectView, &RehearsalDetailPsylliumPanel::_lockedView);
};

}  // namespace Page::Rehearsal
