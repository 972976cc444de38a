/*
 * Shows the progress of bundle downloads by polling the number still pending. Show resets the
 * counters and picks a tip but leaves the overlay transparent; Update makes it visible once
 * something is pending and turns the count into a share of the highest count seen. Hide fills the
 * gauge and takes the overlay away after a short delay, unless Show has run again by then. The
 * _active flag ties the three together: it lets Update work and tells the delayed step whether it
 * is still wanted.
 */
#include "ui/tips/DownloadProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Assets/Sprite.h"
#include "Base/Random.h"
#include "Core/Resources.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/TipsMasterAccessor.h"
#include "masterdata/records/DTOTips.h"
#include "scene/AppliSceneManager.h"
#include "ui/FacadeBundles.h"
#include "ui/TemplateParts.h"

namespace Components {

namespace {

// Compared with a tip's downloadCategory. SetTipsImage keeps 0 for pages without a category, so
// neither constant may become 0.
constexpr int DOWNLOAD_CATEGORY_QUEST = 1;
constexpr int DOWNLOAD_CATEGORY_REHEARSAL = 2;

// The sort order of the overlay: above pages and popups, below the loading indicator.
constexpr int SORTING_ORDER = 1900;

}  // namespace

void DownloadProgress::Start() {
    if (auto* text = _progressText.Get()) text->SetText("0%");
}

void DownloadProgress::Show() {
    _active = true;
    GetGameObject()->SetActive(true);
    // Active but transparent: Update has to run to notice downloads, yet a Show with nothing to
    // load should not flash the overlay.
    if (auto* group = _canvasGroup.Get()) group->alpha = 0.0f;
    if (auto* text = _progressText.Get()) text->SetText("0%");
    if (auto* gauge = _progressGuage.Get()) gauge->SetValue(0.0f);
    // Hide leaves both counters at 1, and an old peak would distort the next batch, so they start
    // from zero.
    _downloadAsset = 0;
    _totalAsset = 0;
    SetTipsImage();
}

// The total is not known in advance, so the peak of pending downloads stands in for it. With 4
// pending the total is 4 and the share 0; at 1 pending it is 3 of 4, or 75%. If pending then
// climbs to 8, the total becomes 8 and the gauge drops back to 0.
void DownloadProgress::Update() {
    if (!_active) return;
    int pending = FacadeBundles::PendingDownloads();
    // Nothing pending leaves the last value on screen; the step to 100% is made by Hide.
    if (pending == 0) return;
    if (auto* group = _canvasGroup.Get(); group && group->alpha != 1.0f) group->alpha = 1.0f;
    _totalAsset = std::max(_totalAsset, pending);
    _downloadAsset = _totalAsset - FacadeBundles::PendingDownloads();
    UpdateDelegate();
}

void DownloadProgress::UpdateDelegate() {
    // No batch seen: nothing to divide by; the gauge stays empty.
    float share =
        _totalAsset > 0 ? static_cast<float>(_downloadAsset) / static_cast<float>(_totalAsset) : 0.0f;
    if (auto* gauge = _progressGuage.Get()) gauge->SetValue(share);
    // Rounding down keeps 100% for a finished batch: 2 of 3 reads 66%.
    if (auto* text = _progressText.Get())
        text->SetText(std::to_string(static_cast<int>(std::floor(share * 100.0f))) + "%");
}

void DownloadProgress::Hide() {
    _active = false;
    // One of one gives a share of 1 whatever was counted before, so the gauge ends full even if
    // Update missed the last download.
    _downloadAsset = 1;
    _totalAsset = 1;
    UpdateDelegate();
    Engine::ObjectRef<DownloadProgress> self(this);
    // The delay leaves the full gauge on screen for a moment. The object may be gone when the
    // timer fires, hence the reference instead of a bare this.
    AC::Instance()->SetTimeout(
        [self] {
            auto* p = self.Get();
            // Shown again meanwhile: the new batch keeps the overlay.
            if (!p || p->_active) return;
            if (auto* group = p->_canvasGroup.Get()) group->alpha = 0.0f;
            p->GetGameObject()->SetActive(false);
        },
        HIDE_DELAY);
}

void DownloadProgress::SetTipsImage() {
    std::vector<const DTO::DTOTips*> tips;
    const auto& page = AppliSceneManager::Instance()->pageName;
    // 0 means no filter: on any other page, tips of every category are candidates, except the
    // event ones dropped below.
    int category = 0;
    if (page == "game") category = DOWNLOAD_CATEGORY_QUEST;
    if (page == "rehearsal/detail" || page == "rehearsal/execute") category = DOWNLOAD_CATEGORY_REHEARSAL;
    for (const auto& tip : Zelvin::Game::MasterDataAccessor::tips->All()) {
        if (tip.pageType == EVENT_PAGE_TYPE) continue;
        if (category != 0 && tip.downloadCategory != category) continue;
        tips.push_back(&tip);
    }
    auto* area = _tipsObject.Get();
    if (tips.empty()) {
        if (area) area->SetActive(false);
        return;
    }
    // The upper bound passed is the size itself, so this relies on Range leaving it out: with 3
    // tips the index is 0, 1 or 2.
    const auto& tip =
        *tips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(tips.size())))];
    // An earlier call may have found no tip and hidden the area.
    if (area) area->SetActive(true);
    if (auto* image = _tipsImage.Get())
        image->SetSprite(Engine::Resources::Load<Engine::Sprite>("textures/tips/" + tip.image));
    if (auto* text = _tipsText.Get()) text->SetText(AC::ReplaceNewlineCode(tip.description));
}

