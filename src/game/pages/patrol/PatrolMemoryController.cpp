/*
 * Runs the patrol memory page, where two scrollers, one for comics and one for reports, share this
 * object as their data source. Create builds both lists and requests the comic bundles; after that
 * the tabs change the mode, the filter rebuilds the comic list, and each then reloads a scroller.
 * The scroller callbacks choose by the current mode and not by which scroller asks, so mode, row
 * width and list must be set before a reload. Tapped entries open over the masks, and closing
 * shrinks and destroys the popup that belongs to the current mode.
 */
#include "pages/patrol/PatrolMemoryController.h"

#include <map>
#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tween.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/ComicMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/Treasure.h"
#include "model/User.h"
#include "net/api/messages/ComicView.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "pages/patrol/MemoryComicFrame.h"
#include "pages/patrol/MemoryComicView.h"
#include "pages/patrol/MemoryReportView.h"
#include "pages/patrol/PatrolComicGetPopup.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/Footer.h"
#include "ui/Palette.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Patrol {
namespace {

namespace Tween = Platform::Tween;

// Does nothing for a null button or one without a text below it, so callers can pass an unset
// reference.
void SetLabel(ButtonBase* button, const std::string& text) {
    if (auto* label = button ? button->GetGameObject()->GetComponentInChildren<Engine::Text>() : nullptr)
        label->SetText(text);
}

}  // namespace

void PatrolMemoryController::Create() {
    // Stays false until the bundle download calls back.
    setIsLoadingFinish(false);
    AC::CreateHeader();
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.SetTitle(TITLE, static_cast<int>(Zelvin::Game::EnumList::TipsPageType::None));
    });
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(true); });
    comicMstList = Zelvin::Game::MasterDataAccessor::comic->All();
    // The list has to be filled here, since both the download below and the reload at the end read
    // it.
    GetComicData(true);
    if (comicScroller) comicScroller->SetDataSource(this);
    DownLoadPageImageForPage();
    MakeTabButton();
    PrepareReportPage();
    PageKit::Bind(TapComic.Get(), *this, &PatrolMemoryController::TapComicfilter);
    PageKit::Bind(PopupMask.Get(), *this, &PatrolMemoryController::CloseReport);
    SetLabel(TapComic.Get(), FILTER_ALL);
    if (PopupMask) PopupMask->GetGameObject()->SetActive(false);
    if (WhiteMask) WhiteMask->SetActive(false);
    if (reportScroller) reportScroller->GetGameObject()->SetActive(false);
    if (comicScroller) comicScroller->ReloadData();
}

// Appends to memoryComicList without clearing it, so a caller that refills the list must empty it
// first. With masters 1, 2 and 3 and a memory entry for 2 only, isAll lists all three and flags 1
// and 3 as not owned; otherwise only 2 is listed.
void PatrolMemoryController::GetComicData(bool isAll) {
    // Without a user or memory data, no comic counts as owned: the full list shows them all as not
    // owned and the owned list is empty.
    const auto* memory = LocalData::User && LocalData::User->Memory ? LocalData::User->Memory.get() : nullptr;
    for (const auto& row : comicMstList) {
        bool owned = false;
        // A comic that isn't owned keeps seen as true, so opening it sends no view request.
        bool seen = true;
        if (memory) {
            // The first entry for the comic decides.
            for (const auto& entry : memory->Comic) {
                if (!entry || entry->masterId != row.id) continue;
                owned = true;
                // A missing viewedAt and an empty one both mean not seen yet.
                seen = !entry->viewedAt.value_or(std::string()).empty();
                break;
            }
        }
        if (isAll)
            memoryComicList.push_back({row, !owned, seen});
        else if (owned)
            memoryComicList.push_back({row, false, seen});
    }
}

// Requests bundles only for listed comics with ids up to PRELOADED_COMIC_MAX; higher ids are left
// out of this download.
void PatrolMemoryController::DownLoadPageImageForPage() {
    std::vector<std::string> bundles;
    for (const auto& entry : memoryComicList)
        if (entry.comic.id <= PRELOADED_COMIC_MAX)
            bundles.push_back(PatrolComicGetPopup::COMIC_BUNDLE + std::to_string(entry.comic.id));
    // The download can outlast the page, so the callback holds a reference that it checks and not
    // a bare this.
    Engine::ObjectRef<PatrolMemoryController> self(this);
    AppliDownloadAssetManager::Instance().DownloadBundle(
        bundles,
        [self](const std::map<std::string, Zelvin::Networking::DownloadAsset::DownloadBundleInfo>&) {
            if (auto* page = self.Get()) page->setIsLoadingFinish(true);
        },
        true);
}

