#include "pages/patrol/MemoryReportFrame.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tween.h"
#include "pages/patrol/PatrolMemoryController.h"
#include "pages/patrol/ReportFrame.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Page::Patrol {

void MemoryReportFrame::Create(std::shared_ptr<Logic::Report> report) {
    BindTap();
    if (!obj && ReportFrame && FramePosition) {
        auto* copy = Engine::Instantiate(ReportFrame.Get(), FramePosition->GetTransform());
        copy->SetActive(true);
        Platform::Tween::Scale(copy->GetTransform(), SLOT_SCALE, 0.02f);
        obj = copy;
    }
    reportData = std::move(report);
    if (auto* frame = obj ? obj->GetComponent<Page::Patrol::ReportFrame>() : nullptr)
        frame->Create(reportData);
}

void MemoryReportFrame::SendReport() {
    if (!ReportFrame || !reportData) return;
    auto* copy = Engine::Instantiate(ReportFrame.Get());
    copy->SetActive(true);
    if (auto* frame = copy->GetComponent<Page::Patrol::ReportFrame>()) frame->Create(reportData);
    Platform::Tween::Scale(copy->GetTransform(), 0.0f, 0.01f);
    if (auto* album = GetGameObject()->GetComponentInParent<PatrolMemoryController>())
        album->PopupReport(copy);
}

void MemoryReportFrame::BindTap() {
    if (_bound) return;
    _bound = true;
    PageKit::Bind(GetGameObject()->GetComponent<ButtonBase>(), *this, &MemoryReportFrame::SendReport);
}

}  // namespace Page::Patrol
