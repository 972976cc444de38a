#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Core/Routine.h"
#include "app/Slot.h"
#include "masterdata/records/DTOTreasureStage.h"
#include "scene/SceneRoot.h"

namespace Engine {
class GameObject;
}
class ButtonBase;

namespace Page::Patrol {

// The patrol page "patrol": the destinations, the start, the finish-now button and the ways to
// the report and the album; the running patrol itself is the page's PatrolController.
class PatrolTopController
    : public Engine::WithRefs<PatrolTopController, Zelvin::Game::Scene::PrefabSceneRoot<>> {
public:
    static constexpr const char* TITLE = "みまわり";
    static constexpr const char* REPORT_PAGE = "report";
    static constexpr const char* ALBUM_PAGE = "patrol_memory";
    static constexpr const char* BGM_SHEET = "ingame";
    static constexpr const char* BGM_CUE = "mimawari";

    // Body templates of the two popups (inactive objects of the page, cloned per popup).
    Engine::ObjectRef<Engine::GameObject> PatrolStartPopup;
    Engine::ObjectRef<Engine::GameObject> ButtomPanel;
    Engine::ObjectRef<Engine::GameObject> MenuPanel;
    Engine::ObjectRef<ButtonBase> PatrolendButton;
    Engine::ObjectRef<ButtonBase> ReportButton;
    Engine::ObjectRef<Engine::GameObject> DiaCostPopup;
    Engine::ObjectRef<Engine::GameObject> SelectPanel;

    std::vector<DTO::DTOTreasureStage> stageList;

    using PrefabSceneRoot<>::Create;
    void Create() override;
    static void PlayBGM(std::function<void()> callback);
    void DownLoadPageImageForPage();
    void SHowPatrolPopup(const DTO::DTOTreasureStage& stage);
    void StartPatrol(int stageId);
    void CompleteRightNowPopup();
    void EndPatrol(int price);
    void SetReoprtButton();
    void ShowAlbum();

    // The finish-now price for `remainingSeconds` from the shortening table.
    [[nodiscard]] static int PriceFor(double remainingSeconds);
    // Downloads the destination pictures, then calls back; by default the asset delivery with its
    // loading indicator (tests put a stand-in here).
    using BundleDownload = ::Slot<void(const std::vector<std::string>& bundles, std::function<void()> done)>;
    static BundleDownload& bundleDownload();
    // The preparation routine has run to its end.
    [[nodiscard]] bool Prepared() const { return _prepared; }

private:
    static Engine::Routine GetPatrolData(Engine::ObjectRef<PatrolTopController> self);
    bool _prepared = false;

public:
    static constexpr auto REFS =
        Engine::Refs(&PatrolTopController::PatrolStartPopup, &PatrolTopController::ButtomPanel,
                     &PatrolTopController::MenuPanel, &PatrolTopController::PatrolendButton,
                     &PatrolTopController::ReportButton, &PatrolTopController::DiaCostPopup,
                     &PatrolTopController::SelectPanel);
};

}  // namespace Page::Patrol
