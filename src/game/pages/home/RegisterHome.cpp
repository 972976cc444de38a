/*
 * Makes the home screen, the present box and the tutorial home available by registering their
 * templates. It also installs two hooks on MypageController, both answered by AppliEventManager,
 * so the controller needs no direct call to it.
 */
#include "pages/home/RegisterHome.h"

#include <functional>
#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "model/AppliEventManager.h"
#include "pages/home/MypageController.h"
#include "pages/home/MypageTemplate.h"
#include "pages/home/PresentTemplate.h"
#include "pages/home/TutorialMypageTemplate.h"

namespace Page {

void RegisterHome() {
    Mypage::RegisterMypageTemplate();
    PresentBox::RegisterPresentTemplate();
    Engine::Templates::Register(std::string(Mypage::TUTORIAL_MYPAGE_TEMPLATE), Mypage::BuildTutorialMypage);
    // The birthday door follows the player's event participation (the flag is for every event).
    Mypage::MypageController::isEventParticipation()
        .Install([](int) { return AppliEventManager::IsEventParticipation(); })
        .Release();
    // The area may be null and is then handed on as a null transform; `finish` is passed along in
    // that case too.
    Mypage::MypageController::storyEventBanner()
        .Install([](Engine::GameObject* area, std::function<void()> finish) {
            AppliEventManager::SetStoryEventBanner(area ? area->GetTransform() : nullptr, std::move(finish));
        })
        .Release();
}

}  // namespace Page
