/*
 * Builds in code the object tree of the potential board page and the bodies of three popups, and
 * registers each builder under its template name. A builder makes the objects, adds the behaviour
 * that drives them and fills that behaviour's reference fields, so a part and the field that
 * points to it have to change together. The page's builder calls those of the block and the reward
 * animation and keeps what they return. Popups are linked by template name instead of by pointer.
 * Several parts start inactive and wait to be switched on at run time.
 */
#include "pages/cards/PotentialTemplate.h"

#include <memory>
#include <string>

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/UITracks.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/CanvasGroup.h"
#include "UI/ContentSizeFitter.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/ScrollRect.h"
#include "UI/Scrollbar.h"
#include "UI/Text.h"
#include "pages/cards/CardListTransitionStopper.h"
#include "pages/cards/PotentialAttributeObj.h"
#include "pages/cards/PotentialBlockMng.h"
#include "pages/cards/PotentialController.h"
#include "pages/cards/PotentialDiaCostPopup.h"
#include "pages/cards/PotentialItemObj.h"
#include "pages/cards/PotentialOpenPopup.h"
#include "pages/cards/PotentialPopUpAnimation.h"
#include "pages/cards/RewardPlayPopup.h"
#include "scene/AnimationController.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/effects/ItemTweenMove.h"
#include "ui/icon/Icon.h"

namespace Page::CardTop {
namespace {

using Engine::GameObject;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Side of a square cell. Cells 1 and 2 have centres 70 apart in x, so 48 leaves a gap of 22
// between them; a larger cell has to be checked against CELLS.
constexpr float CELL = 48.0f;

// Replaces the alpha instead of multiplying it. The colour comes in by value, so the palette's own
// entry keeps its alpha.
Engine::Color Faded(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}
// CELLS, LINES and the start and end lines are all written in this 250 by 200 space, so a new
// block size means new positions too.
constexpr float BLOCK_WIDTH = 250.0f;
constexpr float BLOCK_HEIGHT = 200.0f;
// About 0.00615, used for both x and y of MarrowFrame so that what hangs there keeps its
// proportions.
constexpr float SD_FRAME_SCALE = 0.4f / 65.0f;
constexpr TextStyle INK_LEFT{Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft};

// The cells in position order, and the lines leading into positions 2 to 5.
const Engine::Vector2 CELLS[] = {
    {40.0f, 100.0f}, {110.0f, 150.0f}, {190.0f, 150.0f}, {110.0f, 50.0f}, {190.0f, 50.0f}};
// Each entry is the midpoint between two cells: 1 to 2 gives (75, 125), 2 to 3 gives (150, 150), 1
// to 4 gives (75, 75) and 4 to 5 gives (150, 50). Cell 1 thus forks into an upper and a lower
// branch. Moving a cell means working out its lines again.
const Engine::Vector2 LINES[] = {{75.0f, 125.0f}, {150.0f, 150.0f}, {75.0f, 75.0f}, {150.0f, 50.0f}};

// The cell's animator: "show" fades the picture in, "on" makes the openable glow pulse.
std::shared_ptr<Engine::AnimatorController> CellAnimator() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "PotentialCell";
    // The same two constants name the conditions of the transitions below, so a parameter and its
    // conditions cannot drift apart in spelling.
    controller->AddParameter({PotentialBlockMng::SHOW, Engine::AnimatorControllerParameterType::Bool});
    controller->AddParameter({PotentialBlockMng::ON, Engine::AnimatorControllerParameterType::Bool});
    auto& layer = controller->AddLayer("Base");
    auto& idle = layer.AddState("Idle", 0.2f);
    // The Glow box is built in plain SALE_YELLOW; this flat curve is what holds it at alpha 0
    // while the cell idles.
    idle.AddTrack(
        Engine::UITracks::GraphicAlpha("Glow", Engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 0.0f}})));
    auto& show = layer.AddState("Show", 0.5f);
    show.AddTrack(
        Engine::UITracks::GraphicAlpha("Icon", Engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}})));
    // The curve ends on the alpha it starts from, 0.2, so the pulse repeats without a jump.
    auto& on = layer.AddState("On", 1.0f, true);
    on.AddTrack(Engine::UITracks::GraphicAlpha(
        "Glow", Engine::AnimationCurve({{0.0f, 0.2f}, {0.5f, 0.9f}, {1.0f, 0.2f}})));
    idle.AddTransition("Show").When(Engine::AnimatorConditionMode::If, PotentialBlockMng::SHOW);
    idle.AddTransition("On").When(Engine::AnimatorConditionMode::If, PotentialBlockMng::ON);
    // The exit time lets the fade finish before the glow takes over; without it the Icon could be
    // left half transparent. Show has no way back to Idle, so clearing SHOW alone does not hide
    // the picture.
    show.AddTransition("On").When(Engine::AnimatorConditionMode::If, PotentialBlockMng::ON).ExitTime(1.0f);
    // Clearing ON leads back to Idle. If SHOW is still set, the cell goes on to Show from there
    // and the Icon fades in once more.
    on.AddTransition("Idle").When(Engine::AnimatorConditionMode::IfNot, PotentialBlockMng::ON);
    layer.defaultState = "Idle";
    return controller;
}

