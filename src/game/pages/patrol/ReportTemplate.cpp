/*
 * Builds the object trees of the report page, its sharing overlay and the submitted popup, and
 * registers the page and the popup as named templates. Each builder makes the child objects, adds
 * the component that drives them and gives it references to the parts it needs. BuildReportFrame
 * serves all three trees and yields an inactive widget to be cloned. BuildReportPage calls
 * BuildOverlay, which in turn calls BuildPinBody, so the overlay and its PIN form come with every
 * page.
 */
#include "pages/patrol/ReportTemplate.h"

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "Core/LayerMask.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "Core/Templates.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/Image.h"
#include "UI/RenderTexture.h"
#include "UI/Text.h"
#include "pages/patrol/ComicFrame.h"
#include "pages/patrol/CompleteReportSubmitPopup.h"
#include "pages/patrol/PatrolAnimationController.h"
#include "pages/patrol/ReportController.h"
#include "pages/patrol/ReportFrame.h"
#include "pages/patrol/ReportTwitter.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::Patrol {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Shared by the widget and by the panels on the page, in the popup and on the capture canvas; a
// change here resizes them all, but not the overlay's own panel.
constexpr Vector2 FRAME_SIZE{800.0f, 470.0f};
constexpr Vector2 COMIC_SIZE{230.0f, 180.0f};
// Over the header and footer, under the popups it opens.
constexpr int OVERLAY_ORDER = 900;
// Higher than OVERLAY_ORDER, so the popup is in front should both be on the screen.
constexpr int SUBMITTED_ORDER = 1500;
const Place WHOLE = Stretch({-8.0f, -4.0f});

}  // namespace

// The report widget: its frame picture, five photo frames (three above, two below) and the name.
GameObject* BuildReportFrame(GameObject& parent) {
    auto* root = Box(parent, "ReportFrame", Centre({0.0f, 0.0f}, FRAME_SIZE), Palette::GOLD);
    auto* frame = root->AddComponent<ReportFrame>();
    // This is the picture of the gold root, not that of the paper laid over it.
    frame->FrameImage = root->GetComponent<Engine::Image>();
    auto* paper = Box(*root, "Paper", Stretch({-24.0f, -24.0f}), Palette::POPUP_FRAME);
    // The paper takes no touches itself; they go on to what lies behind it.
    paper->GetComponent<Engine::Image>()->raycastTarget = false;
    Label(*paper, "Heading", TopLeft({180.0f, -26.0f}, {320.0f, 36.0f}), {Size::LINE, Palette::PINK},
          "みまわりレポート");
    // Offsets of the slot centres. With slots 230 wide and 250 apart, 20 is left between
    // neighbours, and the outer edges at 250 + 115 = 365 stay inside the frame's half width of
    // 400. The upper row ends at 75 - 90 = -15 and the lower one starts at -130 + 90 = -40, a gap
    // of 25. A change to COMIC_SIZE needs these sums done again.
    const Vector2 positions[ReportFrame::FRAME_COUNT] = {
        {-250.0f, 75.0f}, {0.0f, 75.0f}, {250.0f, 75.0f}, {-125.0f, -130.0f}, {125.0f, -130.0f}};
    // Object names and printed numbers count from 1, ComicList from 0. The array order matters:
    // ReportFrame::Create puts comicId1 in entry 0 and comicId5 in entry 4.
    for (std::size_t i = 0; i < ReportFrame::FRAME_COUNT; ++i) {
        auto* slot = Box(*paper, "ComicFrame" + std::to_string(i + 1), Centre(positions[i], COMIC_SIZE),
                         Palette::MIST);
        auto* comic = slot->AddComponent<ComicFrame>();
        comic->ComicImage = Box(*slot, "ComicImage", Stretch({-10.0f, -40.0f}), Palette::WHITE)
                                ->GetComponent<Engine::Image>();
        Label(*slot, "Number", TopLeft({20.0f, -14.0f}, {40.0f, 24.0f}), {Size::SMALL, Palette::HINT},
              std::to_string(i + 1));
        comic->Title =
            Label(*slot, "Title", BottomCentre({0.0f, 12.0f}, {220.0f, 24.0f}), {Size::SMALL, Palette::INK});
        frame->ComicList[i] = comic;
    }
    frame->nickName = Label(*paper, "nickName", TopRight({-130.0f, -30.0f}, {240.0f, 50.0f}),
                            {Size::SMALL, Palette::INK, Engine::TextAnchor::MiddleLeft});
    // Stays inactive as a template; ReportFrame::ShowCopy switches on the copies only.
    root->SetActive(false);
    return root;
}

