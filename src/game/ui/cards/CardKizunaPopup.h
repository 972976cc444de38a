#pragma once

#include <string_view>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;

namespace Components {

// A card popup body listing how the card's bonds are earned; each of its buttons tells where.
// No screen opens it yet.
class CardKizunaPopup : public Engine::Copyable<CardKizunaPopup, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/popup/cardkizunapopup";

    Engine::ObjectRef<ButtonBase> kizuna1, kizuna2, kizuna3;

    void OnClickKizuna();

    static constexpr auto REFS =
        Engine::Refs(&CardKizunaPopup::kizuna1, &CardKizunaPopup::kizuna2, &CardKizunaPopup::kizuna3);

protected:
    void Awake() override;
};

}  // namespace Components
