/*
 * Builds the patrol page, the rarity banners and the two result popups in code, and registers each
 * builder under its name. BuildPatrolPage adds the controllers to the root first, because the
 * helpers that build the scene and the selection panel write the objects they make into those
 * controllers' fields. Parts that appear later are built whole and then switched off. Stage cells
 * and popup bodies are left with blank texts, which their own components fill, such as
 * PatrolStageView::Create from a stage record.
 */
#include "pages/patrol/PatrolTemplate.h"

#include <memory>
#include <string>

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/patrol/DiaCostPopup.h"
#include "pages/patrol/PatrolAnimationController.h"
#include "pages/patrol/PatrolBgController.h"
#include "pages/patrol/PatrolCharaController.h"
#include "pages/patrol/PatrolComicGetPopup.h"
#include "pages/patrol/PatrolCompletePopup.h"
#include "pages/patrol/PatrolController.h"
#include "pages/patrol/PatrolMessageController.h"
#include "pages/patrol/PatrolStageView.h"
#include "pages/patrol/PatrolStartImageController.h"
#include "pages/patrol/PatrolStartPopup.h"
#include "pages/patrol/PatrolTapAnimation.h"
#include "pages/patrol/PatrolTopController.h"
#include "pages/patrol/ReportCompletePopup.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/page/PageKit.h"

namespace Page::Patrol {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

constexpr Vector2 CELL{250.0f, 200.0f};
constexpr Vector2 SLOT{84.0f, 150.0f};
// Shared by both result popups through BuildResult, so neither is ordered above the other by this
// value.
constexpr int POPUP_ORDER = 1500;
const Place WHOLE = Stretch({-8.0f, -4.0f});

// The slot's motions: each trigger plays its clip once from any state, then the slot idles.
std::shared_ptr<Engine::AnimatorController> SlotMotions() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "PatrolChara";
    auto& layer = controller->AddLayer("Base");
    // The only looping state; the motions below are added without the loop flag and come back
    // here.
    layer.AddState("idle", 1.0f, true);
    struct Motion {
        const char* trigger;
        float length;
        // Scale at the middle key only. Each track starts and ends at 1.0, so the 0.9 of
        // TRIGGER_ON_BACK is a brief dip and is not held afterwards.
        float peak;
    };
    // A peak of 1.0, as for TRIGGER_WAIT and TRIGGER_ON_FRONT, leaves the size unchanged; those
    // motions only take up their time.
    const Motion motions[] = {{PatrolCharaController::TRIGGER_MOVE, 0.5f, 1.05f},
                              {PatrolCharaController::TRIGGER_WAIT, 0.5f, 1.0f},
                              {PatrolCharaController::TRIGGER_VIBE, 0.4f, 1.12f},
                              {PatrolCharaController::TRIGGER_ON_BACK, 0.2f, 0.9f},
                              {PatrolCharaController::TRIGGER_ON_FRONT, 0.2f, 1.0f},
                              {PatrolCharaController::TRIGGER_TALK, 0.4f, 1.05f}};
    for (const auto& motion : motions) {
        // One string serves as the parameter, the state name and the transition condition, so a
        // new motion needs just a row in the table, with a trigger name no other row uses.
        controller->AddParameter(motion.trigger, Engine::AnimatorControllerParameterType::Trigger);
        // Exit time 1.0 lets the clip run to its end before the slot returns to idle.
        layer.AddState(motion.trigger, motion.length)
            .AddTrack(Engine::AnimationTrack::Scale("", {{0.0f, {1.0f, 1.0f, 1.0f}},
                                                         {0.5f, {motion.peak, motion.peak, 1.0f}},
                                                         {1.0f, {1.0f, 1.0f, 1.0f}}}))
            .AddTransition("idle")
            .ExitTime(1.0f);
        // Starting from any state lets a new trigger cut into a motion that is still playing,
        // without waiting for idle.
        layer.AddAnyStateTransition(motion.trigger).When(Engine::AnimatorConditionMode::If, motion.trigger);
    }
    layer.defaultState = "idle";
    return controller;
}

// The countdown area's slow sway, looping.
std::shared_ptr<Engine::AnimatorController> TitleSway() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "PatrolTitle";
    auto& layer = controller->AddLayer("Base");
    // The first and last keys are both 1.0, so the loop closes without a jump; the middle key
    // swells the area by 4 percent.
    layer.AddState("loop", 1.0f, true)
        .AddTrack(Engine::AnimationTrack::Scale(
            "", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.5f, {1.04f, 1.04f, 1.0f}}, {1.0f, {1.0f, 1.0f, 1.0f}}}));
    return controller;
}