// Makes one block: five cells, the lines joining them and the two effect overlays. The block is
// handed back inactive, with its fields filled, and the page keeps it in PotentialBlock.
PotentialBlockMng* BuildBlock(GameObject& parent) {
    auto* root = Rect(parent, "PotentialBlock",
                      BottomLeft({BLOCK_WIDTH / 2.0f, BLOCK_HEIGHT / 2.0f}, {BLOCK_WIDTH, BLOCK_HEIGHT}));
    auto* block = root->AddComponent<PotentialBlockMng>();
    block->startLine = Box(*root, "startLine", BottomLeft({10.0f, 100.0f}, {30.0f, 6.0f}), Palette::WHITE)
                           ->GetComponent<Engine::Image>();
    // Line names start at 2 because a line is named after the cell it leads into: MassLineList[0]
    // is "Line2" and ends at "Mass2". Cell 1 is reached by startLine instead, so this list is one
    // shorter than MassList.
    for (std::size_t i = 0; i < std::size(LINES); ++i)
        block->MassLineList.emplace_back(
            Box(*root, "Line" + std::to_string(i + 2), BottomLeft(LINES[i], {44.0f, 6.0f}), Palette::WHITE)
                ->GetComponent<Engine::Image>());
    // Centred at 235 and 30 wide, it runs from 220 to 250, right up to the block's edge, so it
    // meets a block placed next to it without spacing.
    block->endLine = Box(*root, "endLine", BottomLeft({235.0f, 150.0f}, {30.0f, 6.0f}), Palette::MIST)
                         ->GetComponent<Engine::Image>();
    // One controller serves all five cells; each cell gets an Animator of its own, so the cells
    // can be in different states.
    const auto controller = CellAnimator();
    for (std::size_t i = 0; i < std::size(CELLS); ++i) {
        auto* cell = Button(*root, "Mass" + std::to_string(i + 1), BottomLeft(CELLS[i], {CELL, CELL}),
                            Palette::CLEAR, "");
        // The names "Glow" and "Icon" are what the controller's tracks look for; renaming a child
        // here cuts it off from its curve. Glow is made first so that the Icon is drawn over it.
        Box(*cell->GetGameObject(), "Glow", Stretch({10.0f, 10.0f}), Palette::SALE_YELLOW);
        Box(*cell->GetGameObject(), "Icon", Stretch({-6.0f, -6.0f}), Palette::WHITE);
        cell->GetGameObject()->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
        block->MassList.emplace_back(cell);
    }
    // Index 0 holds the "all" picture and 1 to 3 those of the attributes, so an attribute number
    // indexes the list directly. The empty list below keeps the same order, and an index has to
    // mean the same in both.
    block->attributeFullList = {
        FlatSprite(Palette::LILAC, "potential_all_full"), FlatSprite(Palette::GOLD, "potential_1_full"),
        FlatSprite(Palette::PINK, "potential_2_full"), FlatSprite(Palette::BP_BLUE, "potential_3_full")};
    block->attributeEmptyList = {FlatSprite(Palette::MIST, "potential_all_empty"),
                                 FlatSprite(Palette::TALENT_GOLD, "potential_1_empty"),
                                 FlatSprite(Palette::PALE, "potential_2_empty"),
                                 FlatSprite(Palette::TAB_OFF, "potential_3_empty")};
    block->lockImage = FlatSprite(Palette::LOCKED, "potential_lock");
    // Both two-entry lists hold the MIST picture at 0 and the GOLD one at 1.
    block->lineImageList = {FlatSprite(Palette::MIST, "potential_line_0"),
                            FlatSprite(Palette::GOLD, "potential_line_1")};
    block->startImageList = {FlatSprite(Palette::MIST, "potential_start_0"),
                             FlatSprite(Palette::GOLD, "potential_start_1")};
    // The overlays are made after the lines and cells and are therefore drawn over them; the low
    // alpha keeps the block readable underneath.
    auto* complete = Box(*root, "BLockEffect", Stretch({-8.0f, -8.0f}), Faded(Palette::GOLD, 0.15f));
    complete->SetActive(false);
    block->BLockEffect = complete;
    auto* glow = Box(*root, "LineEffect", Stretch({4.0f, 4.0f}), Faded(Palette::SALE_YELLOW, 0.5f));
    glow->SetActive(false);
    block->LineEffect = glow;
    // The field owns a string, so the string_view constant is converted. It has to be the name
    // RegisterPotentialTemplates uses for this popup.
    block->PotentialPopup = std::string(POTENTIAL_POPUP_TEMPLATE);
    root->SetActive(false);
    return block;
}

