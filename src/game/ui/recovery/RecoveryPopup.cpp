/*
 * Builds the recovery popup's templates in code and opens the tabbed popup from them. Registration
 * ties each template name to a builder that lays out objects under a root, adds the component and
 * stores the created parts in its fields. OpenRecoveryPopup then instantiates the diamond and item
 * bodies, joins them in one popup and passes both the same point kind. Texts that depend on the
 * player or item start empty and are left for the bodies to fill.
 */
#include "ui/recovery/RecoveryPopup.h"

#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Slider.h"
#include "ui/ButtonBase.h"
#include "ui/PopupTab.h"
#include "ui/PopupTemplates.h"
#include "ui/TemplateParts.h"
#include "ui/icon/Icon.h"
#include "ui/recovery/ApBpDiaRecoveryPopup.h"
#include "ui/recovery/ApBpItemRecoveryPopup.h"
#include "ui/recovery/ApBpRecoveryConfirmPopup.h"
#include "ui/recovery/RecoveryItemUsePopup.h"
#include "ui/recovery/RecoveryItemView.h"

namespace Components {

// The bodies and the popup are all created before any of them is used, so a failed one ends in
// null instead of a popup that lacks a tab. Callers have to expect that null.
PopupTab* OpenRecoveryPopup(RecoveryKind recovery, Engine::Transform* parent) {
    auto* dia = Engine::Instantiate(ApBpDiaRecoveryPopup::TEMPLATE, nullptr);
    auto* items = Engine::Instantiate(ApBpItemRecoveryPopup::TEMPLATE, nullptr);
    auto* tab = Engine::InstantiateAs<PopupTab>(PopupTemplates::POPUP_TAB, parent);
    if (!dia || !items || !tab) {
        // The bodies were created without a parent, so destroying the popup would not take them
        // along; each one that exists is destroyed by itself.
        for (auto* go : {dia, items})
            if (go) Engine::Object::Destroy(go);
        if (tab) Engine::Object::Destroy(tab->GetGameObject());
        return nullptr;
    }
    // Titles and bodies pair up by position: index 0 is the diamond tab and index 1 the item tab.
    tab->Initialize({"ダイヤを使用", "アイテムを使用"}, {dia, items});
    PopupTabOptions options;
    options.size = PopupTypes::Size::M;
    options.allowAutoClose = false;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    tab->SetOptions(std::move(options));
    tab->Open();
    // Both tabs are filled right away, not when first chosen, and only after Initialize and Open
    // have run.
    if (auto* body = dia->GetComponent<ApBpDiaRecoveryPopup>()) body->Create(recovery);
    if (auto* body = items->GetComponent<ApBpItemRecoveryPopup>()) body->Create(recovery);
    return tab;
}

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace TemplateParts;

// Both tab bodies take this size, so a change here affects the diamond and the item tab together.
constexpr Vector2 TAB_BODY{900.0f, 290.0f};

// The order matters: ShowKindImage reads index 1 for BP and index 0 otherwise, so AP has to come
// first.
std::vector<std::shared_ptr<Engine::Sprite>> KindSprites() {
    return {FlatSprite(Palette::AP_GREEN, "recovery_ap"), FlatSprite(Palette::BP_BLUE, "recovery_bp")};
}

// The point kind's image, name, current count and the count after recovery, in one row.
struct CalcRow {
    Engine::Image* image;
    Engine::Text* name;
    Engine::Text* count;
    Engine::Text* calc;
};

// The prefix names the child objects and y places the whole row. With "Item" the children are
// ItemImage, ItemText, ItemCount, ItemArrow and ItemCalc. The arrow never changes, so it is not
// part of the returned row.
CalcRow BuildCalcRow(GameObject& root, const std::string& prefix, float y) {
    CalcRow row{};
    row.image = Panel(root, prefix + "Image", {0.5f, 0.5f}, {-300.0f, y}, {40.0f, 40.0f}, Color::white());
    row.name =
        Label(root, prefix + "Text", {-200.0f, y}, {140.0f, 40.0f}, 26, INK, {}, TextAnchor::MiddleLeft);
    row.count =
        Label(root, prefix + "Count", {-20.0f, y}, {120.0f, 40.0f}, 26, INK, {}, TextAnchor::MiddleRight);
    Label(root, prefix + "Arrow", {60.0f, y}, {40.0f, 40.0f}, 26, INK, "→");
    row.calc =
        Label(root, prefix + "Calc", {220.0f, y}, {260.0f, 40.0f}, 26, PINK, {}, TextAnchor::MiddleLeft);
    return row;
}

// The component has to sit on the root itself, because OpenBodyPopup looks it up there once the
// popup is open.
void BuildConfirm(GameObject& root) {
    Root(root, {700.0f, 250.0f});
    auto* body = root.AddComponent<ApBpRecoveryConfirmPopup>();
    body->TitleText = Label(root, "TitleText", {0.0f, 70.0f}, {680.0f, 44.0f}, 28, INK, {});
    const CalcRow row = BuildCalcRow(root, "Item", -20.0f);
    body->ItemImage = row.image;
    body->ItemText = row.name;
    body->UserItemCountText = row.count;
    body->ItemCalcText = row.calc;
    body->ItemImageList = KindSprites();
}

void BuildDia(GameObject& root) {
    Root(root, TAB_BODY);
    auto* body = root.AddComponent<ApBpDiaRecoveryPopup>();
    body->PopupText = Label(root, "PopupText", {0.0f, 120.0f}, {860.0f, 40.0f}, 28, PINK, {});
    body->TitleText = Label(root, "TitleText", {0.0f, 70.0f}, {860.0f, 40.0f}, 24, INK, {});
    const CalcRow item = BuildCalcRow(root, "Item", 10.0f);
    body->ItemImage = item.image;
    body->ItemText = item.name;
    body->UserItemCountText = item.count;
    body->ItemCalcText = item.calc;
    // The diamond row repeats the columns of BuildCalcRow by hand, because its picture and caption
    // are fixed and only the two numbers need fields. Moving a column there means moving it here
    // too, or the two rows no longer line up.
    Panel(root, "DiaImage", {0.5f, 0.5f}, {-300.0f, -45.0f}, {40.0f, 40.0f}, Palette::DIAMOND_BLUE);
    Label(root, "DiaText", {-200.0f, -45.0f}, {140.0f, 40.0f}, 26, INK, "ダイヤ", TextAnchor::MiddleLeft);
    body->UserDiaCountText =
        Label(root, "DiaCount", {-20.0f, -45.0f}, {120.0f, 40.0f}, 26, INK, {}, TextAnchor::MiddleRight);
    Label(root, "DiaArrow", {60.0f, -45.0f}, {40.0f, 40.0f}, 26, INK, "→");
    body->DiaCalcText =
        Label(root, "DiaCalc", {220.0f, -45.0f}, {260.0f, 40.0f}, 26, PINK, {}, TextAnchor::MiddleLeft);
    body->WarningText = Label(root, "WarningText", {0.0f, -95.0f}, {860.0f, 36.0f}, 22, WARN, {});
    // The warning starts hidden, so the body has to activate it when there is something to warn
    // about.
    body->WarningText->GetGameObject()->SetActive(false);
    auto* terms =
        Label(root, "Terms", {330.0f, -130.0f}, {240.0f, 30.0f}, 18, PINK, "資金決済法に基づく表示");
    // The label itself is the tap area, as the button is added to the same object, so it has to
    // take part in raycasts.
    terms->raycastTarget = true;
    // The listener holds an object reference and checks it at the tap, rather than keeping a raw
    // pointer to the body.
    Engine::ObjectRef<ApBpDiaRecoveryPopup> self = body;
    terms->GetGameObject()->AddComponent<ButtonBase>()->onClick.AddListener([self] {
        if (auto* b = self.Get()) b->OnClickTerms();
    });
    body->ItemImageList = KindSprites();
}

void BuildItemView(GameObject& root) {
    Root(root, {860.0f, 100.0f});
    root.AddComponent<Engine::Image>()->SetColor(PALE);
    // RecoveryItemView::Create looks for the button on the cell's own object; without one here it
    // would return before adding the press listener.
    root.AddComponent<ButtonBase>();
    auto* cell = root.AddComponent<RecoveryItemView>();
    cell->IconFrame = Box(root, "IconFrame", {0.0f, 0.5f}, {60.0f, 0.0f}, {96.0f, 96.0f});
    // FillItemIcon puts the icon under this frame, so the scale shrinks the icon with it: 96 units
    // at 0.72 come to about 69, which leaves a margin in the row of height 100.
    cell->IconFrame->GetTransform()->SetLocalScale({0.72f, 0.72f, 1.0f});
    cell->ItemName =
        Label(root, "ItemName", {-80.0f, 18.0f}, {480.0f, 36.0f}, 24, INK, {}, TextAnchor::MiddleLeft);
    Label(root, "DateCaption", {-250.0f, -22.0f}, {140.0f, 30.0f}, 18, INK, "使用期限",
          TextAnchor::MiddleLeft);
    cell->Date = Label(root, "Date", {-20.0f, -22.0f}, {320.0f, 30.0f}, 18, INK, {}, TextAnchor::MiddleLeft);
    Label(root, "CountCaption", {260.0f, 0.0f}, {80.0f, 30.0f}, 18, INK, "所持数");
    cell->UserCount =
        Label(root, "UserCount", {350.0f, 0.0f}, {90.0f, 36.0f}, 26, INK, {}, TextAnchor::MiddleRight);
}

void BuildItems(GameObject& root) {
    Root(root, TAB_BODY);
    auto* body = root.AddComponent<ApBpItemRecoveryPopup>();
    body->PopupText = Label(root, "PopupText", {0.0f, 125.0f}, {860.0f, 36.0f}, 28, PINK, {});
    body->TitleText = Label(root, "TitleText", {0.0f, 0.0f}, {860.0f, 40.0f}, 24, INK, {});
    auto* list = Box(root, "Scroller", {0.5f, 0.5f}, {0.0f, -20.0f}, {860.0f, 230.0f});
    Box(*list, "Container", {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    body->scroller = list->AddComponent<Platform::Scroller::Scroller>();
}

void BuildItemUse(GameObject& root) {
    Root(root, {1040.0f, 340.0f});
    auto* body = root.AddComponent<RecoveryItemUsePopup>();
    body->TitleText =
        Label(root, "TitleText", {0.0f, 145.0f}, {1000.0f, 36.0f}, 24, INK, "使用する数を選択してください");
    body->IconFrame = Box(root, "IconFrame", {0.5f, 0.5f}, {-420.0f, 75.0f}, {96.0f, 96.0f});
    // The same frame size as in the list row, drawn slightly larger: 96 at 0.75 gives 72.
    body->IconFrame->GetTransform()->SetLocalScale({0.75f, 0.75f, 1.0f});
    body->ItemName =
        Label(root, "ItemName", {-120.0f, 95.0f}, {480.0f, 36.0f}, 26, INK, {}, TextAnchor::MiddleLeft);
    body->Date = Label(root, "Date", {-120.0f, 55.0f}, {480.0f, 30.0f}, 18, INK, {}, TextAnchor::MiddleLeft);
    body->UserCount =
        Label(root, "UserCount", {380.0f, 75.0f}, {160.0f, 36.0f}, 26, INK, {}, TextAnchor::MiddleRight);
    const CalcRow row = BuildCalcRow(root, "Item", -10.0f);
    body->ItemImage = row.image;
    body->ItemText = row.name;
    body->UserItemCountText = row.count;
    body->ItemCalcText = row.calc;
    body->ItemImageList = KindSprites();
    auto* sliderGo =
        Panel(root, "CountSlider", {0.5f, 0.5f}, {0.0f, -90.0f}, {600.0f, 16.0f}, Palette::TAB_OFF)
            ->GetGameObject();
    auto* area = Box(*sliderGo, "Fill Area", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // With the lower anchor at 0, the upper at 1 and no size of its own, the area stretches over
    // the whole slider, here 600 by 16, and follows it if that size changes.
    area->GetTransform()->AsRect()->SetAnchorMax({1.0f, 1.0f});
    auto* fill = Panel(*area, "Fill", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, PINK);
    auto* slider = sliderGo->AddComponent<Engine::Slider>();
    slider->fillRect = fill->GetTransform()->AsRect();
    body->CountSlider = slider;
    body->PrevButton = Button(root, "PrevButton", {-360.0f, -90.0f}, {64.0f, 64.0f}, PINK, "<");
    body->NextButton = Button(root, "NextButton", {360.0f, -90.0f}, {64.0f, 64.0f}, PINK, ">");
}

}  // namespace

// Ties the names that OpenRecoveryPopup and OpenBodyPopup instantiate to their builders, so it has
// to run before the first recovery popup opens. Icon comes along because FillItemIcon instantiates
// its template for the item rows.
void RegisterRecoveryPopupTemplates() {
    Icon::RegisterTemplate();
    Engine::Templates::Register(std::string(ApBpRecoveryConfirmPopup::TEMPLATE), BuildConfirm);
    Engine::Templates::Register(std::string(ApBpDiaRecoveryPopup::TEMPLATE), BuildDia);
    Engine::Templates::Register(std::string(RecoveryItemView::TEMPLATE), BuildItemView);
    Engine::Templates::Register(std::string(ApBpItemRecoveryPopup::TEMPLATE), BuildItems);
    Engine::Templates::Register(std::string(RecoveryItemUsePopup::TEMPLATE), BuildItemUse);
}

}  // namespace Components