void DownloadProgress::RegisterTemplate() {
    using namespace TemplateParts;
    Engine::Templates::Register(std::string(TEMPLATE), [](Engine::GameObject& root) {
        OverlayRoot(root, SORTING_ORDER);
        // Sits on the root so that one alpha value covers the backdrop, the tip and the gauge.
        auto* group = root.AddComponent<Engine::CanvasGroup>();
        auto* dim = Stretch(root, "Back");
        Fill(*dim, {0.08f, 0.05f, 0.1f, 0.85f});

        auto* tipsArea = Centred(root, "Tips", {0.0f, 40.0f}, {744.0f, 420.0f});
        Fill(*tipsArea, {1.0f, 0.97f, 0.95f, 1.0f});
        auto* picture =
            Child(*tipsArea, "Image", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -150.0f}, {704.0f, 280.0f});
        auto* tipsImage = Fill(*picture, Engine::Color::white());
        auto* label = Child(*tipsArea, "Text", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 60.0f}, {-40.0f, 100.0f});
        auto* tipsText = Label(*label, 22, {0.25f, 0.2f, 0.25f, 1.0f}, Engine::TextAnchor::MiddleCenter);

        auto* bar = Child(root, "Gauge", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {744.0f, 24.0f});
        Fill(*bar, {0.3f, 0.25f, 0.3f, 1.0f});
        auto* fillArea = Stretch(*bar, "Fill Area");
        auto* fill = Stretch(*fillArea, "Fill");
        Fill(*fill, {0.93f, 0.36f, 0.55f, 1.0f});
        auto* gauge = bar->AddComponent<Engine::Slider>();
        gauge->fillRect = fill->GetTransform()->AsRect();
        // The slider is display only; its value comes from UpdateDelegate, and a drag must not
        // change it.
        gauge->SetInteractable(false);
        auto* percent = Child(root, "Percent", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 110.0f}, {200.0f, 40.0f});
        auto* percentText = Label(*percent, 26, Engine::Color::white(), Engine::TextAnchor::MiddleCenter);

        // Added once the parts exist, then given its references. The methods skip a missing part,
        // so a forgotten line here shows up as a view that doesn't change, not as a crash.
        auto* overlay = root.AddComponent<DownloadProgress>();
        overlay->_canvasGroup = group;
        overlay->_progressGuage = gauge;
        overlay->_progressText = percentText;
        overlay->_tipsObject = tipsArea;
        overlay->_tipsImage = tipsImage;
        overlay->_tipsText = tipsText;
    });
}

}  // namespace Components