// Makes a hidden row with an attribute picture and a text. The text box follows the width: at 130
// it is centred on 87 and 80 wide, covering 47 to 127; at 420 it is centred on 232 and 370 wide,
// covering 47 to 417. Either way it begins just past the picture, which ends at 42. A width of 50
// or less would leave no room for text.
PotentialAttributeObj* BuildGainRow(GameObject& parent, const std::string& name, float width) {
    auto* row = Rect(parent, name, TopLeft({width / 2.0f, -22.0f}, {width, 44.0f}));
    auto* gain = row->AddComponent<PotentialAttributeObj>();
    gain->Attribute = Box(*row, "Attribute", BottomLeft({22.0f, 22.0f}, {40.0f, 40.0f}), Palette::WHITE)
                          ->GetComponent<Engine::Image>();
    // Unlike the block's sprite lists, this one has no "all" entry: attribute 1 is at index 0, so
    // an attribute number needs 1 taken off.
    gain->attributeList = {FlatSprite(Palette::GOLD, "potential_attribute_1"),
                           FlatSprite(Palette::PINK, "potential_attribute_2"),
                           FlatSprite(Palette::BP_BLUE, "potential_attribute_3")};
    gain->PointText = Label(*row, "PointText",
                            BottomLeft({(width + 44.0f) / 2.0f, 22.0f}, {width - 50.0f, 40.0f}), INK_LEFT);
    row->SetActive(false);
    return gain;
}

// A row under `parent` that lays its children side by side.
Engine::Transform* RowArea(GameObject& parent, const std::string& name, const Place& place, float spacing) {
    auto* area = Rect(parent, name, place);
    Row(*area, spacing);
    return area->GetTransform();
}

