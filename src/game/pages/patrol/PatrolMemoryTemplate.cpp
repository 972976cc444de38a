/*
 * Builds the album page's object tree in code and registers the builder under ALBUM_TEMPLATE.
 * BuildAlbum puts the controller on the root first, then stores each part in the controller's
 * fields as it is made. Rows, the tab button and the zoom are completed with their references set
 * and then switched off, so the originals stay hidden. Buttons get no listeners here; the template
 * supplies only the objects and their layout.
 */
#include "pages/patrol/PatrolMemoryTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/patrol/MemoryComicFrame.h"
#include "pages/patrol/MemoryComicView.h"
#include "pages/patrol/MemoryReportFrame.h"
#include "pages/patrol/MemoryReportView.h"
#include "pages/patrol/PatrolMemoryController.h"
#include "pages/patrol/ReportTemplate.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::Patrol {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// The visible window of either list, and the width of its rows. At 420 high it shows 2.4 photo
// rows of 175 or 1.68 report rows of 250.
constexpr Vector2 LIST{1040.0f, 420.0f};
constexpr Vector2 PHOTO{300.0f, 160.0f};
constexpr Vector2 ICON{44.0f, 44.0f};
constexpr Vector2 TAB{200.0f, 50.0f};
const Place WHOLE = Stretch({-8.0f, -4.0f});

// Builds one photo slot and wires its MemoryComicFrame. The picture and the lock frame get the
// same inset, so the lock covers the picture's area when it is switched on.
GameObject* BuildPhotoSlot(GameObject& row, const std::string& name, float x) {
    auto* slot = Box(row, name, Centre({x, 0.0f}, PHOTO), Palette::MIST);
    auto* frame = slot->AddComponent<MemoryComicFrame>();
    frame->ComicImage =
        Box(*slot, "ComicImage", Stretch({-8.0f, -8.0f}), Palette::WHITE)->GetComponent<Engine::Image>();
    auto* lock = Box(*slot, "LockFrame", Stretch({-8.0f, -8.0f}), Palette::LOCKED);
    Label(*lock, "Lock", TopLeft({142.0f, -24.0f}, {260.0f, 30.0f}), {Size::SMALL, Palette::WHITE}, "未解放");
    for (int n = 0; n < MemoryComicFrame::ICON_COUNT; ++n) {
        // Icons run left to right from -105 in steps of 42: n = 0 gives -105, n = 1 gives -63, n =
        // 5 gives 105. The step is smaller than the 44 icon width, so neighbours overlap by 2.
        const float ix = -105.0f + 42.0f * static_cast<float>(n);
        auto* icon = Box(*lock, "Icon" + std::to_string(n + 1), Centre({ix, -20.0f}, ICON), Palette::WHITE);
        frame->IconList[static_cast<std::size_t>(n)] = icon->GetComponent<Engine::Image>();
        // Each icon starts off separately from the lock frame, so switching on the frame alone
        // shows no empty icon boxes.
        icon->SetActive(false);
    }
    lock->SetActive(false);
    frame->LockFrame = lock;
    auto* read = Box(*slot, "ReadImage", TopRight({-30.0f, -16.0f}, {56.0f, 26.0f}), Palette::ALERT);
    Label(*read, "New", WHOLE, {Size::SMALL, Palette::WHITE}, "NEW");
    // The badge is left active, unlike the lock frame, so a slot shows NEW until something
    // switches it off.
    frame->ReadImage = read;
    // Bound when the copy is first filled: a listener bound here would call the template.
    slot->AddComponent<ButtonBase>();
    return slot;
}

MemoryComicView* BuildPhotoRow(GameObject& root) {
    // The offsets are half the row's width and half its height, 520 and 87.5.
    auto* row = Rect(root, "MemoryComicView", TopLeft({LIST.x / 2.0f, -87.5f}, {LIST.x, 175.0f}));
    auto* view = row->AddComponent<MemoryComicView>();
    view->cellIdentifier = "patrol_memory_comic";
    // Slots are 300 wide and 340 apart, which leaves gaps of 40; the outer edges reach 490 either
    // side of the centre, inside the row's 520.
    const float xs[MemoryComicView::SLOTS] = {-340.0f, 0.0f, 340.0f};
    for (std::size_t i = 0; i < MemoryComicView::SLOTS; ++i)
        view->ComicList[i] =
            BuildPhotoSlot(*row, "Comic" + std::to_string(i + 1), xs[i])->GetComponent<MemoryComicFrame>();
    row->SetActive(false);
    return view;
}

