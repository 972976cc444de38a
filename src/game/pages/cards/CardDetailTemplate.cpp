/*
 * Builds the widget trees of the card page and of the level-up popup body in code, then registers
 * both builders under their template names. Each builder adds its controller component first,
 * creates the children, and stores the resulting widgets in the controller's fields. Only layout,
 * fixed captions and starting visibility are set here; value labels are created without text for
 * the controllers to fill. RegisterCardDetailTemplates has to run before either template is
 * requested by name.
 */
#include "pages/cards/CardDetailTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "pages/cards/CardDetailController.h"
#include "pages/cards/CardLevelPopup.h"
#include "pages/cards/CardListTemplate.h"
#include "pages/cards/CardListTransitionStopper.h"
#include "pages/cards/CardTemplateParts.h"
#include "pages/cards/TalentTemplate.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::CardTop {
namespace {

using Engine::GameObject;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

constexpr TextStyle WHITE_TEXT{Size::BUTTON, Palette::WHITE};
const Place WHOLE = Stretch({-4.0f, -2.0f});
// A world figure comes at 65 times its skeleton's size; the frame brings it back to page units
// and to the size it has on the page.
constexpr float SD_FRAME_SCALE = 0.4f / 65.0f;

// A caption and its value on one line of the status panel.
Engine::Text* StatLine(GameObject& parent, const std::string& name, const std::string& caption, float y,
                       Engine::Color colour) {
    // The line object gets the name with "Line" added, so it differs from the value label inside
    // it: "HeartPwText" sits in "HeartPwTextLine". Only the value label is returned, since the
    // caption never changes after this.
    auto* line = Rect(parent, name + "Line", TopLeft({200.0f, y}, {360.0f, 36.0f}));
    Label(*line, "Caption", BottomLeft({40.0f, 18.0f}, {80.0f, 36.0f}), {Size::LINE, colour}, caption);
    return Label(*line, name, BottomLeft({220.0f, 18.0f}, {240.0f, 36.0f}),
                 {Size::NUMBER, Palette::INK, Engine::TextAnchor::MiddleRight});
}

// One row of the button table. The member pointer says which controller field receives the
// finished button, so a single loop can build and wire them all.
struct DetailButton {
    const char* name;
    const char* label;
    Place place;
    Engine::ObjectRef<ButtonBase> CardDetailController::*field;
};

// A new row needs a matching ButtonBase field in the controller. PotentialButton must keep its
// row, because the balloon is attached to that button after the loop.
const DetailButton BUTTONS[] = {
    {"LevelUpButton", "レベルアップ", BottomLeft({880.0f, 190.0f}, {200.0f, 56.0f}),
     &CardDetailController::LevelUpButton},
    {"SkillUpButton", "王子開花", BottomLeft({1060.0f, 190.0f}, {130.0f, 56.0f}),
     &CardDetailController::SkillUpButton},
    {"PotentialButton", "ポテンシャル", BottomLeft({880.0f, 125.0f}, {200.0f, 52.0f}),
     &CardDetailController::PotentialButton},
    {"ByeButton", "お別れ", BottomLeft({1060.0f, 125.0f}, {130.0f, 52.0f}), &CardDetailController::ByeButton},
};

void BuildCardDetail(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    // The controller exists before its widgets do, so its references are empty until the
    // assignments below have run. Nothing in between may use them through the page.
    auto* page = root.AddComponent<CardDetailController>();
    root.AddComponent<CardListTransitionStopper>();
    // The normal page content hangs under this object, while the talent layer is a child of the
    // root. Switching this one off therefore leaves the layer unaffected.
    auto* basic = Rect(root, "BasicCanvas", Stretch());
    page->BasicCanvas = basic;

    // The large picture on the left, a tap opens the viewer.
    auto* picture = Box(*basic, "CharaIamge", BottomLeft({200.0f, 345.0f}, {260.0f, 366.0f}), Palette::WHITE);
    picture->GetComponent<Engine::Image>()->preserveAspect = true;
    // The button shares the picture's object and no page field is set to it, so tap code has to
    // reach it through CharaIamge.
    picture->AddComponent<ButtonBase>();
    page->CharaIamge = picture->GetComponent<Engine::Image>();
    page->viewSwitchButton =
        LabelToggle(*basic, "viewSwitchButton", BottomLeft({200.0f, 130.0f}, {200.0f, 40.0f}), "イラスト切替",
                    Size::BODY);

    // The status panel.
    auto* panel = Box(*basic, "Status", BottomLeft({560.0f, 330.0f}, {420.0f, 400.0f}), Palette::PANEL);
    auto* attribute = Box(*panel, "AttributeImage", TopLeft({30.0f, -30.0f}, {40.0f, 40.0f}), Palette::WHITE);
    page->AttributeImage = attribute->GetComponent<Engine::Image>();
    // List order is what an index selects: attribute_1 is at 0 and attribute_3 at 2. The colours
    // follow the same order as the three stat lines below.
    page->AttributeImageList = {FlatSprite(Palette::GOLD, "attribute_1"),
                                FlatSprite(Palette::PINK, "attribute_2"),
                                FlatSprite(Palette::LILAC, "attribute_3")};
    page->CardNameText = Label(*panel, "CardNameText", TopLeft({230.0f, -30.0f}, {340.0f, 40.0f}),
                               {Size::BUTTON, Palette::INK, Engine::TextAnchor::MiddleLeft});
    auto* level = Rect(*panel, "Level", TopLeft({210.0f, -80.0f}, {380.0f, 40.0f}));
    Label(*level, "Caption", BottomLeft({30.0f, 20.0f}, {60.0f, 40.0f}), {Size::BODY, Palette::HINT}, "Lv.");
    page->LevelText = Label(*level, "LevelText", BottomLeft({100.0f, 20.0f}, {80.0f, 40.0f}),
                            {Size::LARGE, Palette::PINK, Engine::TextAnchor::MiddleRight});
    page->MaxLevelText = Label(*level, "MaxLevelText", BottomLeft({180.0f, 20.0f}, {80.0f, 40.0f}),
                               {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    page->NextExpText = Label(*level, "NextExpText", BottomLeft({310.0f, 20.0f}, {140.0f, 40.0f}),
                              {Size::CAPTION, Palette::HINT, Engine::TextAnchor::MiddleRight});
    auto* gauge = Box(*panel, "LevelSlider", TopLeft({210.0f, -116.0f}, {360.0f, 14.0f}), Palette::MIST);
    auto* slider = gauge->AddComponent<Engine::Slider>();
    auto* fill = Box(*gauge, "Fill", Stretch(), Palette::PINK);
    // The slider needs the rect form of the fill's transform, so Fill must be created before this
    // assignment.
    slider->fillRect = fill->GetTransform()->AsRect();
    page->LevelSlider = slider;
    for (int i = 0; i < 4; ++i) {
        // The marks are 28 wide and 36 apart, which leaves gaps of 8: x runs 40, 76, 112, 148 for
        // i from 0 to 3.
        auto* pip =
            Box(*panel, "Ability" + std::to_string(i),
                TopLeft({40.0f + 36.0f * static_cast<float>(i), -150.0f}, {28.0f, 28.0f}), Palette::GOLD);
        pip->SetActive(false);
        page->AblilityGage.emplace_back(pip);
    }
    page->HeartPwText = StatLine(*panel, "HeartPwText", "心", -196.0f, Palette::GOLD);
    page->BeautyPwText = StatLine(*panel, "BeautyPwText", "美", -236.0f, Palette::PINK);
    page->BodyPwText = StatLine(*panel, "BodyPwText", "体", -276.0f, Palette::LILAC);
    page->PotentialRateText = Label(*panel, "PotentialRateText", TopLeft({210.0f, -316.0f}, {360.0f, 30.0f}),
                                    {Size::BODY, Palette::INK, Engine::TextAnchor::MiddleLeft});
    page->SkillCommentText = Label(*panel, "SkillCommentText", TopLeft({210.0f, -364.0f}, {380.0f, 56.0f}),
                                   {Size::SMALL, Palette::INK_SOFT, Engine::TextAnchor::UpperLeft});

    // The figure and the lock on the right.
    // The figure stands on the frame's point; the frame's scale sizes it for the page.
    auto* frame = Rect(*basic, "SDFrame", BottomLeft({960.0f, 250.0f}, {10.0f, 10.0f}));
    // The scale is about 0.00615, so a figure 65 times its skeleton's size ends at 0.4 times that
    // size. Depth keeps a scale of 1.
    frame->GetTransform()->SetLocalScale({SD_FRAME_SCALE, SD_FRAME_SCALE, 1.0f});
    page->SDFrame = frame->GetTransform();
    page->LockButton =
        LabelToggle(*basic, "LockButton", BottomLeft({960.0f, 500.0f}, {180.0f, 46.0f}), "保護", Size::BODY);
    for (const auto& entry : BUTTONS)
        page->*entry.field = Button(*basic, entry.name, entry.place, Palette::PINK, entry.label, WHITE_TEXT);
    // This dereferences the reference filled by the loop above, so it cannot move before it. As a
    // child of the button, the balloon follows it and is hidden along with it.
    auto& potential = *page->PotentialButton->GetGameObject();
    auto* balloon =
        Box(potential, "PotentialBalloon", TopRight({-6.0f, 6.0f}, {70.0f, 24.0f}), Palette::ALERT);
    Label(*balloon, "Label", WHOLE, {Size::TINY, Palette::WHITE}, "報酬あり");
    balloon->SetActive(false);
    page->PotentialBalloon = balloon;
    page->ByePopup = std::string(BYE_TEMPLATE);
    // This is the same name that BuildLevelUp is registered under at the end, which ties the page
    // to that popup body.
    page->LevelUpPopup = std::string(LEVELUP_TEMPLATE);
    page->TalentPopup = std::string(TALENT_POPUP_TEMPLATE);
    page->TalentConfirmPopup = std::string(TALENT_CONFIRM_TEMPLATE);
    page->TalentAnimation = std::string(TALENT_ANIMATION_TEMPLATE);
    // The raise animation's layer over the whole page, and the mask that opens over it.
    auto* talentLayer = Rect(root, "TalentAnimationCanvas", Stretch());
    auto* mask =
        Box(*talentLayer, "TalentAnimationMask", Centre({0.0f, 0.0f}, {1136.0f, 640.0f}), Palette::DIM);
    page->TalentAnimationMask = mask->GetTransform();
    // Switching the layer off also hides the mask inside it, so the mask needs no call of its own.
    // Both references stay assigned while the layer is inactive.
    talentLayer->SetActive(false);
    page->TalentAnimationCanvas = talentLayer;
}

// The level-up body: the target level with its steps, the points, the three stats now and after.
void BuildLevelUp(GameObject& body) {
    Root(body, {860.0f, 250.0f});
    auto* level = body.AddComponent<CardLevelPopup>();
    auto* target = Rect(body, "Target", TopLeft({430.0f, -30.0f}, {800.0f, 50.0f}));
    level->currentLevelText = Label(*target, "currentLevelText", BottomLeft({240.0f, 25.0f}, {140.0f, 44.0f}),
                                    {Size::LARGE, Palette::INK});
    Label(*target, "Arrow", BottomLeft({330.0f, 25.0f}, {40.0f, 44.0f}), {Size::LARGE, Palette::HINT}, "→");
    level->minBtn = Button(*target, "minBtn", BottomLeft({400.0f, 25.0f}, {50.0f, 44.0f}), Palette::LILAC,
                           "－", WHITE_TEXT);
    level->nextLevelText = Label(*target, "nextLevelText", BottomLeft({500.0f, 25.0f}, {140.0f, 44.0f}),
                                 {Size::LARGE, Palette::PINK});
    level->addBtn = Button(*target, "addBtn", BottomLeft({600.0f, 25.0f}, {50.0f, 44.0f}), Palette::LILAC,
                           "＋", WHITE_TEXT);
    // The field holds the game object rather than the button, so the result is converted here;
    // code wanting the click must fetch ButtonBase from that object.
    level->levelMaxObj = Button(*target, "levelMaxObj", BottomLeft({700.0f, 25.0f}, {100.0f, 44.0f}),
                                Palette::PINK, "最大", WHITE_TEXT)
                             ->GetGameObject();
    const TextStyle caption{Size::BODY, Palette::HINT, Engine::TextAnchor::MiddleLeft};
    const TextStyle number{Size::BUTTON, Palette::INK, Engine::TextAnchor::MiddleRight};
    auto* points = Box(body, "Points", TopLeft({220.0f, -130.0f}, {380.0f, 120.0f}), Palette::PALE);
    Label(*points, "UseCaption", TopLeft({100.0f, -20.0f}, {180.0f, 34.0f}), caption, "消費ポイント");
    level->usePointText = Label(*points, "usePointText", TopLeft({290.0f, -20.0f}, {160.0f, 34.0f}), number);
    Label(*points, "CurrentCaption", TopLeft({100.0f, -60.0f}, {180.0f, 34.0f}), caption, "所持ポイント");
    level->PointCurrentText =
        Label(*points, "PointCurrentText", TopLeft({290.0f, -60.0f}, {160.0f, 34.0f}), number);
    Label(*points, "AfterCaption", TopLeft({100.0f, -100.0f}, {180.0f, 34.0f}), caption, "使用後");
    // This label is 40 wider than the two above and its x is 20 smaller, which keeps the right
    // edges of the numbers aligned.
    level->PoiintAfterText =
        Label(*points, "PoiintAfterText", TopLeft({270.0f, -100.0f}, {200.0f, 34.0f}), number);
    auto* stats = Box(body, "Stats", TopLeft({640.0f, -130.0f}, {400.0f, 120.0f}), Palette::PALE);
    // Pairs the labels for the present and the raised value of one stat, again through member
    // pointers, so the loop wires both from one row.
    struct Row {
        const char* caption;
        Engine::ObjectRef<Engine::Text> CardLevelPopup::*now;
        Engine::ObjectRef<Engine::Text> CardLevelPopup::*after;
    };
    // Three rows fill the 120 high box, with y at -20, -60 and -100. A fourth would land at -140,
    // so the box would have to grow with the table.
    const Row rows[] = {{"心", &CardLevelPopup::MentalCurrentText, &CardLevelPopup::MentalAfterText},
                        {"美", &CardLevelPopup::BeautyCurrentText, &CardLevelPopup::BeautyAfterText},
                        {"体", &CardLevelPopup::VitalCurrentText, &CardLevelPopup::VitalAfterText}};
    float y = -20.0f;
    for (const auto& row : rows) {
        // The caption doubles as the object name, so captions must differ for a line to be found
        // by name; the children share names across lines.
        auto* line = Rect(*stats, row.caption, TopLeft({200.0f, y}, {400.0f, 34.0f}));
        Label(*line, "Caption", BottomLeft({40.0f, 17.0f}, {60.0f, 34.0f}), caption, row.caption);
        // Member access binds tighter than the pointer-to-member operator, so this reads row.now
        // first and then applies it to level; no parentheses are needed.
        level->*row.now = Label(*line, "Now", BottomLeft({150.0f, 17.0f}, {120.0f, 34.0f}), number);
        Label(*line, "Arrow", BottomLeft({240.0f, 17.0f}, {40.0f, 34.0f}), {Size::BODY, Palette::HINT}, "→");
        level->*row.after = Label(*line, "After", BottomLeft({330.0f, 17.0f}, {120.0f, 34.0f}),
                                  {Size::BUTTON, Palette::PINK, Engine::TextAnchor::MiddleRight});
        y -= 40.0f;
    }
}

}  // namespace

// The builders have internal linkage, so this function is how other code gets at them. It only
// hands them over and builds nothing itself.
void RegisterCardDetailTemplates() {
    Engine::Templates::Register(std::string(CARDDETAIL_TEMPLATE), BuildCardDetail);
    Engine::Templates::Register(std::string(LEVELUP_TEMPLATE), BuildLevelUp);
}

}  // namespace Page::CardTop
