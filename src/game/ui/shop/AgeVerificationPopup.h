#pragma once

#include "Core/Behaviour.h"

class ButtonBase;

// The birth-date body of the age check before a purchase. The shop screens give the concrete
// component in their bundle; the facade only builds the popup around it.
class AgeVerificationPopup : public Engine::Behaviour {
public:
    // Keeps the popup's OK button and enables it only for a complete date.
    virtual void Initialize(ButtonBase* okButton) = 0;
    [[nodiscard]] virtual int Year() const = 0;
    [[nodiscard]] virtual int Month() const = 0;
    [[nodiscard]] virtual int Day() const = 0;
};
