/*
 * Declares the confirmation body that both recovery tabs show after a successful request. It keeps
 * no amounts of its own; everything shown comes from the arguments of Create.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "ui/recovery/RecoveryRules.h"

namespace Components {

// The body saying what a recovery gave.
class ApBpRecoveryConfirmPopup : public Engine::Copyable<ApBpRecoveryConfirmPopup, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "components/popup/RecoveryConfirmPopup";
    Engine::ObjectRef<Engine::Text> TitleText;
    Engine::ObjectRef<Engine::Text> ItemText;
    Engine::ObjectRef<Engine::Text> UserItemCountText;
    Engine::ObjectRef<Engine::Text> ItemCalcText;
    Engine::ObjectRef<Engine::Image> ItemImage;
    std::vector<std::shared_ptr<Engine::Sprite>> ItemImageList;

    // userCount is the count before the recovery and point is the gain. Passing the count after it
    // would add the gain twice.
    void Create(RecoveryKind type, int userCount, int point);
    static constexpr auto REFS =
        Engine::Refs(&ApBpRecoveryConfirmPopup::TitleText, &ApBpRecoveryConfirmPopup::ItemText,
                     &ApBpRecoveryConfirmPopup::UserItemCountText, &ApBpRecoveryConfirmPopup::ItemCalcText,
                     &ApBpRecoveryConfirmPopup::ItemImage);
};

}  // namespace Components
