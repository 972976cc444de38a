/*
 * Builds the tutorial home's root with its controller and gives it an asset that names the home
 * screen's template. The home screen itself is made later, in the controller's Create.
 */
#include "pages/home/TutorialMypageTemplate.h"

#include <memory>
#include <string>

#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "pages/home/MypageTemplate.h"
#include "pages/home/TutorialMypageController.h"
#include "ui/TemplateParts.h"

namespace Page::Mypage {

void BuildTutorialMypage(Engine::GameObject& root) {
    TemplateParts::UiRoot(root);
    auto* page = root.AddComponent<TutorialMypageController>();
    page->_mypagePrefab =
        std::make_shared<Engine::TemplateAsset>("MainContent", std::string(MYPAGE_TEMPLATE));
}

}  // namespace Page::Mypage
