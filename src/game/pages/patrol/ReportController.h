/*
 * Declares the root of the report page: the scene references, five of which the page's template
 * assigns, and the steps from showing the report to presenting its rewards. The rewards arrive as
 * an optional list, so a discarded report and a submission without rewards stay apart.
 */
#pragma once

#include <optional>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "model/Reward.h"
#include "scene/SceneRoot.h"

namespace Engine {
class GameObject;
}
class ButtonBase;

namespace Page::Patrol {

class PatrolAnimationController;
class ReportFrame;

// The report page "report": the current report; a complete one opens the sharing overlay at once.
class ReportController : public Engine::WithRefs<ReportController, Zelvin::Game::Scene::PrefabSceneRoot<>> {
public:
    static constexpr const char* ALBUM_PAGE = "patrol_memory";
    static constexpr const char* REWARD_TITLE = "報酬獲得";
    static constexpr const char* REWARD_TEXT = "報酬を受け取りました";

    // The inactive template that copies are made from, not the report on show; reportPanel has the
    // widget's size.
    Engine::ObjectRef<Engine::GameObject> reportFrame;
    Engine::ObjectRef<Engine::GameObject> reportPanel;
    Engine::ObjectRef<ButtonBase> submitButton;
    Engine::ObjectRef<Engine::GameObject> reportTweet;
    Engine::ObjectRef<ButtonBase> albumButton;

    // The page's template leaves this and animationController unset, and REFS marks both as
    // run-time references.
    Engine::ObjectRef<ReportFrame> frameController;
    Engine::ObjectRef<PatrolAnimationController> animationController;

    using PrefabSceneRoot<>::Create;
    // Declaring this alone would hide other Create overloads of the base, so the using-declaration
    // above brings them back in.
    void Create() override;
    void ShowCompletedPopup();
    void SubmitReport();
    // The overlay passes none after a discard, and an empty list after a submission whose answer
    // has no reward.
    void NextAction(std::optional<std::vector<Logic::Reward>> rewardList);
    void ShowRewardPopup(std::vector<Logic::Reward> rewardList);
    void BackChangeScene();
    void ShowAlbum();

    static constexpr auto REFS =
        Engine::Refs(&ReportController::reportFrame, &ReportController::reportPanel,
                     &ReportController::submitButton, &ReportController::reportTweet,
                     &ReportController::albumButton, Engine::RunTime(&ReportController::frameController),
                     Engine::RunTime(&ReportController::animationController));

private:
    // The report the overlay shares, by id: after the submission it is a past report.
    int _sharedReportId = 0;
};

}  // namespace Page::Patrol
