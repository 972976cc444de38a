#include "pages/home/RegisterHome.h"

#include "model/AppliEventManager.h"
#include "pages/home/MypageController.h"
#include "pages/home/MypageTemplate.h"
#include "pages/home/PresentTemplate.h"

namespace Page {

void RegisterHome() {
    Mypage::RegisterMypageTemplate();
    PresentBox::RegisterPresentTemplate();
    // The birthday door follows the player's event participation (the flag is for every event).
    Mypage::MypageController::isEventParticipation()
        .Install([](int) { return AppliEventManager::IsEventParticipation(); })
        .Release();
}

}  // namespace Page