namespace {

// The PIN body: the login button first (the popup binds the body's first button), then the field.
GameObject* BuildPinBody(GameObject& parent) {
    auto* body = Box(parent, "TwitterPinRegistPopup", Centre({0.0f, 0.0f}, {700.0f, 220.0f}), Palette::CLEAR);
    Button(*body, "LoginButton", TopLeft({350.0f, -40.0f}, {420.0f, 56.0f}), Palette::LILAC,
           "ログインしてPINコードを表示");
    Label(*body, "Hint", TopLeft({350.0f, -100.0f}, {680.0f, 30.0f}), {Size::SMALL, Palette::INK_SOFT},
          "表示されたPINコードを入力してください");
    // The popup's OK handler finds this field by its type, so another input field placed ahead of
    // it would be read instead.
    TextField(*body, "PinCode", {0.5f, 0.5f}, {0.0f, -60.0f}, {440.0f, 52.0f}, Size::BODY, "PINコード");
    // Another template: TwitterPINCodePopup clones it each time the popup opens.
    body->SetActive(false);
    return body;
}

// The sharing overlay: an overlay canvas with the shown report, the text and the two buttons, and
// beside it a canvas that only the capture camera draws, holding the report to capture.
GameObject* BuildOverlay(GameObject& parent) {
    auto* overlay = Rect(parent, "reportTweet", Stretch());
    // The component sits on the outer object, above both the screen and the capture branch, so
    // destroying this one object at the end removes the canvases and the camera together.
    auto* twitter = overlay->AddComponent<ReportTwitter>();

    auto* screen = Rect(*overlay, "Screen", Stretch());
    OverlayRoot(*screen, OVERLAY_ORDER);
    screen->AddComponent<Engine::CanvasScaler>();
    Box(*screen, "Dim", Stretch(), Palette::DIM);
    auto* panel = Box(*screen, "Panel", Centre({0.0f, 0.0f}, {1080.0f, 600.0f}), Palette::POPUP_FRAME);
    Label(*panel, "Title", TopLeft({540.0f, -34.0f}, {1000.0f, 44.0f}), {Size::LARGE, Palette::PINK},
          "報告書をツイートして提出しよう！");
    // Sized for the shown copy, which is scaled to SHOWN_SCALE: 800 x 0.7 = 560 and 470 x 0.7 =
    // 329. A new scale or frame size needs a new panel size.
    twitter->ReportPanel = Rect(*panel, "ReportPanel", Centre({-230.0f, 0.0f}, {560.0f, 330.0f}));
    twitter->TweetText = TextField(*panel, "TweetText", {0.5f, 0.5f}, {300.0f, 80.0f}, {420.0f, 160.0f},
                                   Size::BODY, "ひとこと");
    Label(*panel, "Tags", Centre({300.0f, -30.0f}, {420.0f, 30.0f}), {Size::SMALL, Palette::HINT},
          "#ガラマヴ #みまわり");
    twitter->OKButton = Button(*panel, "OKButton", BottomRight({-290.0f, 60.0f}, {260.0f, 64.0f}),
                               Palette::PINK, "ツイートして提出");
    // This button does not just close the overlay: it is bound to DestoryButton, which asks and
    // then discards the report.
    twitter->CancelButton = Button(*panel, "CancelButton", BottomRight({-290.0f, 140.0f}, {260.0f, 56.0f}),
                                   Palette::TAB_OFF, "破棄する", {Size::BUTTON, Palette::INK});
    twitter->TwitterPinRegistPopup = BuildPinBody(*panel);
    // ReportTwitter::Create clones this template twice, into ReportPanel for the player and into
    // ReportPanelForCapture for the picture.
    twitter->ReportFrame = BuildReportFrame(*panel);

    auto* cameraObject = Rect(*overlay, "CaptureCamera", Stretch());
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // The mask holds one bit per layer: layer 20 gives 1 << 20 = 1048576, so the camera draws that
    // layer and no other.
    camera->cullingMask = 1 << REPORT_CAPTURE_LAYER;
    // Alpha 0 keeps the picture transparent wherever the report does not cover it.
    camera->backgroundColor = Engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    // Drawn only when asked: a camera with a target of its own never draws on the screen. The
    // target has the screen's size, so the capture canvas is laid out as it will be drawn.
    camera->targetTexture =
        std::make_shared<Engine::RenderTexture>(Engine::Screen::Width(), Engine::Screen::Height());
    twitter->CaptureCamera = camera;
    auto* capture = Rect(*overlay, "CaptureCanvas", Stretch());
    // The canvas and its panel below both go on the capture layer; on another one the camera's
    // mask would leave them out.
    capture->SetLayer(REPORT_CAPTURE_LAYER);
    auto* canvas = capture->AddComponent<Engine::Canvas>();
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    // The canvas is laid out for this camera's view, not for the screen, so the camera is made
    // first.
    canvas->worldCamera = Engine::ObjectRef<Engine::Camera>(camera);
    canvas->planeDistance = 5.0f;
    capture->AddComponent<Engine::CanvasScaler>();
    // The copy placed here grows to CAPTURE_SCALE, 800 x 1.2 = 960 by 470 x 1.2 = 564 in canvas
    // units, and so reaches beyond this panel.
    auto* forCapture = Rect(*capture, "ReportPanelForCapture", Centre({0.0f, 0.0f}, FRAME_SIZE));
    forCapture->SetLayer(REPORT_CAPTURE_LAYER);
    twitter->ReportPanelForCapture = forCapture;
    // Inactive, so the page starts without the overlay.
    overlay->SetActive(false);
    return overlay;
}

void BuildReportPage(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    root.AddComponent<PatrolAnimationController>();
    auto* page = root.AddComponent<ReportController>();
    page->reportPanel = Rect(root, "reportPanel", Centre({-100.0f, -10.0f}, FRAME_SIZE));
    page->reportFrame = BuildReportFrame(root);
    page->submitButton = Button(root, "submitButton", BottomRight({-150.0f, 200.0f}, {240.0f, 64.0f}),
                                Palette::PINK, "提出する");
    page->albumButton = Button(root, "AlbumButton", BottomRight({-150.0f, 120.0f}, {240.0f, 60.0f}),
                               Palette::LILAC, "アルバム");
    page->reportTweet = BuildOverlay(root);
}

void BuildSubmitted(GameObject& root) {
    OverlayRoot(root, SUBMITTED_ORDER);
    auto* popup = root.AddComponent<CompleteReportSubmitPopup>();
    Box(root, "Dim", Stretch(), Palette::DIM);
    auto* frame = Box(root, "Frame", Centre({0.0f, 0.0f}, {760.0f, 560.0f}), Palette::POPUP_FRAME);
    Label(*frame, "Title", TopLeft({380.0f, -36.0f}, {700.0f, 44.0f}), {Size::LARGE, Palette::PINK},
          "報告書を提出しました");
    // An empty rectangle of the widget's full size, where the overlay's panel is made for a
    // reduced copy. The template beside it stays inactive.
    popup->ReportPanel = Rect(*frame, "ReportPanel", Centre({0.0f, 10.0f}, FRAME_SIZE));
    popup->ReportFrame = BuildReportFrame(*frame);
    popup->OKButton =
        Button(*frame, "OKButton", BottomCentre({0.0f, 46.0f}, {220.0f, 60.0f}), Palette::PINK, "OK");
}

}  // namespace

void RegisterReportTemplates() {
    Engine::LayerMask::SetLayerName(REPORT_CAPTURE_LAYER, REPORT_CAPTURE_LAYER_NAME);
    Engine::Templates::Register(std::string(REPORT_TEMPLATE), BuildReportPage);
    // The name is joined from two constants of PatrolAnimationController, so a change to either
    // one moves the registration with it.
    Engine::Templates::Register(
        std::string(PatrolAnimationController::partrolPah) + PatrolAnimationController::SUBMISSION,
        BuildSubmitted);
}

}  // namespace Page::Patrol
