/*
 * Builds the report page and, when the current report is already complete, lays the submission
 * overlay over it. From there control passes through callbacks: SubmitReport opens the overlay,
 * NextAction receives its result, an optional animation plays, and ShowRewardPopup ends by going
 * back. _sharedReportId links the steps, carrying the report's id from submission to the animation
 * popup.
 */
#include "pages/patrol/ReportController.h"

#include <memory>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "model/LocalData.h"
#include "model/Treasure.h"
#include "model/User.h"
#include "pages/patrol/CompleteReportSubmitPopup.h"
#include "pages/patrol/PatrolAnimationController.h"
#include "pages/patrol/ReportFrame.h"
#include "pages/patrol/ReportTwitter.h"
#include "scene/AppliSceneManager.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"
#include "ui/popup/AssetPopups.h"

namespace Page::Patrol {

void ReportController::Create() {
    AC::CreateHeader();
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.SetTitle("みまわりレポート", static_cast<int>(Zelvin::Game::EnumList::TipsPageType::None));
    });
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(true); });
    // Looked up before ShowCompletedPopup because NextAction, later in that chain, reads it. It
    // may be null, in which case the animation is skipped.
    animationController = GetGameObject()->GetComponent<PatrolAnimationController>();
    if (LocalData::User && LocalData::User->Treasure && LocalData::User->Treasure->IsReportComplete())
        ShowCompletedPopup();
    if (submitButton) submitButton->GetGameObject()->SetActive(false);
    if (reportFrame && reportPanel) {
        auto* copy = Engine::Instantiate(reportFrame.Get(), reportPanel->GetTransform());
        copy->SetActive(true);
        if (auto* frame = copy->GetComponent<ReportFrame>()) {
            frameController = frame;
            frame->Create();
        }
    }
    PageKit::Bind(albumButton.Get(), *this, &ReportController::ShowAlbum);
    setIsLoadingFinish(true);
}

void ReportController::ShowCompletedPopup() {
    SubmitReport();
}

void ReportController::SubmitReport() {
    if (!reportTweet) return;
    // At the top level, not under the page: the page's mask and scale do not reach the overlay.
    auto* overlay = Engine::Instantiate(reportTweet.Get());
    if (!overlay) return;
    overlay->SetActive(true);
    auto* twitter = overlay->GetComponent<ReportTwitter>();
    if (!twitter) return;
    // The id is noted before the overlay starts, so NextAction can find this same report even if
    // CurrentReport has changed by then.
    if (auto current = LocalData::User && LocalData::User->Treasure
                           ? LocalData::User->Treasure->CurrentReport()
                           : nullptr)
        _sharedReportId = current->id;
    Engine::ObjectRef<ReportController> self(this);
    twitter->Create([self](ReportTwitter::RewardList rewardList) {
        if (auto* page = self.Get()) page->NextAction(std::move(rewardList));
    });
}

// No value means there is nothing to show and the page is left at once. An empty list is
// different: it still goes through the animation and the reward popup.
void ReportController::NextAction(std::optional<std::vector<Logic::Reward>> rewardList) {
    if (!rewardList) {
        BackChangeScene();
        return;
    }
    Engine::ObjectRef<ReportController> self(this);
    // Shared so that every copy of the showRewards callback refers to one list.
    auto rewards = std::make_shared<std::vector<Logic::Reward>>(std::move(*rewardList));
    auto showRewards = [self, rewards] {
        if (auto* page = self.Get()) page->ShowRewardPopup(*rewards);
    };
    if (!animationController) {
        showRewards();
        return;
    }
    std::shared_ptr<Logic::Report> submitted;
    // Searches by the noted id, skipping null entries. `submitted` stays null if no report
    // matches, and the popup is then given a null report.
    if (LocalData::User && LocalData::User->Treasure && LocalData::User->Treasure->Report)
        for (const auto& report : *LocalData::User->Treasure->Report)
            if (report && report->id == _sharedReportId) submitted = report;
    animationController->ReportSubmitCompleteAnimation(
        [self, showRewards, submitted](std::shared_ptr<Engine::TemplateAsset> asset) {
            // Both can fail by the time the asset arrives: the page may be gone, or there may be
            // no asset. No reward popup follows in either case.
            if (!self || !asset) return;
            // At the top level, like the overlay: over the header and footer.
            auto* made = Engine::Instantiate(*asset);
            auto* popup = made ? made->GetComponentInChildren<CompleteReportSubmitPopup>() : nullptr;
            if (!popup) return;
            // Assigned before Create so that the report is already in place when the popup is set
            // up.
            popup->report = submitted;
            popup->Create(showRewards);
        });
}

// The last callback leaves the page, so the reward path ends with the same step back as
// BackChangeScene.
void ReportController::ShowRewardPopup(std::vector<Logic::Reward> rewardList) {
    AC::ShowReceiveAssetPopup(
        std::move(rewardList), REWARD_TITLE, REWARD_TEXT,
        static_cast<int>(
            Components::ReceiveAssetPopup::AlertTextType::SENT_TO_PRESENT_BOX_IF_POSSESSION_LIMIT),
        {}, {}, [] { PageKit::Back(); });
}

void ReportController::BackChangeScene() {
    PageKit::Back();
}

void ReportController::ShowAlbum() {
    PageKit::Go(ALBUM_PAGE);
}

}  // namespace Page::Patrol
