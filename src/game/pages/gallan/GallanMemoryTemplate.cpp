/*
 * Builds the object tree of the page and hands each part that the controller needs to its matching
 * ref. BuildGallanMemory adds the controller first, because the helpers for the carousel and the
 * stories write straight into its fields. Things that are copied later or shown only on some
 * condition (the member cell, the love gauge, the release message, the badges) are created
 * inactive. No click handler or data source is attached here; the tree holds only layout, fixed
 * labels and refs.
 */
#include "pages/gallan/GallanMemoryTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/gallan/GallanLoveStoryScrollController.h"
#include "pages/gallan/GallanMemberCell.h"
#include "pages/gallan/GallanMemoryController.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/GallanLoveGauge.h"
#include "ui/story/StoryListItem.h"
#include "ui/story/StoryListTemplates.h"

namespace Page::Gallan {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;
using Page = GallanMemoryController;

// Takes its width from the controller's CELL_SIZE, so the viewport and the cell size reported to
// the scroller come from the same number.
constexpr Vector2 CAROUSEL{GallanMemoryController::CELL_SIZE, 400.0f};
// Used for the list view, for the message that replaces it and, by its width, for the story rows,
// which keeps the three aligned.
constexpr Vector2 STORY_LIST{566.0f, 190.0f};
constexpr Vector2 LIST_BUTTON{136.0f, 52.0f};

// One row of the button table. The two pointers to members tell the loop in BuildGallanMemory
// which refs of the controller receive the button and its badge.
struct ListButton {
    const char* name;
    const char* label;
    float x;
    // Page is the alias for GallanMemoryController declared above; inside this unnamed namespace
    // it hides the enclosing namespace of the same name.
    Engine::ObjectRef<ButtonBase> Page::*button;
    Engine::ObjectRef<GameObject> Page::*badge;
};

// The x values step by 144 and a button is 136 wide, which leaves a gap of 8; a fifth entry would
// follow at 1194. Each button must be paired with its own badge, since nothing else checks the
// match.
const ListButton LIST_BUTTONS[] = {
    {"StoryListButton", "カードストーリー", 618.0f, &Page::_storyListButton, &Page::_storyBadge},
    {"VoiceListButton", "ボイス", 762.0f, &Page::_voiceListButton, &Page::_voiceBadge},
    {"CardListButton", "カード", 906.0f, &Page::_cardListButton, &Page::_cardBadge},
    {"MovieListButton", "ムービー", 1050.0f, &Page::_movieListButton, &Page::_movieBadge},
};

// Builds the pattern for a carousel cell. The picture is 266 wide inside a cell of 490, so the
// neighbours stay apart while they slide past.
GallanMemberCell* BuildMemberCell(GameObject& parent) {
    auto* cell = Rect(parent, "GallanMemberCell", TopLeft({CAROUSEL.x / 2.0f, -CAROUSEL.y / 2.0f}, CAROUSEL));
    auto* view = cell->AddComponent<GallanMemberCell>();
    // Identifies the kind of cell to the scroller, so another kind of cell needs a different
    // string.
    view->cellIdentifier = "gallan_member";
    view->_memberImage = Box(*cell, "MemberImage", Centre({0.0f, 0.0f}, {266.0f, 400.0f}), Palette::MIST)
                             ->GetComponent<Engine::Image>();
    // The pattern itself must not show on the page; only copies made from it do.
    cell->SetActive(false);
    return view;
}

void BuildCarousel(GameObject& root, Page& page) {
    auto* strip = Box(root, "Carousel", TopLeft({275.0f, -295.0f}, CAROUSEL), Palette::CLEAR);
    // Clips the neighbouring cells, which would otherwise be drawn beyond the strip while it
    // moves.
    strip->AddComponent<Engine::RectMask2D>();
    auto* scroller = strip->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
    // Looping joins the last character to the first, and snapping makes the strip come to rest on
    // one cell instead of between two.
    scroller->loop = true;
    scroller->snapping = true;
    page.scroller = scroller;
    // Parented to the root and not to the strip, so the pattern is not among the scroller's own
    // children.
    page.cellViewPrefab = BuildMemberCell(root);
    page._prevButton =
        Button(root, "PrevButton", TopLeft({50.0f, -295.0f}, {56.0f, 120.0f}), Palette::PINK, "＜");
    page._nextButton =
        Button(root, "NextButton", TopLeft({500.0f, -295.0f}, {56.0f, 120.0f}), Palette::PINK, "＞");
    page._nominateButton = Button(root, "NominateButton", TopLeft({150.0f, -522.0f}, {220.0f, 44.0f}),
                                  Palette::ORANGE, "推し王子に設定");
    page._profileButton = Button(root, "ProfileButton", TopLeft({400.0f, -522.0f}, {220.0f, 44.0f}),
                                 Palette::LILAC, "プロフィール");
}

// Puts the scroller and the story controller on the same object, so switching _storyListView off
// hides both with their rows.
void BuildStories(GameObject& root, Page& page) {
    auto* view = Box(root, "StoryListView", TopLeft({833.0f, -365.0f}, STORY_LIST), Palette::CLEAR);
    view->AddComponent<Engine::RectMask2D>();
    auto* scroller = view->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Vertical;
    auto* list = view->AddComponent<GallanLoveStoryScrollController>();
    list->scroller = scroller;
    // The row height comes from ROW_SIZE of the story controller, so the built row follows that
    // constant.
    list->cellViewPrefab = Components::StoryListItem::BuildStoryListItem(
        root, {STORY_LIST.x, GallanLoveStoryScrollController::ROW_SIZE});
    page._storyScrollCtrl = list;
    page._storyListView = view;
    // Placed over the list with the same position and size. It has no text yet and stays hidden
    // until the controller needs it.
    auto* message =
        Label(root, "NotReleaseMessage", TopLeft({833.0f, -365.0f}, STORY_LIST), {Size::BODY, Palette::INK});
    message->GetGameObject()->SetActive(false);
    page._notReleaseMessage = message;
}

// Makes the "!" marker in the top right corner of a button. As a child of the button, it moves and
// hides together with it.
GameObject* Mark(GameObject& owner) {
    auto* mark = Box(owner, "Badge", TopRight({-2.0f, -2.0f}, {28.0f, 28.0f}), Palette::ALERT);
    Label(*mark, "Text", Stretch(), {Size::BODY, Palette::WHITE}, "!");
    mark->SetActive(false);
    return mark;
}

}  // namespace

