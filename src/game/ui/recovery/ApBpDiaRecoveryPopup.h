/*
 * Declares the diamond tab's body: the widgets it fills, the amounts kept between building the tab
 * and buying, and the token of the one button handler it owns. Create has to run before the other
 * methods, since they read what it stores.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "UI/Event.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "ui/recovery/ApBpRecoveryConfirmPopup.h"
#include "ui/recovery/RecoveryRules.h"

class PopupTab;
class User;

namespace Components {

// The diamond tab of the recovery popup: recovers by buying with diamonds.
class ApBpDiaRecoveryPopup : public Engine::Copyable<ApBpDiaRecoveryPopup, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "components/popup/RecoveryDiaPopup";
    static constexpr const char* PURCHASE_LABEL = "ダイヤ購入";
    Engine::ObjectRef<Engine::Text> PopupText;
    Engine::ObjectRef<Engine::Text> TitleText;
    Engine::ObjectRef<Engine::Text> WarningText;
    Engine::ObjectRef<Engine::Text> ItemText;
    Engine::ObjectRef<Engine::Text> UserItemCountText;
    Engine::ObjectRef<Engine::Text> ItemCalcText;
    Engine::ObjectRef<Engine::Text> UserDiaCountText;
    Engine::ObjectRef<Engine::Text> DiaCalcText;
    Engine::ObjectRef<Engine::Image> ItemImage;
    std::vector<std::shared_ptr<Engine::Sprite>> ItemImageList;
    // UseDiaApi copies this path into its callback, so opening the confirmation does not depend on
    // this body.
    std::string ConfirmPopup = std::string(ApBpRecoveryConfirmPopup::TEMPLATE);
    // Points held when Create ran; selecting the tab again does not refresh it.
    int itemNum = 0;
    // Points one purchase gives, taken from the shop row together with price.
    int point = 0;
    int price = 0;
    RecoveryKind mode = RecoveryKind::AP;
    // May be null, in which case the balance counts as 0 diamonds.
    std::shared_ptr<::User> userData;
    Engine::ObjectRef<PopupTab> popup;

    void Create(RecoveryKind mode);
    void DiaConsumeCreate();
    void CheckDiaData();
    void TabEvent(int indexs);
    void UseDiaApi();
    void ShowConfirm();
    void OnClickTerms();

private:
    // 0 means no handler is registered; otherwise it is the handler to remove before adding the
    // next.
    Engine::ListenerToken _okToken = 0;

public:
    // popup is marked as RunTime because Create looks it up among the parents.
    static constexpr auto REFS =
        Engine::Refs(&ApBpDiaRecoveryPopup::PopupText, &ApBpDiaRecoveryPopup::TitleText,
                     &ApBpDiaRecoveryPopup::WarningText, &ApBpDiaRecoveryPopup::ItemText,
                     &ApBpDiaRecoveryPopup::UserItemCountText, &ApBpDiaRecoveryPopup::ItemCalcText,
                     &ApBpDiaRecoveryPopup::UserDiaCountText, &ApBpDiaRecoveryPopup::DiaCalcText,
                     &ApBpDiaRecoveryPopup::ItemImage, Engine::RunTime(&ApBpDiaRecoveryPopup::popup));
};

}  // namespace Components
