/*
 * Calls the widgets' registration functions one after another, so that their templates can be
 * instantiated by name.
 */
#include "ui/WidgetTemplates.h"

#include "ui/Footer.h"
#include "ui/PopupTemplates.h"
#include "ui/SimpleMessage.h"
#include "ui/UIBaseCharacter.h"
#include "ui/ViewCardPop.h"
#include "ui/cards/CardPopupTemplates.h"
#include "ui/cards/StatusWidgetTemplates.h"
#include "ui/header/Header.h"
#include "ui/popup/AssetPopups.h"
#include "ui/recovery/RecoveryPopup.h"
#include "ui/rehearsal/RehearsalWidgetTemplates.h"

// Has to run before these templates are instantiated. UIPresenter::Popup registers the popup
// templates itself when they are missing; a new widget family needs its own call here.
void RegisterWidgetTemplates() {
    PopupTemplates::Register();
    SimpleMessage::RegisterTemplate();
    Components::Header::RegisterTemplate();
    Footer::RegisterTemplate();
    Components::RegisterAssetPopupTemplates();
    Components::RegisterRecoveryPopupTemplates();
    ViewCardPop::RegisterTemplate();
    UIBaseCharacter::RegisterTemplate();
    Components::RegisterCardPopupTemplates();
    Components::RegisterStatusWidgetTemplates();
    Page::Rehearsal::RegisterRehearsalWidgetTemplates();
}