// Builds the body of the popup for opening a cell. The two gain rows and the charm frame are made
// once, hidden, directly under the body, while Top and Middle start as empty rows. The popup
// reaches all of them through its fields.
void BuildPotentialPopup(GameObject& body) {
    Root(body, {860.0f, 250.0f});
    auto* popup = body.AddComponent<PotentialOpenPopup>();
    popup->Top = RowArea(body, "Top", TopLeft({430.0f, -30.0f}, {820.0f, 50.0f}), 16.0f);
    popup->Middle = RowArea(body, "Middle", TopLeft({430.0f, -110.0f}, {820.0f, 90.0f}), 20.0f);
    popup->TopAttribute = BuildGainRow(body, "TopAttribute", 130.0f);
    popup->TopAttributeSingle = BuildGainRow(body, "TopAttributeSingle", 420.0f);
    auto* charm = Rect(body, "ItemFrame", TopLeft({110.0f, -40.0f}, {220.0f, 80.0f}));
    auto* item = charm->AddComponent<PotentialItemObj>();
    auto* holder = Rect(*charm, "IconFrame", BottomLeft({40.0f, 40.0f}, {10.0f, 10.0f}));
    // Whatever is put under this holder is drawn at 36% of its size; z stays at 1.
    holder->GetTransform()->SetLocalScale({0.36f, 0.36f, 1.0f});
    item->IconFrame = holder->GetTransform();
    // The icon's template may already be registered from elsewhere, so it is added just when
    // absent. This has to happen before the instantiation below, which looks it up by name.
    if (!Engine::Templates::Contains(::Icon::TEMPLATE)) ::Icon::RegisterTemplate();
    // The icon hangs under the charm frame and not under the scaled holder, so the 0.36 does not
    // apply to it here. If no icon comes back, the field is left alone and the rest of the frame
    // is still built.
    if (auto* icon = Engine::InstantiateAs<::Icon>(::Icon::TEMPLATE, charm->GetTransform())) {
        icon->GetGameObject()->SetActive(false);
        item->Icon = icon;
    }
    item->NeedCount = Label(*charm, "NeedCount", BottomLeft({150.0f, 40.0f}, {130.0f, 40.0f}), INK_LEFT);
    charm->SetActive(false);
    popup->ItemFrame = item;
    // Shares its place with WarningText below, so the two would overlap if both were shown; both
    // start hidden. This one has fixed wording and is kept as a GameObject to switch on and off,
    // while the other is kept as a Text because its wording is set later.
    auto* jewel = Label(body, "JewelWarningText", TopLeft({430.0f, -176.0f}, {820.0f, 30.0f}),
                        {Size::BODY, Palette::ALERT}, "チャームが足りません");
    jewel->GetGameObject()->SetActive(false);
    popup->JewelWarningText = jewel->GetGameObject();
    auto* warning = Label(body, "WarningText", TopLeft({430.0f, -176.0f}, {820.0f, 30.0f}),
                          {Size::BUTTON, Palette::ALERT});
    warning->GetGameObject()->SetActive(false);
    popup->WarningText = warning;
    popup->diaButton = Button(body, "diaButton", BottomRight({-130.0f, 26.0f}, {240.0f, 44.0f}),
                              Palette::DIAMOND_BLUE, "ダイヤで解放", {Size::BODY, Palette::WHITE});
    Button(body, "Terms", BottomLeft({130.0f, 26.0f}, {240.0f, 36.0f}), Palette::CLEAR,
           "資金決済法に基づく表示", {Size::SMALL, Palette::HINT});
    popup->DiaPopup = std::string(POTENTIAL_DIA_TEMPLATE);
}

// Builds the body that sets the diamond cost beside the user's diamonds before and after paying.
// The labels for the numbers start empty; just the caption and the arrow have fixed text.
void BuildDiaPopup(GameObject& body) {
    Root(body, {700.0f, 250.0f});
    auto* dia = body.AddComponent<PotentialDiaCostPopup>();
    dia->Top = RowArea(body, "Top", TopLeft({350.0f, -30.0f}, {660.0f, 50.0f}), 16.0f);
    dia->TopAttribute = BuildGainRow(body, "TopAttribute", 130.0f);
    dia->TopAttributeSingle = BuildGainRow(body, "TopAttributeSingle", 420.0f);
    const TextStyle number{Size::LARGE, Palette::INK};
    Label(body, "CostCaption", TopLeft({150.0f, -90.0f}, {200.0f, 34.0f}), {Size::CAPTION, Palette::HINT},
          "必要ダイヤ");
    dia->CostDiaNum = Label(body, "CostDiaNum", TopLeft({150.0f, -126.0f}, {200.0f, 40.0f}), number);
    dia->UserDiaNum = Label(body, "UserDiaNum", TopLeft({380.0f, -126.0f}, {160.0f, 40.0f}), number);
    dia->ArrowImg =
        Label(body, "ArrowImg", TopLeft({480.0f, -126.0f}, {40.0f, 40.0f}), {Size::LARGE, Palette::HINT}, "→")
            ->GetGameObject();
    dia->AfterDiaNum =
        Label(body, "AfterDiaNum", TopLeft({580.0f, -126.0f}, {160.0f, 40.0f}), {Size::LARGE, Palette::PINK});
    // An alternative to the before and after display, hence hidden at first: centred on 480 and
    // 300 wide, it covers 330 to 630, across UserDiaNum (300 to 460), the arrow (460 to 500) and
    // most of AfterDiaNum (500 to 660). The underscore is there because "short" is a keyword.
    auto* short_ = Label(body, "NotEnuffDiaNum", TopLeft({480.0f, -126.0f}, {300.0f, 40.0f}),
                         {Size::LARGE, Palette::ALERT});
    short_->GetGameObject()->SetActive(false);
    dia->NotEnuffDiaNum = short_;
    dia->WarningText =
        Label(body, "WarningText", TopLeft({350.0f, -200.0f}, {660.0f, 60.0f}), {Size::BODY, Palette::INK});
}