// Two slots of 380 at -260 and 260 cover -450 to -70 and 70 to 450. Their height of 230 in a 250
// row leaves 10 free above and below. As with photo slots, the button is added without a listener.
MemoryReportView* BuildReportRow(GameObject& root) {
    auto* row = Rect(root, "MemoryReportView", TopLeft({LIST.x / 2.0f, -125.0f}, {LIST.x, 250.0f}));
    auto* view = row->AddComponent<MemoryReportView>();
    view->cellIdentifier = "patrol_memory_report";
    const float xs[MemoryReportView::SLOTS] = {-260.0f, 260.0f};
    for (std::size_t i = 0; i < MemoryReportView::SLOTS; ++i) {
        auto* slot = Box(*row, "Report" + std::to_string(i + 1), Centre({xs[i], 0.0f}, {380.0f, 230.0f}),
                         Palette::CLEAR);
        auto* frame = slot->AddComponent<MemoryReportFrame>();
        frame->FramePosition = Rect(*slot, "FramePosition", Stretch());
        frame->ReportFrame = BuildReportFrame(*slot);
        slot->AddComponent<ButtonBase>();
        view->ReportList[i] = frame;
    }
    row->SetActive(false);
    return view;
}

// Both lists are given the same position and size, so they lie on top of each other and only one
// can usefully be shown at a time. The mask clips rows that scroll past the window's edge.
Platform::Scroller::Scroller* BuildList(GameObject& root, const char* name) {
    auto* list = Box(root, name, TopLeft({568.0f, -360.0f}, LIST), Palette::VEIL);
    list->AddComponent<Engine::RectMask2D>();
    return list->AddComponent<Platform::Scroller::Scroller>();
}

void BuildAlbum(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<PatrolMemoryController>();
    // Two tabs of 200 and the gap of 10 take 410 of the 420 width; a third would need 620.
    auto* tabs = Box(root, "TabArea", TopLeft({250.0f, -122.0f}, {420.0f, TAB.y}), Palette::CLEAR);
    Row(*tabs, 10.0f);
    page->TabArea = tabs;
    auto* tab = Button(root, "TabButton", TopLeft({0.0f, 0.0f}, TAB), Palette::TAB_OFF, "",
                       {Size::BUTTON, Palette::WHITE});
    tab->GetGameObject()->SetActive(false);
    page->tabButtonTemplate = tab;
    page->TapComic = Button(root, "TapComic", TopRight({-130.0f, -122.0f}, {220.0f, 50.0f}), Palette::LILAC,
                            PatrolMemoryController::FILTER_ALL);
    page->comicScroller = BuildList(root, "comicScroller");
    page->reportScroller = BuildList(root, "reportScroller");
    // The row templates hang from the root rather than from a scroller, which keeps them out of
    // the lists' own content.
    page->comicRowTemplate = BuildPhotoRow(root);
    page->reportRowTemplate = BuildReportRow(root);

    auto* white = Box(root, "WhiteMask", Stretch(), Palette::VEIL);
    white->SetActive(false);
    page->WhiteMask = white;
    auto* mask = Box(root, "PopupMask", Stretch(), Palette::DIM);
    page->PopupMask = mask->AddComponent<ButtonBase>();
    mask->SetActive(false);
    page->PopupFrame = Rect(root, "PopupFrame", Centre({0.0f, -20.0f}, {900.0f, 520.0f}));
    // The picture is the first image of the copy: the zoom puts the photo there.
    auto* zoom = Rect(root, "comic", Centre({0.0f, 40.0f}, {640.0f, 400.0f}));
    // Has to be added before the caption: Box gives the caption an image too, and the first one
    // found must be this.
    Box(*zoom, "Picture", Centre({0.0f, 25.0f}, {560.0f, 330.0f}), Palette::WHITE);
    auto* caption = Box(*zoom, "Caption", BottomCentre({0.0f, 8.0f}, {560.0f, 40.0f}), Palette::POPUP_FRAME);
    Label(*caption, "Title", WHOLE, {Size::LINE, Palette::INK});
    // Besides being inactive, the zoom starts flattened to nothing in x and y. Switching it on is
    // not enough to see it; the scale must also be raised.
    zoom->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    zoom->SetActive(false);
    page->comic = zoom;
}

}  // namespace

void RegisterAlbumTemplates() {
    // The explicit std::string is needed because a string_view does not convert to one implicitly.
    Engine::Templates::Register(std::string(ALBUM_TEMPLATE), BuildAlbum);
}

}  // namespace Page::Patrol