void PatrolMemoryController::MakeTabButton() {
    if (!tabButtonTemplate || !TabArea) return;
    struct Tab {
        const char* label;
        PageMode mode;
        // Pointer to the member that receives the new button, so one loop can fill both
        // commicButton and reportButton.
        Engine::ObjectRef<ButtonBase> PatrolMemoryController::*slot;
    };
    const Tab tabs[] = {{PHOTO_TAB, PageMode::COMIC, &PatrolMemoryController::commicButton},
                        {REPORT_TAB, PageMode::REPORT, &PatrolMemoryController::reportButton}};
    Engine::ObjectRef<PatrolMemoryController> self(this);
    for (const auto& tab : tabs) {
        auto* copy = Engine::Instantiate(tabButtonTemplate->GetGameObject(), TabArea->GetTransform());
        copy->SetActive(true);
        auto* button = copy->GetComponent<ButtonBase>();
        SetLabel(button, tab.label);
        this->*tab.slot = button;
        Engine::ObjectRef<ButtonBase> ref(button);
        const PageMode mode = tab.mode;
        button->onClick.AddListener([self, ref, mode] {
            if (auto* page = self.Get()) page->SwitchingPage(ref.Get(), mode);
        });
    }
    // The comic tab starts out selected, so a first tap on it is ignored by SwitchingPage.
    _selectedTab = commicButton;
    MarkSelected();
}

void PatrolMemoryController::MarkSelected() {
    for (auto* tab : {commicButton.Get(), reportButton.Get()})
        if (auto* image = tab ? tab->GetGameObject()->GetComponent<Engine::Image>() : nullptr)
            image->SetColor(tab == _selectedTab.Get() ? Palette::PINK : Palette::TAB_OFF);
}

// Copies the user's reports without null entries and without the one numbered FILLING_REPORT_NO.
// The list is emptied first, so it stays empty when there is no report data.
void PatrolMemoryController::PrepareReportPage() {
    reportList.clear();
    if (!LocalData::User || !LocalData::User->Treasure || !LocalData::User->Treasure->Report) return;
    for (const auto& report : *LocalData::User->Treasure->Report)
        if (report && report->reportNo != Logic::Report::FILLING_REPORT_NO) reportList.push_back(report);
}

void PatrolMemoryController::SwitchingPage(ButtonBase* tab, PageMode mode) {
    if (!tab || tab == _selectedTab.Get()) return;
    // The mode picks the button to mark; the tapped one only serves to detect a repeated tap.
    _selectedTab = mode == PageMode::COMIC ? commicButton : reportButton;
    MarkSelected();
    // Mode and row width change together and before any reload, because the cell count, row height
    // and row contents are worked out from them.
    pageMode = mode;
    if (comicScroller) comicScroller->GetGameObject()->SetActive(mode == PageMode::COMIC);
    if (reportScroller) reportScroller->GetGameObject()->SetActive(mode == PageMode::REPORT);
    if (TapComic) TapComic->GetGameObject()->SetActive(mode == PageMode::COMIC);
    if (mode == PageMode::REPORT) {
        numberOfCellsPerRow = 2;
        if (!reportScroller) return;
        // The report scroller gets its data source on the first visit to its tab, once the mode
        // already says REPORT.
        if (!reportScroller->DataSource()) {
            reportScroller->SetDataSource(this);
            reportScroller->ReloadData();
            return;
        }
        reportScroller->ReloadData();
        return;
    }
    numberOfCellsPerRow = 3;
    if (comicScroller) comicScroller->ReloadData();
}

// Despite its name, isAllComic is true while only owned comics are listed: the flag is flipped,
// then its opposite is passed as isAll. The label names the filter now in force.
void PatrolMemoryController::TapComicfilter() {
    isAllComic = !isAllComic;
    memoryComicList = {};
    SetLabel(TapComic.Get(), isAllComic ? FILTER_OWNED : FILTER_ALL);
    GetComicData(!isAllComic);
    if (comicScroller) comicScroller->ReloadData();
}

int PatrolMemoryController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    const int count =
        static_cast<int>(pageMode == PageMode::REPORT ? reportList.size() : memoryComicList.size());
    // Rounds up so that a partly filled last row still counts: 7 comics at 3 per row give (7 + 2)
    // / 3 = 3 rows, 5 reports at 2 give 3, and an empty list gives 0.
    return (count + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

float PatrolMemoryController::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return pageMode == PageMode::REPORT ? REPORT_ROW_HEIGHT : COMIC_ROW_HEIGHT;
}

