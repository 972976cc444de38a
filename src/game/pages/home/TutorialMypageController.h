#pragma once

#include <memory>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace Engine {
class GameObject;
class TemplateAsset;
}  // namespace Engine
class ButtonBase;

namespace Page::Mypage {

class MypageController;

// The page "tutorial/mypage": the home screen as it is (prepared, without its popups) under one
// talk chosen by the last completed step; the talk's button leads to the next tutorial page.
class TutorialMypageController
    : public Engine::WithRefs<TutorialMypageController, ::Tutorial::TutorialControllerBase<>> {
public:
    static constexpr int QUEST_TALK = 101;
    static constexpr int REHEARSAL_TALK = 102;
    static constexpr int GALLAN_TALK = 103;
    static constexpr int NOMINATE_TALK = 703;
    static constexpr int GACHA_TALK = 104;
    static constexpr int COMPLETE_TALK = 105;
    static constexpr const char* QUEST_PAGE = "tutorial/quest_top";
    static constexpr const char* GALLAN_PAGE = "tutorial/gallan_list";
    static constexpr const char* NOMINATE_PAGE = "tutorial/gallan_select";
    static constexpr const char* GACHA_PAGE = "tutorial/gacha";

    // The home screen's template.
    std::shared_ptr<const Engine::TemplateAsset> _mypagePrefab;
    Engine::ObjectRef<Engine::GameObject> _mypageObject;
    Engine::ObjectRef<MypageController> _mypageCtrl;

    using ::Tutorial::TutorialControllerBase<>::Create;
    void Create() override;

    void QuestTutorial();
    void RehearsalTutorial();
    void GallanTutorial();
    void NominateTutorial();
    void GachaTutorial();
    void CompleteTutorial();
    void TutorialStatusChanged();
    void TutorialEnd();

    static constexpr auto REFS = Engine::Refs(Engine::RunTime(&TutorialMypageController::_mypageObject),
                                              Engine::RunTime(&TutorialMypageController::_mypageCtrl));

protected:
    void OnTutorialStatusChanged() override { TutorialStatusChanged(); }

private:
    void ChooseTutorial();
    // Points `button` at `page` alone and adds it to the focus list.
    static void Rewire(ButtonBase* button, const char* page);
    // The overlay shown, optionally with the game-cycle panel, `button` rewired, then talk `talk`.
    void StartPart(int talk, bool gameCycle, ButtonBase* button, const char* page);
};

}  // namespace Page::Mypage
