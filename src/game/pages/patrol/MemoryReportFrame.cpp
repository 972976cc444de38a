/*
 * Shows one report in an album slot and hands a separate copy to the album controller on a tap.
 * The slot's own copy is made once and refilled after that, whereas each tap makes a new one.
 */
#include "pages/patrol/MemoryReportFrame.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "pages/patrol/PatrolMemoryController.h"
#include "pages/patrol/ReportFrame.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Page::Patrol {

void MemoryReportFrame::Create(std::shared_ptr<Logic::Report> report) {
    BindTap();
    reportData = std::move(report);
    using Frame = Page::Patrol::ReportFrame;
    // From the second fill on, obj holds the slot's copy and only its data changes.
    if (auto* frame = obj ? obj->GetComponent<Frame>() : nullptr) {
        frame->Create(reportData);
    } else if (FramePosition) {
        // The first time: the slot's own copy, kept for the entries it shows later.
        if (auto* made =
                Frame::ShowCopy(ReportFrame.Get(), FramePosition.Get(), reportData, SLOT_SCALE, 0.02f))
            obj = made->GetGameObject();
    }
}

void MemoryReportFrame::SendReport() {
    if (!ReportFrame || !reportData) return;
    // No position object is passed, unlike for the slot's own copy; the album receives the object
    // instead.
    auto* frame = Page::Patrol::ReportFrame::ShowCopy(ReportFrame.Get(), nullptr, reportData, 0.0f, 0.01f);
    if (!frame) return;
    if (auto* album = GetGameObject()->GetComponentInParent<PatrolMemoryController>())
        album->PopupReport(frame->GetGameObject());
}

void MemoryReportFrame::BindTap() {
    if (_bound) return;
    _bound = true;
    PageKit::Bind(GetGameObject()->GetComponent<ButtonBase>(), *this, &MemoryReportFrame::SendReport);
}

}  // namespace Page::Patrol