// One character slot, copied six times by the patrol.
GameObject* BuildSlot(GameObject& parent) {
    // The slot is built with its controller's references already set, and switched off last. The
    // back image and the speech balloon are off separately, so a slot that is switched on shows
    // just the character until they are enabled.
    auto* slot = Rect(parent, "_charaBase", Centre({0.0f, 0.0f}, SLOT));
    auto* chara = slot->AddComponent<PatrolCharaController>();
    auto* back = Box(*slot, "CharaBackImage", Stretch(), Palette::LILAC);
    chara->CharaBackImage = back->GetComponent<Engine::Image>();
    back->SetActive(false);
    chara->CharaImage = Box(*slot, "CharaImage", Stretch(), Palette::PINK)->GetComponent<Engine::Image>();
    auto* balloon = Box(*slot, "MsgImage", Centre({0.0f, 140.0f}, {200.0f, 80.0f}), Palette::PANEL);
    chara->MsgText = Label(*balloon, "MsgText", WHOLE, {Size::CAPTION, Palette::INK_DARK});
    balloon->SetActive(false);
    chara->MsgImage = balloon;
    chara->_animator = slot->AddComponent<Engine::Animator>();
    // SlotMotions makes a new controller on each call, so this slot shares its controller with
    // nothing else built here.
    chara->_animator->SetRuntimeAnimatorController(SlotMotions());
    slot->SetActive(false);
    return slot;
}

// Builds everything shown while a patrol plays and hands each part to the PatrolController passed
// in. That component must already be on the root.
void BuildScene(GameObject& root, PatrolController& patrol) {
    auto* scene = Rect(root, "PatrolObject", Stretch());
    patrol.PatrolObject = scene;
    auto* bg = Box(*scene, "Bg", Stretch(), Palette::MIST);
    auto* bgCtrl = bg->AddComponent<PatrolBgController>();
    bgCtrl->BgImage = bg->GetComponent<Engine::Image>();
    patrol._bgCtrl = bgCtrl;

    auto* charas = Rect(*scene, "Charas", Centre({0.0f, -60.0f}, {1136.0f, 200.0f}));
    patrol._charaTransform = charas->GetTransform();
    // The slot to copy is a sibling of Charas, not a child, so Charas starts empty and holds no
    // hidden extra.
    patrol._charaBase = BuildSlot(*scene);

    auto* narration = Rect(*scene, "Message", BottomCentre({0.0f, 60.0f}, {900.0f, 70.0f}));
    // The controller sits on the outer object and toggles only the inner box. Its own object
    // therefore stays active while the narration is hidden.
    auto* message = narration->AddComponent<PatrolMessageController>();
    auto* box = Box(*narration, "MessageBox", Stretch(), Palette::PANEL);
    message->_box = box;
    message->MessageBox = Label(*box, "Text", WHOLE, {Size::LINE, Palette::INK});
    box->SetActive(false);
    patrol._messageCtrl = message;

    auto* title = Box(*scene, "StartImage", Centre({0.0f, 60.0f}, {520.0f, 140.0f}), Palette::WHITE);
    // Here the controller sits on the very object it shows and hides, so its StartAction is called
    // while that object is still inactive.
    auto* start = title->AddComponent<PatrolStartImageController>();
    start->image = title->GetComponent<Engine::Image>();
    // The order matters: StartAction takes index 0 normally and index 1 when isComplete is set, so
    // swapping these would show the return title at departure.
    start->startImageList = {FlatSprite(Palette::ORANGE, "patrol_start"),
                             FlatSprite(Palette::GOLD, "patrol_return")};
    Label(*title, "Label", WHOLE, {Size::LARGE, Palette::WHITE}, "みまわり");
    title->SetActive(false);
    patrol._startCtrl = start;

    auto* end = Box(*scene, "EndPanel", Centre({0.0f, 0.0f}, {600.0f, 120.0f}), Palette::PANEL);
    Label(*end, "Label", WHOLE, {Size::LARGE, Palette::PINK}, "みまわり完了");
    end->SetActive(false);
    patrol._endCtrl = end;

    auto* area = Box(*scene, "titleArea", TopLeft({300.0f, -120.0f}, {480.0f, 90.0f}), Palette::PANEL);
    Label(*area, "Caption", TopLeft({240.0f, -22.0f}, {460.0f, 36.0f}), {Size::BODY, Palette::PINK},
          "みまわり中");
    patrol.ramainTime = Label(*area, "ramainTime", BottomLeft({240.0f, 28.0f}, {460.0f, 44.0f}),
                              {Size::NUMBER, Palette::INK});
    // The animator is on the area itself, so the caption and the remaining time sway together with
    // the panel.
    area->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(TitleSway());
    area->SetActive(false);
    patrol.titleArea = area;
    // Switching the scene back on brings up the background, Charas and the narration's outer
    // object. The title, the end panel and the countdown area keep their own inactive flag and
    // must be enabled one by one.
    scene->SetActive(false);
}