// The picture and both labels are left blank here; RewardPlayPopup::Create fills them from a
// reward id. The picture ends at x 220 and the labels begin at 250.
void BuildRewardPlay(GameObject& body) {
    Root(body, {860.0f, 250.0f});
    auto* play = body.AddComponent<RewardPlayPopup>();
    play->RewardImage =
        Box(body, "RewardImage", BottomLeft({130.0f, 125.0f}, {180.0f, 180.0f}), Palette::WHITE)
            ->GetComponent<Engine::Image>();
    play->TitleText =
        Label(body, "TitleText", BottomLeft({540.0f, 160.0f}, {580.0f, 40.0f}), {Size::BUTTON, Palette::INK});
    play->MemoryText =
        Label(body, "MemoryText", BottomLeft({540.0f, 100.0f}, {580.0f, 40.0f}), {Size::BODY, Palette::HINT});
}

// The reward animation: the charms fly in, the big reward picture and its name.
PotentialPopUpAnimation* BuildRewardAnimation(GameObject& canvas) {
    // Built inactive, with the Animator and the project's own ::AnimationController on the same
    // object. The latter is a different type from Engine::AnimatorController, which holds the
    // states.
    auto* root = Rect(canvas, "RewardPopupAnimation", Stretch());
    auto* animation = root->AddComponent<PotentialPopUpAnimation>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "PotentialPopUpAnimation";
    auto& layer = controller->AddLayer("Base");
    auto& state = layer.AddState("Reward", 2.0f);
    // The picture stays invisible for the first half, fades in up to 0.75 and then holds, which
    // leaves the start to the charms. The track finds its target by the name "RewardImage", given
    // to the box below.
    state.AddTrack(Engine::UITracks::GraphicAlpha(
        "RewardImage", Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.75f, 1.0f}, {1.0f, 1.0f}})));
    // Comes early, well before the picture starts to fade in.
    state.AddEvent(0.1f, PotentialPopUpAnimation::ANIM_EVENT);
    layer.defaultState = "Reward";
    root->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    root->AddComponent<::AnimationController>();
    // Has to exist before the loop below, which takes its object as the goal of each charm.
    animation->RewardImage =
        Box(*root, "RewardImage", Centre({0.0f, 60.0f}, {300.0f, 300.0f}), Palette::WHITE)
            ->GetComponent<Engine::Image>();
    animation->RewardComment = Label(*root, "RewardComment", Centre({0.0f, -170.0f}, {800.0f, 80.0f}),
                                     {Size::LARGE, Palette::WHITE});
    // The charms stand at x -200, 0 and 200, in a row above the picture's centre. Their order in
    // _potentialItem is the order from left to right.
    for (int i = 0; i < 3; ++i) {
        auto* item =
            Box(*root, "Item" + std::to_string(i),
                Centre({-200.0f + 200.0f * static_cast<float>(i), 220.0f}, {70.0f, 70.0f}), Palette::WHITE);
        // The charms fly to the reward picture.
        item->AddComponent<ItemTweenMove>()->_goal = animation->RewardImage->GetGameObject();
        animation->_potentialItem.emplace_back(item->GetComponent<Engine::Image>());
    }
    root->SetActive(false);
    return animation;
}