Platform::Scroller::CellView* PatrolMemoryController::GetCellView(Platform::Scroller::Scroller& scroller,
                                                                  int dataIndex, int) {
    // Index of the row's first entry: row 2 at 3 per row starts at entry 6, which with 7 comics is
    // its only one.
    const int start = dataIndex * numberOfCellsPerRow;
    if (pageMode == PageMode::REPORT) {
        auto* row = dynamic_cast<MemoryReportView*>(scroller.GetCellView(reportRowTemplate.Get()));
        // The row is null when the scroller's cell is not of the expected type.
        if (!row) return nullptr;
        row->GetGameObject()->SetActive(true);
        row->Create(reportList, start);
        return row;
    }
    auto* row = dynamic_cast<MemoryComicView*>(scroller.GetCellView(comicRowTemplate.Get()));
    if (!row) return nullptr;
    row->GetGameObject()->SetActive(true);
    row->Create(memoryComicList, start, isAllComic);
    return row;
}

// Shows a copy of the comic template, grown to full size, and reports a first viewing to the
// server.
void PatrolMemoryController::PopupComic(std::shared_ptr<Engine::Sprite> sprite, const MemoryComic& entry) {
    if (!comic || !PopupFrame) return;
    auto* copy = Engine::Instantiate(comic.Get(), PopupFrame->GetTransform(), false);
    copy->SetActive(true);
    comicImage = copy;
    if (auto* image = copy->GetComponentInChildren<Engine::Image>()) image->SetSprite(std::move(sprite));
    Engine::ObjectRef<Engine::GameObject> shown(copy);
    // Copied because the tween ends later, when the entry passed in may be gone after a refilter.
    const std::string name = entry.comic.name;
    Tween::Scale(copy->GetTransform(), 1.0f, 0.3f).OnComplete([shown, name] {
        if (auto* live = shown.Get())
            if (auto* text = live->GetComponentInChildren<Engine::Text>()) text->SetText(name);
    });
    if (PopupMask) PopupMask->GetGameObject()->SetActive(true);
    if (WhiteMask) WhiteMask->SetActive(true);
    // The popup is already up, so a comic that was read, or a request that can't be created, only
    // skips the reporting.
    if (entry.isRead) return;
    auto created = AppliAPIManager::CreateRequest<API::Memory::ComicView>();
    if (!created.Ok()) return;
    created.Value()->SetData({entry.comic.id});
    Engine::ObjectRef<PatrolMemoryController> self(this);
    const int comicId = entry.comic.id;
    created.Value()->Send(
        [self, comicId](const API::Memory::VoiceResponse& response) {
            // The user data is updated and saved even if the page has closed by then; only the
            // marking below needs the page. Until an answer arrives isRead stays false, so opening
            // the comic again after a failure sends the request again.
            if (LocalData::User) LocalData::User->UpdateValue(response.User);
            (void)LocalData::Save();
            auto* page = self.Get();
            if (!page) return;
            for (auto& listed : page->memoryComicList)
                if (listed.comic.id == comicId) listed.isRead = true;
            // The slots hold copies of their entries.
            for (auto* slot : page->GetGameObject()->GetComponentsInChildren<MemoryComicFrame>(true))
                if (slot->data.comic.id == comicId) slot->data.isRead = true;
        },
        {});
}

// Takes over the frame itself, not a copy: it is moved under PopupFrame and destroyed by
// CloseReport, so the caller must not count on keeping it.
void PatrolMemoryController::PopupReport(Engine::GameObject* frame) {
    if (!frame || !PopupFrame) return;
    reportPopup = frame;
    frame->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Tween::Scale(frame->GetTransform(), 1.0f, 0.3f).SetEase(Tween::Ease::OutQuad);
    frame->GetTransform()->SetParent(PopupFrame->GetTransform(), true);
    if (PopupMask) PopupMask->GetGameObject()->SetActive(true);
    if (WhiteMask) WhiteMask->SetActive(true);
}

void PatrolMemoryController::CloseReport() {
    if (WhiteMask) WhiteMask->SetActive(false);
    if (PopupMask) PopupMask->GetGameObject()->SetActive(false);
    // The mode tells which popup is open, since comics and reports keep theirs in separate
    // references.
    auto& zoomed = pageMode == PageMode::REPORT ? reportPopup : comicImage;
    auto* shown = zoomed.Get();
    if (!shown) return;
    // The popup may be destroyed by other means during the 0.2 second shrink, so it is looked up
    // again before it is destroyed.
    Engine::ObjectRef<Engine::GameObject> ref(shown);
    Tween::Scale(shown->GetTransform(), 0.0f, 0.2f).SetEase(Tween::Ease::InOutQuad).OnComplete([ref] {
        if (auto* live = ref.Get()) Engine::Object::Destroy(live);
    });
}

}  // namespace Page::Patrol