// The banner over the finished patrol; a tap anywhere on it starts the return scene.
GameObject* BuildBanner(GameObject& root) {
    auto* banner = Box(root, "CompletedPanel", Centre({0.0f, 20.0f}, {640.0f, 300.0f}), Palette::PANEL);
    // The button covers the whole banner and gets no listener here, unlike the album and finish
    // buttons, which BuildPatrolPage binds at once.
    banner->AddComponent<ButtonBase>();
    banner->AddComponent<PatrolCompletePopup>();
    Label(*banner, "Title", TopLeft({320.0f, -40.0f}, {600.0f, 50.0f}), {Size::LARGE, Palette::PINK},
          "みまわりから帰ってきた！");
    auto* hint = Rect(*banner, "TapHint", BottomLeft({320.0f, 40.0f}, {400.0f, 40.0f}));
    Label(*hint, "Label", Stretch(), {Size::BUTTON, Palette::INK}, "タップして結果を見る");
    // Placed on the hint rather than on the banner, so only the hint's text pulses.
    hint->AddComponent<PatrolTapAnimation>();
    banner->SetActive(false);
    return banner;
}

// Builds the four destination cells and the line of instruction. The panel is switched off at the
// end, while the instruction stays active, so the two have to be shown and hidden separately.
void BuildSelect(GameObject& root, PatrolTopController& page) {
    auto* panel = Rect(root, "SelectPanel", Centre({-130.0f, 40.0f}, {820.0f, 420.0f}));
    // Three cells of 250 with two gaps of 16 take 782 of the panel's 820 width, and two rows take
    // 416 of its 420 height. A fourth column would need 1048, so the four cells need that second
    // row.
    Grid(*panel, CELL, {16.0f, 16.0f});
    for (int i = 1; i <= 4; ++i) {
        auto* cell = Box(*panel, "Stage" + std::to_string(i), Centre({0.0f, 0.0f}, CELL), Palette::WHITE);
        // Must be on the cell itself: PatrolStageView::Create looks for the button on its own
        // object and sets no tap action if there is none.
        cell->AddComponent<ButtonBase>();
        auto* view = cell->AddComponent<PatrolStageView>();
        view->StageImage =
            Box(*cell, "StageImage", TopLeft({125.0f, -70.0f}, {230.0f, 124.0f}), Palette::LILAC)
                ->GetComponent<Engine::Image>();
        view->Title =
            Label(*cell, "Title", BottomLeft({125.0f, 50.0f}, {240.0f, 30.0f}), {Size::BODY, Palette::INK});
        view->RemainTimeText = Label(*cell, "RemainTimeText", BottomLeft({125.0f, 18.0f}, {240.0f, 28.0f}),
                                     {Size::SMALL, Palette::HINT});
    }
    panel->SetActive(false);
    page.SelectPanel = panel;
    auto* bottom = Box(root, "ButtomPanel", BottomCentre({-130.0f, 140.0f}, {700.0f, 44.0f}), Palette::PANEL);
    Label(*bottom, "Label", WHOLE, {Size::BODY, Palette::INK}, "みまわりに行く場所を選んでね");
    page.ButtomPanel = bottom;
}