// Builds the whole page under the given root: the character picture, stats, rewards, avatar, the
// scrolling strip of blocks and the reward animation layer. PotentialController is added first,
// since each section stores its parts in that component's fields as it goes.
void BuildPotential(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<PotentialController>();
    root.AddComponent<CardListTransitionStopper>();
    auto* mask = Box(root, "SceneMask", Stretch(), Palette::TITLE_BACK);
    // The group's alpha fades the mask and anything under it together. At 0 the mask is invisible
    // although its object stays active.
    auto* group = mask->AddComponent<Engine::CanvasGroup>();
    group->alpha = 0.0f;
    page->SceneMask = group;

    auto* frame = Rect(root, "CharaFrame", BottomLeft({170.0f, 330.0f}, {230.0f, 324.0f}));
    page->CharaFrame = frame->GetTransform();
    auto* picture = Box(*frame, "CharaIamge", Stretch(), Palette::WHITE);
    // Fits the picture inside the 230 by 324 frame without stretching it.
    picture->GetComponent<Engine::Image>()->preserveAspect = true;
    page->CharaIamge = picture->GetComponent<Engine::Image>();

    auto* status = Box(root, "StatusParts", BottomLeft({480.0f, 455.0f}, {380.0f, 150.0f}), Palette::PANEL);
    page->StatusParts = status;
    struct Stat {
        const char* name;
        // Pointers to members let one loop fill three pairs of fields: each entry names the
        // label's object and says which text and which "UP" mark of the controller it belongs to.
        Engine::ObjectRef<Engine::Text> PotentialController::*text;
        Engine::ObjectRef<GameObject> PotentialController::*up;
    };
    const Stat stats[] = {{"MentalText", &PotentialController::MentalText, &PotentialController::MentalUp},
                          {"BeautyText", &PotentialController::BeautyText, &PotentialController::BeautyUp},
                          {"VitalText", &PotentialController::VitalText, &PotentialController::VitalUp}};
    float y = -22.0f;
    for (const auto& stat : stats) {
        page->*stat.text = Label(*status, stat.name, TopLeft({150.0f, y}, {260.0f, 34.0f}),
                                 {Size::BUTTON, Palette::INK, Engine::TextAnchor::MiddleLeft});
        auto* up =
            Box(*status, std::string(stat.name) + "Up", TopLeft({320.0f, y}, {50.0f, 26.0f}), Palette::ALERT);
        Label(*up, "Label", Stretch(), {Size::TINY, Palette::WHITE}, "UP");
        up->SetActive(false);
        page->*stat.up = up;
        // The rows land at -22, -58 and -94, and y ends at -130, exactly where
        // PotentialOpenRateText is placed by hand below. A fourth stat would cover that label
        // unless it is moved down.
        y -= 36.0f;
    }
    page->PotentialOpenRateText =
        Label(*status, "PotentialOpenRateText", TopLeft({190.0f, -130.0f}, {340.0f, 30.0f}),
              {Size::BODY, Palette::PINK, Engine::TextAnchor::MiddleLeft});

    auto* rewards =
        Box(root, "RewardButtonParts", BottomLeft({870.0f, 510.0f}, {380.0f, 56.0f}), Palette::PANEL);
    Label(*rewards, "Caption", BottomLeft({50.0f, 28.0f}, {90.0f, 40.0f}), {Size::CAPTION, Palette::HINT},
          "報酬");
    page->RewardInfoPosition =
        RowArea(*rewards, "RewardInfoPosition", BottomLeft({220.0f, 28.0f}, {260.0f, 50.0f}), 8.0f);
    // Kept beside the RewardInfoPosition row and not inside it, so this hidden picture takes up no
    // space in the row's layout.
    auto* info = Box(*rewards, "RewardInfo", BottomLeft({0.0f, 0.0f}, {44.0f, 44.0f}), Palette::WHITE);
    info->SetActive(false);
    page->RewardInfo = info->GetComponent<Engine::Image>();
    page->RewardButtonParts = rewards;

    auto* avatar = Rect(root, "AvaterParts", BottomLeft({1010.0f, 410.0f}, {200.0f, 120.0f}));
    page->AvaterParts = avatar;
    auto* marrow = Rect(*avatar, "MarrowFrame", BottomLeft({100.0f, 0.0f}, {10.0f, 10.0f}));
    marrow->GetTransform()->SetLocalScale({SD_FRAME_SCALE, SD_FRAME_SCALE, 1.0f});
    page->MarrowFrame = marrow->GetTransform();
    auto* effects = Rect(*avatar, "EffectFrame", Stretch());
    page->EffectFrame = effects;
    // One tint for each pass of the loop: "MarrowEffect1" at index 0 is GOLD, then PINK, then
    // BP_BLUE. The bound of 3 has to match this array.
    const Engine::Color tints[] = {Palette::GOLD, Palette::PINK, Palette::BP_BLUE};
    for (int i = 0; i < 3; ++i) {
        auto* effect =
            Box(*avatar, "MarrowEffect" + std::to_string(i + 1), Stretch(), Faded(tints[i], 0.35f));
        effect->SetActive(false);
        page->MarrowEffectList.emplace_back(effect);
    }
    auto* textEffect = Label(*avatar, "MarrowTextEffect", TopLeft({100.0f, -10.0f}, {200.0f, 30.0f}),
                             {Size::BUTTON, Palette::PINK}, "ポテンシャルUP！");
    textEffect->GetGameObject()->SetActive(false);
    page->MarrowTextEffect = textEffect->GetGameObject();

    // The strip of blocks.
    auto* strip = Box(root, "ScrollParts", BottomLeft({720.0f, 220.0f}, {820.0f, 230.0f}), Palette::VEIL);
    // Clips blocks that reach past the strip: 820 wide, it shows three blocks of 250 and part of a
    // fourth.
    strip->AddComponent<Engine::RectMask2D>();
    auto* content = Rect(*strip, "PotentialBlockPosition", Stretch());
    auto* rect = content->GetTransform()->AsRect();
    // The content is pinned to the strip's left edge and takes its full height. With the pivot at
    // x 0 it grows to the right as blocks are added; a centred pivot would push its start out of
    // view on the left.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // No spacing, so that the end line of one block touches the next block.
    Row(*content, 0.0f)->childAlignment = Engine::TextAnchor::MiddleLeft;
    // Takes the width from the row's preferred size, which is what gives the strip something to
    // scroll: four blocks make 1000, or 180 more than the strip shows.
    content->AddComponent<Engine::ContentSizeFitter>()->horizontalFit =
        Engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = strip->AddComponent<Engine::ScrollRect>();
    scroll->content = rect;
    scroll->viewport = strip->GetTransform()->AsRect();
    scroll->vertical = false;
    // A thin bar under the strip shows how far along the board the view is.
    auto* track = Box(*strip, "HorizontalBar", BottomLeft({410.0f, 4.0f}, {800.0f, 6.0f}), Palette::MIST);
    auto* handle = Box(*track, "Handle", Stretch(), Palette::PINK);
    auto* bar = track->AddComponent<Engine::Scrollbar>();
    bar->handleRect = handle->GetTransform()->AsRect();
    bar->SetDirection(Engine::Scrollbar::Direction::LeftToRight);
    scroll->SetHorizontalScrollbar(bar);
    // The strip does not scroll vertically: its bar stays hidden.
    auto* column = Box(*strip, "VerticalBar", TopRight({-4.0f, -115.0f}, {6.0f, 220.0f}), Palette::MIST);
    auto* vertical = column->AddComponent<Engine::Scrollbar>();
    vertical->handleRect = Box(*column, "Handle", Stretch(), Palette::PINK)->GetTransform()->AsRect();
    vertical->SetDirection(Engine::Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(vertical);
    column->SetActive(false);
    page->ScrollParts = strip;
    page->PotentialBlockPosition = content->GetTransform();
    // Made under the page root, outside the scrolling content, so the block kept here is not laid
    // out as part of the board. The same goes for EndBlock.
    page->PotentialBlock = BuildBlock(root);
    auto* end = Box(root, "EndBlock", BottomLeft({60.0f, 100.0f}, {120.0f, 200.0f}), Palette::CLEAR);
    Label(*end, "Label", Stretch(), {Size::BODY, Palette::HINT}, "COMPLETE");
    end->SetActive(false);
    page->EndBlock = end;

    // The reward animation's layer takes the taps on the animation it holds; a backdrop comes
    // first and the animation is made as the second child.
    auto* layer = Box(root, "RewardAnimationCanvas", Stretch(), Palette::CLEAR);
    layer->AddComponent<ButtonBase>();
    Box(*layer, "Backdrop", Stretch(), Palette::BACKDROP);
    // Built under the page root beside the layer, and inactive in its own right, so switching the
    // layer on does not show it.
    page->RewardPopupAnimation = BuildRewardAnimation(root);
    layer->SetActive(false);
    page->RewardAnimationCanvas = layer;
    page->RewardPlayPopup = std::string(REWARD_PLAY_TEMPLATE);
}

}  // namespace

// Has to run before any of these templates is instantiated by name. The last three names are also
// the ones the builders above write into the popup fields.
void RegisterPotentialTemplates() {
    Engine::Templates::Register(std::string(POTENTIAL_TEMPLATE), BuildPotential);
    Engine::Templates::Register(std::string(POTENTIAL_POPUP_TEMPLATE), BuildPotentialPopup);
    Engine::Templates::Register(std::string(POTENTIAL_DIA_TEMPLATE), BuildDiaPopup);
    Engine::Templates::Register(std::string(REWARD_PLAY_TEMPLATE), BuildRewardPlay);
}

}  // namespace Page::CardTop
