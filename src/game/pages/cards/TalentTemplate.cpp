/*
 * Builds in code the object trees for the talent popup, its confirmation and the raise animation.
 * Each builder attaches the page component to the object it is given, creates the child boxes,
 * labels and icons, and stores references to them in that component's fields. Parts that are shown
 * depending on state start hidden. The small helpers above the builders make the pieces they
 * share, and RegisterTalentTemplates puts the three builders under the names declared in the
 * header.
 */
#include "pages/cards/TalentTemplate.h"

#include <memory>
#include <string>

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/UITracks.h"
#include "Assets/Material.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/ParticleSystem.h"
#include "UI/ParticleSystemRenderer.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "pages/cards/CardTalentConfirmPopup.h"
#include "pages/cards/CardTalentPopup.h"
#include "pages/cards/IconFrame.h"
#include "pages/cards/TalentAnimationSample.h"
#include "pages/cards/TalentRules.h"
#include "scene/AnimationController.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/icon/Icon.h"

namespace Page::CardTop {
namespace {

using Engine::GameObject;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// A pip 22 wide on a step of 28 leaves a gap of 6, so the two values have to be changed together.
constexpr float PIP = 22.0f;
constexpr float PIP_STEP = 28.0f;
// The cells' icons come at 1.4 times; the holder brings them back to the cell's 110.
constexpr float CELL_ICON_SCALE = 100.0f / (Icon::SIZE * IconFrame::ICON_SCALE);
constexpr TextStyle INK_LEFT{Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft};
constexpr float ANIMATION_SECONDS = 2.4f;

// A hidden icon to be cloned.
::Icon* IconTemplate(GameObject& parent) {
    // The icon's own template is registered on demand, so these builders do not depend on another
    // page having done it first.
    if (!Engine::Templates::Contains(::Icon::TEMPLATE)) ::Icon::RegisterTemplate();
    auto* icon = Engine::InstantiateAs<::Icon>(::Icon::TEMPLATE, parent.GetTransform());
    // Instantiation can yield null, and that null is then passed on to the caller's field.
    if (icon) icon->GetGameObject()->SetActive(false);
    return icon;
}

// Four pips in a row from `x`, all hidden.
std::vector<Engine::ObjectRef<GameObject>> Pips(GameObject& parent, const std::string& name, float x, float y,
                                                Engine::Color colour) {
    std::vector<Engine::ObjectRef<GameObject>> pips;
    for (int i = 0; i < TALENT_PIPS; ++i) {
        // The back stays visible as the empty dot, and the coloured pip is a child stretched over
        // it. Hiding the pip therefore uncovers the dot and leaves the row's spacing alone. From x
        // = 110 the four backs stand at 110, 138, 166 and 194.
        auto* back = Box(parent, name + "Back" + std::to_string(i),
                         TopLeft({x + PIP_STEP * static_cast<float>(i), y}, {PIP, PIP}), Palette::DOT_EMPTY);
        auto* pip = Box(*back, name + std::to_string(i), Stretch(), colour);
        pip->SetActive(false);
        // Only the coloured pips are returned, in index order, so entry i matches entry i of the
        // bool arrays in TalentPreview and TalentPips.
        pips.emplace_back(pip);
    }
    return pips;
}

// Builds the cell that the popup's scroller uses as its prefab. The mask and the check mark belong
// to the cell but start hidden, and the finished cell is hidden as well because it serves as a
// pattern and not as an entry of the list.
IconFrame* BuildIconFrame(GameObject& body) {
    auto* cell = Rect(body, "IconFrame", TopLeft({55.0f, -55.0f}, {110.0f, 110.0f}));
    cell->AddComponent<Engine::Image>()->SetColor(Palette::CLEAR);
    auto* frame = cell->AddComponent<IconFrame>();
    frame->cellIdentifier = "talent";
    auto* toggle = cell->AddComponent<Engine::Toggle>();
    frame->toggle = toggle;
    cell->AddComponent<ButtonBase>();
    auto* holder = Rect(*cell, "IconHolder", Centre({0.0f, 0.0f}, {Icon::SIZE, Icon::SIZE}));
    // An icon of Icon::SIZE enlarged by ICON_SCALE comes out 100 units wide under this scale,
    // which leaves 5 units on each side of the 110 cell.
    holder->GetTransform()->SetLocalScale({CELL_ICON_SCALE, CELL_ICON_SCALE, 1.0f});
    frame->IconHolder = holder->GetTransform();
    // The icon pattern hangs under the cell itself, beside the holder, so the holder's scale does
    // not apply to it.
    frame->Icon = IconTemplate(*cell);
    auto* mask = Box(*cell, "Mask", Stretch(), Palette::DIM);
    mask->SetActive(false);
    frame->Mask = mask;
    auto* selected = Box(*cell, "SelectedImage", TopRight({-16.0f, -16.0f}, {28.0f, 28.0f}), Palette::PINK);
    Label(*selected, "Check", Stretch(), {Size::SMALL, Palette::WHITE}, "✓");
    selected->SetActive(false);
    frame->SelectedImage = selected;
    cell->SetActive(false);
    return frame;
}

// The popup has a status block with the values before and after the raise, and below it one area
// shared by the card list, the item view and the notice for an empty list.
void BuildTalentPopup(GameObject& body) {
    Root(body, {700.0f, 300.0f});
    auto* talent = body.AddComponent<CardTalentPopup>();
    auto* picture = Box(body, "CardImage", TopLeft({70.0f, -90.0f}, {120.0f, 170.0f}), Palette::WHITE);
    picture->GetComponent<Engine::Image>()->preserveAspect = true;
    talent->CardImage = picture->GetComponent<Engine::Image>();

    auto* status = Rect(body, "Status", TopLeft({420.0f, -50.0f}, {540.0f, 90.0f}));
    Label(*status, "TalentCaption", TopLeft({50.0f, -20.0f}, {100.0f, 30.0f}), {Size::CAPTION, Palette::HINT},
          "王子開花");
    // The gold row shows the present talent and the pink row further right the steps to be gained.
    // They are two separate sets of pips, as TalentPreview keeps current and next in two arrays.
    talent->TalentCurt = Pips(*status, "TalentCurt", 110.0f, -20.0f, Palette::TALENT_GOLD);
    talent->CurrentTalent = Label(*status, "CurrentTalent", TopLeft({260.0f, -20.0f}, {60.0f, 30.0f}),
                                  {Size::BODY, Palette::INK});
    Label(*status, "Arrow", TopLeft({300.0f, -20.0f}, {30.0f, 30.0f}), {Size::BODY, Palette::HINT}, "→");
    talent->TalentNext = Pips(*status, "TalentNext", 330.0f, -20.0f, Palette::PINK);
    talent->NextTalent =
        Label(*status, "NextTalent", TopLeft({490.0f, -20.0f}, {70.0f, 30.0f}), {Size::BODY, Palette::INK});
    Label(*status, "LevelCaption", TopLeft({50.0f, -60.0f}, {100.0f, 30.0f}), {Size::CAPTION, Palette::HINT},
          "最大Lv.");
    talent->CurrentMaxLevel = Label(*status, "CurrentMaxLevel", TopLeft({170.0f, -60.0f}, {80.0f, 30.0f}),
                                    {Size::BUTTON, Palette::INK});
    Label(*status, "LevelArrow", TopLeft({300.0f, -60.0f}, {30.0f, 30.0f}), {Size::BODY, Palette::HINT}, "→");
    talent->NextMaxLevel = Label(*status, "NextMaxLevel", TopLeft({390.0f, -60.0f}, {80.0f, 30.0f}),
                                 {Size::BUTTON, Palette::INK});
    talent->TitleContentText = Label(body, "TitleContentText", TopLeft({420.0f, -118.0f}, {540.0f, 34.0f}),
                                     {Size::BODY, Palette::INK});

    auto* cards = Rect(body, "CardParts", TopLeft({420.0f, -215.0f}, {540.0f, 130.0f}));
    auto* list = Box(*cards, "Scroller", Stretch(), Palette::VEIL);
    // Clips the cells to the list's rectangle; without it, cells scrolled past either end would be
    // drawn over the rest of the popup.
    list->AddComponent<Engine::RectMask2D>();
    auto* scroller = list->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
    scroller->spacing = 6.0f;
    talent->scroller = scroller;
    // The prefab cell is placed under the popup body and not inside the scroller's box, so it is
    // not mistaken for one of the list's cells.
    talent->cellViewPrefab = BuildIconFrame(body);
    talent->CardParts = cards;

    // Takes exactly the rectangle of CardParts. The two are alternatives, so the item view starts
    // hidden while the card list starts visible; with both active they would overlap.
    auto* items = Rect(body, "ItemParts", TopLeft({420.0f, -215.0f}, {540.0f, 130.0f}));
    auto* frame = Rect(*items, "ItemFrame", TopLeft({60.0f, -65.0f}, {Icon::SIZE, Icon::SIZE}));
    frame->GetTransform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    talent->ItemFrame = frame->GetTransform();
    talent->ItemName = Label(*items, "ItemName", TopLeft({300.0f, -30.0f}, {360.0f, 32.0f}), INK_LEFT);
    Label(*items, "HeldCaption", TopLeft({180.0f, -70.0f}, {120.0f, 30.0f}), {Size::CAPTION, Palette::HINT},
          "所持数");
    talent->CurrentItemCount = Label(*items, "CurrentItemCount", TopLeft({280.0f, -70.0f}, {80.0f, 30.0f}),
                                     {Size::BODY, Palette::INK});
    Label(*items, "AfterCaption", TopLeft({180.0f, -104.0f}, {120.0f, 30.0f}), {Size::CAPTION, Palette::HINT},
          "使用後");
    talent->CostItemCount =
        Label(*items, "CostItemCount", TopLeft({330.0f, -104.0f}, {180.0f, 30.0f}), INK_LEFT);
    items->SetActive(false);
    talent->ItemParts = items;

    // A notice over the list that lets taps through to the cells (a chosen cell can be released).
    auto* nothing = Rect(body, "NothingMore", TopLeft({420.0f, -215.0f}, {540.0f, 130.0f}));
    Label(*nothing, "Text", Stretch(), {Size::BUTTON, Palette::ALERT}, "選択できるカードがありません");
    // Hidden at first because it covers the same rectangle as the list, and its text would
    // otherwise stand across the cells.
    nothing->SetActive(false);
    talent->NothingMore = nothing;
    talent->Icon = IconTemplate(body);
}

// Both rows occupy the same rectangle, as in the popup, but here neither is hidden: they start
// empty, and only the item count line is switched off. The icon pattern at the end is hidden and
// belongs to the body, outside both rows, so it takes no place in either layout.
void BuildTalentConfirm(GameObject& body) {
    Root(body, {700.0f, 300.0f});
    auto* confirm = body.AddComponent<CardTalentConfirmPopup>();
    confirm->TitleText =
        Label(body, "TitleText", TopLeft({350.0f, -40.0f}, {660.0f, 60.0f}), {Size::BUTTON, Palette::INK});
    auto* cards = Rect(body, "CardParts", TopLeft({350.0f, -170.0f}, {660.0f, 130.0f}));
    Row(*cards, 8.0f);
    confirm->CardParts = cards;
    auto* items = Rect(body, "ItemParts", TopLeft({350.0f, -170.0f}, {660.0f, 130.0f}));
    Row(*items, 16.0f);
    confirm->ItemParts = items;
    auto* count =
        Label(body, "ItemCount", TopLeft({350.0f, -262.0f}, {660.0f, 34.0f}), {Size::BODY, Palette::INK});
    count->GetGameObject()->SetActive(false);
    confirm->ItemCount = count;
    confirm->IconPref = IconTemplate(body);
}

// The raise: the mask opens, the before picture gives way to the after picture, the materials
// fly in, then the result panel slides in.
void BuildTalentAnimation(GameObject& root) {
    Root(root, {1136.0f, 640.0f});
    auto* sample = root.AddComponent<TalentAnimationSample>();
    root.AddComponent<Engine::Image>()->SetColor(Palette::BACKDROP);
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "TalentAnimationSample";
    auto& layer = controller->AddLayer("Base");
    auto& state = layer.AddState("Raise", ANIMATION_SECONDS);
    // The two curves overlap on purpose. The old picture is opaque up to 0.35 and gone at 0.6,
    // while the new one starts to appear at 0.5 and is opaque from 0.8, so between 0.5 and 0.6
    // both are partly visible and the card never vanishes in between. Each track names its target,
    // so the names must stay equal to those of the boxes created below.
    state.AddTrack(Engine::UITracks::GraphicAlpha(
        "CurrentCard", Engine::AnimationCurve({{0.0f, 1.0f}, {0.35f, 1.0f}, {0.6f, 0.0f}, {1.0f, 0.0f}})));
    state.AddTrack(Engine::UITracks::GraphicAlpha(
        "AfterCard", Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}})));
    // The name comes from the constant in TalentAnimationSample, whose spelling equals that of the
    // method chageImgNum. Correcting the spelling in one place alone would separate the two.
    state.AddEvent(0.3f, TalentAnimationSample::IMAGE_EVENT);
    // Has to repeat the name given to AddState, since the default state is chosen by name.
    layer.defaultState = "Raise";
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    root.AddComponent<::AnimationController>();

    auto* before = Box(root, "CurrentCard", Centre({0.0f, 0.0f}, {360.0f, 506.0f}), Palette::WHITE);
    before->GetComponent<Engine::Image>()->preserveAspect = true;
    sample->CurrentCard = before->GetComponent<Engine::Image>();
    // Same centre and size as CurrentCard, so the cross-fade looks like one picture changing in
    // place.
    auto* after = Box(root, "AfterCard", Centre({0.0f, 0.0f}, {360.0f, 506.0f}), Palette::WHITE);
    after->GetComponent<Engine::Image>()->preserveAspect = true;
    sample->AfterCard = after->GetComponent<Engine::Image>();

    // The materials stand in a column on the right, beside the card and clear of the panel.
    auto* materials = Rect(root, "Materials", Centre({480.0f, 0.0f}, {100.0f, 500.0f}));
    // The grid places the slots, which is why they are all created at the same position. Five
    // cells of 90 with four gaps of 8 need 482 of the column's 500 units; a sixth would not fit.
    Grid(*materials, {90.0f, 90.0f}, {0.0f, 8.0f});
    for (int i = 0; i < 5; ++i) {
        auto* slot = Box(*materials, "Element" + std::to_string(i), Centre({0.0f, 0.0f}, {90.0f, 90.0f}),
                         Palette::MIST);
        Box(*slot, "back", BottomCentre({0.0f, 4.0f}, {90.0f, 8.0f}), Palette::WHITE);
        Box(*slot, "front", TopRight({-8.0f, -8.0f}, {16.0f, 16.0f}), Palette::WHITE);
        // Slots start hidden, so a raise that uses fewer than five materials need not leave empty
        // frames in the column.
        slot->SetActive(false);
        sample->_elementImg.emplace_back(slot);
    }
    auto* particles = Rect(root, "Particles", Centre({0.0f, 0.0f}, {10.0f, 10.0f}));
    particles->AddComponent<Engine::ParticleSystem>();
    sample->psr = particles->AddComponent<Engine::ParticleSystemRenderer>();
    sample->sp1 = std::make_shared<Engine::Material>("talent_particle_1");
    sample->sp2 = std::make_shared<Engine::Material>("talent_particle_2");
    sample->sp3 = std::make_shared<Engine::Material>("talent_particle_3");
    sample->tex = std::make_shared<Engine::Material>("talent_particle");
    sample->changeColor1 = Palette::GOLD;
    sample->changeColor2 = Palette::PINK;
    sample->changeColor3 = Palette::LILAC;
    sample->_color = Palette::WHITE;

    // The panel starts 350 units, the value of SLIDE, to the right of x = 200. Moved there, its
    // width of 420 covers -10 to 410, while the material column covers 430 to 530. Changing the
    // width, the start or SLIDE affects that gap of 20.
    auto* panel = Box(root, "UIPart", Centre({550.0f, 0.0f}, {420.0f, 300.0f}), Palette::PANEL);
    // The title band takes the card's attribute colour.
    auto* band = Box(*panel, "cardcolor", TopLeft({210.0f, -34.0f}, {420.0f, 68.0f}), Palette::WHITE);
    sample->cardcolor = band->GetComponent<Engine::Image>();
    Label(*band, "Title", Stretch(), {Size::LARGE, Palette::WHITE}, "王子開花！");
    Label(*panel, "TalentCaption", TopLeft({70.0f, -100.0f}, {100.0f, 30.0f}), {Size::CAPTION, Palette::HINT},
          "王子開花");
    sample->BeforeTalentImage = Pips(*panel, "BeforeTalentImage", 130.0f, -100.0f, Palette::TALENT_GOLD);
    sample->BeforeTalentText = Label(*panel, "BeforeTalentText", TopLeft({280.0f, -100.0f}, {60.0f, 30.0f}),
                                     {Size::BODY, Palette::INK});
    sample->NextTalentImage = Pips(*panel, "NextTalentImage", 130.0f, -150.0f, Palette::TALENT_GOLD);
    // The pips the raise adds light over the next row.
    std::vector<Engine::ObjectRef<GameObject>> added;
    for (std::size_t i = 0; i < sample->NextTalentImage.size(); ++i) {
        // Pips returns the coloured pips and not their backs, so the back is reached through the
        // parent. This needs NextTalentImage to be filled first. Each added pip shares its back
        // with the gold pip of the same index, so lighting one or the other tells a gained step
        // from one the card already had.
        auto* back = sample->NextTalentImage[i]->GetTransform()->Parent()->GetGameObject();
        auto* pip = Box(*back, "NextAddTalentImage" + std::to_string(i), Stretch(), Palette::PINK);
        pip->SetActive(false);
        added.emplace_back(pip);
    }
    sample->NextAddTalentImage = std::move(added);
    sample->NextTalentText = Label(*panel, "NextTalentText", TopLeft({280.0f, -150.0f}, {60.0f, 30.0f}),
                                   {Size::BODY, Palette::PINK});
    Label(*panel, "LevelCaption", TopLeft({70.0f, -210.0f}, {100.0f, 30.0f}), {Size::CAPTION, Palette::HINT},
          "最大Lv.");
    sample->BeforeLevel = Label(*panel, "BeforeLevel", TopLeft({170.0f, -210.0f}, {80.0f, 30.0f}),
                                {Size::BUTTON, Palette::INK});
    Label(*panel, "LevelArrow", TopLeft({230.0f, -210.0f}, {30.0f, 30.0f}), {Size::BODY, Palette::HINT}, "→");
    sample->NextLevel =
        Label(*panel, "NextLevel", TopLeft({300.0f, -210.0f}, {80.0f, 30.0f}), {Size::BUTTON, Palette::PINK});
    Label(*panel, "Hint", BottomCentre({0.0f, 24.0f}, {380.0f, 30.0f}), {Size::SMALL, Palette::HINT},
          "タップで閉じる");
    // The result panel stays out of sight until the raise has played.
    panel->SetActive(false);
    sample->UIPart = panel;

    // Transparent and stretched over the whole root, so the closing tap can land anywhere and not
    // just on the panel.
    auto* touch = Box(root, "TouchScreen", Stretch(), Palette::CLEAR);
    sample->TouchScreen = touch->AddComponent<ButtonBase>();
    // Left inactive as the last step, once all references are set, so the raise does not start on
    // a half-built tree.
    root.SetActive(false);
}

}  // namespace

// Has to run before one of these three names is instantiated. The names are string_view constants,
// hence the explicit conversion to std::string.
void RegisterTalentTemplates() {
    Engine::Templates::Register(std::string(TALENT_POPUP_TEMPLATE), BuildTalentPopup);
    Engine::Templates::Register(std::string(TALENT_CONFIRM_TEMPLATE), BuildTalentConfirm);
    Engine::Templates::Register(std::string(TALENT_ANIMATION_TEMPLATE), BuildTalentAnimation);
}

}  // namespace Page::CardTop