GameObject* BuildStartBody(GameObject& root) {
    // Only the question is fixed text. The picture, name and duration are blank fields for
    // PatrolStartPopup::Create, which skips any reference that is not set.
    auto* body = Box(root, "PatrolStartPopup", Centre({0.0f, 0.0f}, {700.0f, 250.0f}), Palette::CLEAR);
    auto* view = body->AddComponent<PatrolStartPopup>();
    view->BgImage = Box(*body, "BgImage", TopLeft({180.0f, -110.0f}, {320.0f, 180.0f}), Palette::MIST)
                        ->GetComponent<Engine::Image>();
    view->TitleText =
        Label(*body, "TitleText", TopLeft({530.0f, -70.0f}, {320.0f, 40.0f}), {Size::LINE, Palette::INK});
    view->TimeText =
        Label(*body, "TimeText", TopLeft({530.0f, -140.0f}, {320.0f, 36.0f}), {Size::BODY, Palette::PINK});
    Label(*body, "Question", BottomCentre({0.0f, 20.0f}, {680.0f, 36.0f}), {Size::BODY, Palette::INK_SOFT},
          "みまわりに出発しますか？");
    body->SetActive(false);
    return body;
}

GameObject* BuildCostBody(GameObject& root) {
    auto* body = Box(root, "DiaCostPopup", Centre({0.0f, 0.0f}, {800.0f, 260.0f}), Palette::CLEAR);
    // Added before the labels and the terms button because it receives the text references and is
    // the target of the button's binding.
    auto* view = body->AddComponent<DiaCostPopup>();
    view->Title =
        Label(*body, "Title", TopLeft({400.0f, -40.0f}, {780.0f, 40.0f}), {Size::LINE, Palette::INK});
    Label(*body, "HeldCaption", TopLeft({230.0f, -110.0f}, {300.0f, 36.0f}), {Size::BODY, Palette::INK_SOFT},
          "所持ダイヤ");
    view->UserDiaText = Label(*body, "UserDiaText", TopLeft({530.0f, -110.0f}, {300.0f, 36.0f}),
                              {Size::NUMBER, Palette::INK});
    Label(*body, "AfterCaption", TopLeft({230.0f, -160.0f}, {300.0f, 36.0f}), {Size::BODY, Palette::INK_SOFT},
          "消費後");
    view->CostDiaText = Label(*body, "CostDiaText", TopLeft({530.0f, -160.0f}, {300.0f, 36.0f}),
                              {Size::NUMBER, Palette::PINK});
    auto* terms = Button(*body, "TermsButton", BottomCentre({0.0f, 20.0f}, {320.0f, 36.0f}), Palette::CLEAR,
                         "特定商取引法に基づく表記", {Size::SMALL, Palette::HINT});
    PageKit::Bind(terms, *view, &DiaCostPopup::OnClickTerms);
    // The body is hidden only after the binding and references are complete, so showing it needs
    // no further wiring of these parts.
    body->SetActive(false);
    return body;
}

void BuildPatrolPage(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    root.AddComponent<PatrolAnimationController>();
    // Both controllers must exist before the calls below, which take them by reference and store
    // the built objects in them.
    auto* page = root.AddComponent<PatrolTopController>();
    auto* patrol = root.AddComponent<PatrolController>();

    BuildScene(root, *patrol);
    BuildSelect(root, *page);

    auto* menu = Rect(root, "MenuPanel", BottomRight({-150.0f, 210.0f}, {260.0f, 170.0f}));
    page->MenuPanel = menu;
    // Both controllers hold the same menu object, so hiding it through one hides it for the other
    // as well.
    patrol->_menuPanel = menu;
    auto* report =
        Button(*menu, "ReportButton", TopLeft({130.0f, -50.0f}, {240.0f, 60.0f}), Palette::PINK, "残り5個");
    Label(*report->GetGameObject(), "Caption", TopLeft({120.0f, 10.0f}, {240.0f, 24.0f}),
          {Size::SMALL, Palette::INK}, "報告書");
    page->ReportButton = report;
    auto* album = Button(*menu, "AlbumButton", BottomLeft({130.0f, 35.0f}, {240.0f, 60.0f}), Palette::LILAC,
                         "アルバム");
    PageKit::Bind(album, *page, &PatrolTopController::ShowAlbum);

    auto* finish = Button(root, "PatrolendButton", BottomRight({-150.0f, 350.0f}, {240.0f, 64.0f}),
                          Palette::ORANGE, "今すぐ完了");
    PageKit::Bind(finish, *page, &PatrolTopController::CompleteRightNowPopup);
    // Bound already but hidden, so showing the button is all it takes to make it usable.
    finish->GetGameObject()->SetActive(false);
    page->PatrolendButton = finish;

    // Over the return scene: a tap anywhere plays the next row.
    auto* mask = Box(root, "_storyMask", Stretch(), Palette::CLEAR);
    // The box is coloured CLEAR and stretched over the root, so it serves to catch taps and not to
    // be seen. It starts inactive, because while active it would take taps meant for the page.
    PageKit::Bind(mask->AddComponent<ButtonBase>(), *patrol, &PatrolController::StoryNext);
    mask->SetActive(false);
    patrol->_storyMask = mask;

    patrol->_completedPanel = BuildBanner(root);
    page->PatrolStartPopup = BuildStartBody(root);
    page->DiaCostPopup = BuildCostBody(root);
}

