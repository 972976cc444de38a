/*
 * Fills a report widget with the player's name and up to five comics, and makes shown copies of a
 * widget template. ShowCopy clones the template, switches the copy on and runs Create on it.
 * Create takes the comic master rows into comicList first, because SetComit searches that list for
 * each title.
 */
#include "pages/patrol/ReportFrame.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Text/Format.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tween.h"
#include "UI/Text.h"
#include "masterdata/accessors/ComicMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/Treasure.h"
#include "model/User.h"
#include "pages/patrol/ComicFrame.h"

namespace Page::Patrol {

void ReportFrame::Create(std::shared_ptr<Logic::Report> report) {
    // The report may still be null after this; then the name is written and the comic slots stay
    // as the template made them.
    if (!report && LocalData::User && LocalData::User->Treasure)
        report = LocalData::User->Treasure->CurrentReport();
    reportData = report;
    // The player's own name, for past reports too.
    const std::string name =
        LocalData::User ? LocalData::User->nickName.value_or(std::string()) : std::string();
    if (auto* text = nickName.Get()) text->SetText(Engine::Format(NICKNAME_FORMAT, name));
    comicList = Zelvin::Game::MasterDataAccessor::comic->All();
    if (!report) return;
    const int ids[FRAME_COUNT] = {report->comicId1, report->comicId2, report->comicId3, report->comicId4,
                                  report->comicId5};
    for (std::size_t i = 0; i < FRAME_COUNT; ++i)
        SetComit(ComicList[i].Get(), ids[i]);
}

void ReportFrame::SetComit(ComicFrame* comicFrame, int comicId) {
    // Id 0 leaves its slot untouched: ids 4, 0, 7, 0, 0 fill only the first and third slots.
    if (comicId == 0 || !comicFrame) return;
    static const DTO::DTOComic NONE{};
    auto found = std::find_if(comicList.begin(), comicList.end(),
                              [comicId](const DTO::DTOComic& row) { return row.id == comicId; });
    // An id without a master row still reaches the slot, with the name of a default-made row.
    comicFrame->Create(comicId, found == comicList.end() ? NONE.name : found->name);
}

ReportFrame* ReportFrame::ShowCopy(Engine::GameObject* frameTemplate, Engine::GameObject* parent,
                                   std::shared_ptr<Logic::Report> report, float scale, float seconds) {
    if (!frameTemplate) return nullptr;
    auto* copy = Engine::Instantiate(frameTemplate, parent ? parent->GetTransform() : nullptr);
    if (!copy) return nullptr;
    // BuildReportFrame leaves its widget inactive, so the copy has to be switched on.
    copy->SetActive(true);
    auto* frame = copy->GetComponent<ReportFrame>();
    if (frame) frame->Create(std::move(report));
    Platform::Tween::Scale(copy->GetTransform(), scale, seconds);
    // Also null when the copy has no ReportFrame component; the copy itself then stays under the
    // parent.
    return frame;
}

}  // namespace Page::Patrol