void BuildGallanMemory(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<GallanMemoryController>();
    BuildCarousel(root, *page);

    page->_name = Label(root, "Name", TopLeft({700.0f, -115.0f}, {300.0f, 40.0f}),
                        {Size::LARGE, Palette::INK, Engine::TextAnchor::MiddleLeft});
    page->_nickName = Label(root, "NickName", TopLeft({980.0f, -115.0f}, {240.0f, 40.0f}),
                            {Size::BODY, Palette::PINK, Engine::TextAnchor::MiddleRight});
    page->_expArea = Rect(root, "ExpArea", TopLeft({730.0f, -168.0f}, {360.0f, 64.0f}));
    // The gauge comes from its own template and can be missing; the page is then still built, with
    // _expPrefab left unset. _expArea is the empty frame reserved for it.
    auto* gauge = Engine::Instantiate(Components::GallanLoveGauge::TEMPLATE, root.GetTransform());
    if (gauge) {
        gauge->SetActive(false);
        page->_expPrefab = gauge->GetComponent<Components::GallanLoveGauge>();
    }
    auto* balloon = Box(root, "Balloon", TopLeft({833.0f, -235.0f}, {566.0f, 60.0f}), Palette::WHITE);
    page->_serifName = Label(*balloon, "SerifName", TopLeft({70.0f, -30.0f}, {120.0f, 56.0f}),
                             {Size::CAPTION, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    page->_serif = Label(*balloon, "Serif", TopLeft({350.0f, -30.0f}, {420.0f, 56.0f}),
                         {Size::SMALL, Palette::INK, Engine::TextAnchor::MiddleLeft});
    BuildStories(root, *page);

    for (const auto& entry : LIST_BUTTONS) {
        auto* button = Button(root, entry.name, TopLeft({entry.x, -500.0f}, LIST_BUTTON), Palette::PINK,
                              entry.label, {Size::SMALL, Palette::WHITE});
        // The dot binds tighter than ->*, so this reads entry.button first and then assigns to
        // that member of page.
        page->*entry.button = button;
        page->*entry.badge = Mark(*button->GetGameObject());
    }
}

}  // namespace Page::Gallan