// A rarity's banner animation: a ribbon in the rarity's colour.
void BuildRarity(GameObject& root, const char* label, Engine::Color color) {
    Root(root, {520.0f, 70.0f});
    auto* ribbon = Box(root, "Ribbon", Stretch(), color);
    // The ribbon's image is decoration: with this off it does not block taps on whatever lies
    // behind it.
    ribbon->GetComponent<Engine::Image>()->raycastTarget = false;
    Label(*ribbon, "Label", WHOLE, {Size::LARGE, Palette::WHITE}, label);
}

// A result popup over everything: a darkened screen, its frame, and OK.
template <class Popup>
Popup* BuildResult(GameObject& root, const char* title) {
    // Builds what the two result popups have in common. The Popup type must be a component with an
    // OKButton field; the pointer is returned so that the caller can set the fields particular to
    // it. The OK button gets no listener here.
    OverlayRoot(root, POPUP_ORDER);
    auto* popup = root.AddComponent<Popup>();
    Box(root, "Dim", Stretch(), Palette::DIM);
    auto* frame = Box(root, "Frame", Centre({0.0f, 0.0f}, {640.0f, 500.0f}), Palette::POPUP_FRAME);
    Label(*frame, "Title", TopLeft({320.0f, -36.0f}, {600.0f, 44.0f}), {Size::LARGE, Palette::PINK}, title);
    popup->OKButton =
        Button(*frame, "OKButton", BottomCentre({0.0f, 50.0f}, {220.0f, 60.0f}), Palette::PINK, "OK");
    return popup;
}

void BuildPhoto(GameObject& root) {
    auto* popup = BuildResult<PatrolComicGetPopup>(root, "写真を手に入れた！");
    // The name must match the one BuildResult gives its frame. The result is dereferenced at once,
    // so renaming only one of them breaks this builder, and BuildReport in the same way.
    auto* frame = root.GetTransform()->Find("Frame")->GetGameObject();
    popup->ComicImage = Box(*frame, "ComicImage", Centre({0.0f, 10.0f}, {480.0f, 320.0f}), Palette::MIST)
                            ->GetComponent<Engine::Image>();
}

void BuildReport(GameObject& root) {
    // This popup has no references to set beyond the OK button that BuildResult fills, so only the
    // frame is used further.
    auto* popup = BuildResult<ReportCompletePopup>(root, "報告書が完成しました！");
    auto* frame = root.GetTransform()->Find("Frame")->GetGameObject();
    Label(*frame, "Text", Centre({0.0f, 10.0f}, {560.0f, 200.0f}), {Size::LINE, Palette::INK},
          "5枚の写真がそろいました。\n報告書を提出しよう！");
    (void)popup;
}

// Joins the shared path prefix and a clip name from PatrolAnimationController, so the names
// registered here follow that class's constants when they change.
std::string Animation(const char* path) {
    return std::string(PatrolAnimationController::partrolPah) + path;
}

}  // namespace

// Has to run before any of these names is asked for. The rarity banners need a label and a colour
// as well, so lambdas wrap BuildRarity into the form that takes only a root; the other builders
// already have it.
void RegisterPatrolTemplates() {
    Engine::Templates::Register(std::string(PATROL_TEMPLATE), BuildPatrolPage);
    Engine::Templates::Register(Animation(PatrolAnimationController::NORMAL),
                                [](GameObject& root) { BuildRarity(root, "ノーマル", Palette::MIST); });
    Engine::Templates::Register(Animation(PatrolAnimationController::RARE),
                                [](GameObject& root) { BuildRarity(root, "レア", Palette::LILAC); });
    Engine::Templates::Register(Animation(PatrolAnimationController::SUPER_RARE),
                                [](GameObject& root) { BuildRarity(root, "スーパーレア", Palette::GOLD); });
    Engine::Templates::Register(Animation(PatrolAnimationController::PHOTO), BuildPhoto);
    Engine::Templates::Register(Animation(PatrolAnimationController::REPORT), BuildReport);
}

}  // namespace Page::Patrol
