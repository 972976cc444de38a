/*
 * Builds the object trees of the profile page and the trophy page in code and ties them to their
 * template names. A part builder makes its objects under a parent, stores the children it has just
 * made in the fields of the part's component, and returns that component. The two root builders
 * put the returned components into the page's template fields, from which the page code later
 * makes live copies. Parts meant for copying are switched off through Hidden, while the two title
 * slots stay on because they are used in place. Positions give the centre of a box as an offset
 * from the named anchor, so a part below the top edge has a negative y.
 */
#include "pages/profile/ProfileTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/profile/HeroineNameEditPopup.h"
#include "pages/profile/LoveProgressListContent.h"
#include "pages/profile/LoveProgressListItem.h"
#include "pages/profile/PlayRecordContent.h"
#include "pages/profile/ProfileContent.h"
#include "pages/profile/ProfileTopScene.h"
#include "pages/profile/SelfIntroductionEditPopup.h"
#include "pages/profile/TrophyController.h"
#include "pages/profile/TrophyListContent.h"
#include "pages/profile/TrophyListItem.h"
#include "pages/profile/TrophySelect.h"
#include "pages/profile/TrophyView.h"
#include "pages/profile/UserNameEditPopup.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"
#include "ui/Palette.h"
#include "ui/TabButton.h"
#include "ui/TemplateParts.h"
#include "ui/cards/GallanLoveGauge.h"
#include "ui/cards/TrophyIcon.h"
#include "ui/icon/Icon.h"

namespace Page::Profile {

namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

// Shared by the content area and the four kinds of body shown in it. Half of it, (430, -190) from
// the top left corner, is the centre that makes a body cover its parent area exactly. The list
// rows take their width from it too: 860 - 20 = 840.
constexpr Vector2 CONTENT{860.0f, 380.0f};
// The edit bodies place their parts from the centre, so a part has to stay within 450 to either
// side and 150 up or down.
constexpr Vector2 POPUP_BODY{900.0f, 300.0f};
// The introduction's limit: the field stops there.
constexpr int INTRODUCTION_LIMIT = 60;

// Lets a builder end in one return: the object goes off and the component passes through
// unchanged. The page code switches the copy on after copying, so the template itself stays out of
// sight.
template <class T>
T* Hidden(GameObject& object, T* component) {
    object.SetActive(false);
    return component;
}

// The component is read back from the object after BuildTemplate, so it has to sit on that same
// object and not on a child. The part is switched off here because its users take it as a
// template.
Components::TrophyIcon* TrophyIconPart(GameObject& parent, const std::string& name) {
    auto* go = Rect(parent, name, Centre({0.0f, 0.0f}, {120.0f, 120.0f}));
    Components::TrophyIcon::BuildTemplate(*go);
    go->SetActive(false);
    return go->GetComponent<Components::TrophyIcon>();
}

::Icon* CardIconPart(GameObject& parent) {
    // Registering is skipped when the template is already there. That happens within one page
    // build: the own and the other profile body both come through here, and the second finds what
    // the first registered.
    if (!Engine::Templates::Contains(::Icon::TEMPLATE)) ::Icon::RegisterTemplate();
    auto* icon = Engine::InstantiateAs<::Icon>(::Icon::TEMPLATE, parent.GetTransform());
    // The instance can be null, and then null is what the caller stores as its icon template.
    if (icon) icon->GetGameObject()->SetActive(false);
    return icon;
}

// A caption and its value on one line.
Engine::Text* Field(GameObject& parent, const std::string& name, const std::string& caption, Vector2 at,
                    float width = 300.0f) {
    // The caption is 140 wide and centred on at.x, so for at.x = 370 it covers 300 to 440.
    Label(parent, name + "Caption", TopLeft({at.x, at.y}, {140.0f, 34.0f}),
          {Size::BODY, Palette::HINT, TextAnchor::MiddleLeft}, caption);
    // Adding half the width keeps the left edge of the value at at.x + 80 whatever the width is.
    // With at.x = 370 and width 240 the centre is 570 and the text starts at 450, 10 after the
    // caption's end.
    return Label(parent, name, TopLeft({at.x + 80.0f + width / 2.0f, at.y}, {width, 34.0f}),
                 {Size::LINE, Palette::INK, TextAnchor::MiddleLeft});
}

// The label a plain button carries.
Engine::Text* ButtonLabel(GameObject& button) {
    // Searches by type below the button, so the caller need not know the name of the label object.
    // The sort button is built with an empty caption and gets its words later through this
    // pointer.
    return button.GetComponentInChildren<Engine::Text>(true);
}

// Keeps the look of the change, copy and edit buttons in one place; callers choose the place and
// the words.
ButtonBase* SmallButton(GameObject& parent, const std::string& name, const Place& place,
                        const std::string& label) {
    return Button(parent, name, place, Palette::PINK, label, {Size::CAPTION, Palette::WHITE});
}

// Makes the body that the own profile keeps as its template for editing the user name. The 8 in
// the note is plain text: this builder passes no limit to the field, so changing the note does not
// change what can be typed.
UserNameEditPopup* BuildUserNameEdit(GameObject& parent) {
    auto* body = Rect(parent, "UserNameEditPopup", Centre({0.0f, 0.0f}, POPUP_BODY));
    auto* popup = body->AddComponent<UserNameEditPopup>();
    Label(*body, "Note", Centre({0.0f, 70.0f}, {800.0f, 40.0f}), {Size::BODY, Palette::INK},
          "8文字以内で入力してください");
    popup->_userNameInput = TextField(*body, "UserNameInput", {0.5f, 0.5f}, {0.0f, -10.0f}, {480.0f, 56.0f},
                                      Size::LINE, "ユーザー名");
    return Hidden(*body, popup);
}

// Works like the user name body but with two fields. They are 260 wide and centred at -150 and
// 150, so they end at -20 and begin at 20, which leaves 40 between them. As there, the 5 in the
// note is words alone.
HeroineNameEditPopup* BuildHeroineNameEdit(GameObject& parent) {
    auto* body = Rect(parent, "HeroineNameEditPopup", Centre({0.0f, 0.0f}, POPUP_BODY));
    auto* popup = body->AddComponent<HeroineNameEditPopup>();
    Label(*body, "Note", Centre({0.0f, 80.0f}, {800.0f, 40.0f}), {Size::BODY, Palette::INK},
          "それぞれ5文字以内で入力してください");
    popup->_lastNameInput = TextField(*body, "LastNameInput", {0.5f, 0.5f}, {-150.0f, -10.0f},
                                      {260.0f, 56.0f}, Size::LINE, "苗字");
    popup->_firstNameInput = TextField(*body, "FirstNameInput", {0.5f, 0.5f}, {150.0f, -10.0f},
                                       {260.0f, 56.0f}, Size::LINE, "名前");
    return Hidden(*body, popup);
}

// The limit goes to the field and into the note from the same constant, so the two cannot drift
// apart when it changes.
SelfIntroductionEditPopup* BuildIntroductionEdit(GameObject& parent) {
    auto* body = Rect(parent, "SelfIntroductionEditPopup", Centre({0.0f, 0.0f}, POPUP_BODY));
    auto* popup = body->AddComponent<SelfIntroductionEditPopup>();
    popup->_selfIntroductionInput = TextField(*body, "SelfIntroductionInput", {0.5f, 0.5f}, {0.0f, 10.0f},
                                              {760.0f, 140.0f}, Size::BODY, "自己紹介文");
    popup->_selfIntroductionInput->SetCharacterLimit(INTRODUCTION_LIMIT);
    // The text may run over several lines, which is why this field is 140 high where the name
    // fields are 56.
    popup->_selfIntroductionInput->SetLineType(Engine::InputField::LineType::MultiLineNewline);
    Label(*body, "Note", Centre({0.0f, -100.0f}, {800.0f, 30.0f}), {Size::SMALL, Palette::HINT},
          std::to_string(INTRODUCTION_LIMIT) + "文字以内");
    return Hidden(*body, popup);
}

// One builder serves both variants, so the shared parts keep the same places. The flag decides
// which of the remaining fields are filled: the edit parts, heroine names and ID for the own
// profile, the last login for another player's. The fields of the other variant stay unset, and
// code that reads them has to allow for that.
ProfileContent* BuildProfileContent(GameObject& parent, const std::string& name, bool self) {
    auto* root = Box(parent, name, TopLeft({CONTENT.x / 2.0f, -CONTENT.y / 2.0f}, CONTENT), Palette::PANEL);
    auto* content = root->AddComponent<ProfileContent>();
    // The two areas are empty holders of the size of the icon template, 120 square. Their centres
    // are 130 apart, which leaves a gap of 10.
    content->_trophyIcon1Area =
        Rect(*root, "TrophyIcon1Area", TopLeft({80.0f, -80.0f}, {120.0f, 120.0f}))->GetTransform();
    content->_trophyIcon2Area =
        Rect(*root, "TrophyIcon2Area", TopLeft({210.0f, -80.0f}, {120.0f, 120.0f}))->GetTransform();
    // The template lies inside the body, so it comes along when the page copies the body.
    content->_trophyIconTemplate = TrophyIconPart(*root, "TrophyIcon");
    content->_userNameText = Field(*root, "UserNameText", "名前", {370.0f, -40.0f}, 240.0f);
    content->_userLevelText = Field(*root, "UserLevelText", "ランク", {370.0f, -80.0f}, 120.0f);
    // The buttons share the right-hand column, and those for the name, heroine and ID sit at the
    // same y as the text they belong to: -40, -120 and -160. Moving a row means changing both
    // numbers.
    if (self) {
        content->_userNameEditButton =
            SmallButton(*root, "UserNameEditButton", TopRight({-60.0f, -40.0f}, {90.0f, 34.0f}), "変更");
        content->_heroineLastNameText =
            Label(*root, "HeroineLastNameText", TopLeft({420.0f, -120.0f}, {160.0f, 34.0f}),
                  {Size::BODY, Palette::INK, TextAnchor::MiddleLeft});
        content->_heroineFirstNameText =
            Label(*root, "HeroineFirstNameText", TopLeft({600.0f, -120.0f}, {160.0f, 34.0f}),
                  {Size::BODY, Palette::INK, TextAnchor::MiddleLeft});
        content->_heroineNameEditButton =
            SmallButton(*root, "HeroineNameEditButton", TopRight({-60.0f, -120.0f}, {90.0f, 34.0f}), "変更");
        content->_userIdText = Field(*root, "UserIdText", "ID", {370.0f, -160.0f}, 240.0f);
        content->_userIdCopyButton =
            SmallButton(*root, "UserIdCopyButton", TopRight({-60.0f, -160.0f}, {90.0f, 34.0f}), "コピー");
        content->_selfIntroductionEditButton = SmallButton(
            *root, "SelfIntroductionEditButton", TopRight({-60.0f, -205.0f}, {90.0f, 34.0f}), "変更");
        content->_favoriteTeamChangeButton = SmallButton(*root, "FavoriteTeamChangeButton",
                                                         TopRight({-60.0f, -272.0f}, {90.0f, 34.0f}), "編集");
        // The three edit bodies hang switched off under the own profile body. The other variant
        // has no edit buttons and so gets none of them.
        content->_userNameEditPopupTemplate = BuildUserNameEdit(*root);
        content->_heroineNameEditPopupTemplate = BuildHeroineNameEdit(*root);
        content->_selfIntroductionEditPopupTemplate = BuildIntroductionEdit(*root);
    } else {
        // Takes the row at -120, which the heroine names fill in the own profile.
        content->_lastLoginText = Field(*root, "LastLoginText", "最終ログイン", {370.0f, -120.0f}, 200.0f);
    }
    // The box runs from 60 to 740. The change button of the own profile is centred 60 from the
    // right edge and 90 wide, so it starts at 755, and the two do not touch although their heights
    // overlap.
    auto* intro = Box(*root, "SelfIntroduction", TopLeft({400.0f, -222.0f}, {680.0f, 44.0f}), Palette::PALE);
    content->_selfIntroductionText = Label(*intro, "SelfIntroductionText", Stretch({-20.0f, 0.0f}),
                                           {Size::BODY, Palette::INK, TextAnchor::MiddleLeft});
    Label(*root, "TeamCaption", TopLeft({110.0f, -272.0f}, {200.0f, 30.0f}),
          {Size::BODY, Palette::HINT, TextAnchor::MiddleLeft}, "お気に入りチーム");
    // An empty row for the team's cards, laid out side by side with gaps of 12. Its left edge is
    // 380 - 300 = 80.
    auto* team = Rect(*root, "FavoriteTeamCardArea", TopLeft({380.0f, -322.0f}, {600.0f, 100.0f}));
    Row(*team, 12.0f);
    content->_favoriteTeamCardArea = team->GetTransform();
    content->_iconTemplate = CardIconPart(*root);
    content->_favoriteTeamCardScale = 0.7f;
    return Hidden(*root, content);
}

// Four captioned values, 70 apart. They use Field's default width, so the values run from 120 + 80
// = 200 to 500.
PlayRecordContent* BuildPlayRecord(GameObject& parent) {
    auto* root = Box(parent, "PlayRecordContent", TopLeft({CONTENT.x / 2.0f, -CONTENT.y / 2.0f}, CONTENT),
                     Palette::PANEL);
    auto* content = root->AddComponent<PlayRecordContent>();
    content->_gameStartDateText = Field(*root, "GameStartDateText", "ゲーム開始日", {120.0f, -60.0f});
    content->_playDateCountText = Field(*root, "PlayDateCountText", "プレイ日数", {120.0f, -130.0f});
    content->_lessonCountText = Field(*root, "LessonCountText", "レッスン回数", {120.0f, -200.0f});
    content->_rehearsalCountText = Field(*root, "RehearsalCountText", "リハーサル回数", {120.0f, -270.0f});
    return Hidden(*root, content);
}

// Builds one list row, 840 by 104. Its centre lies at -55, half of the row height of 110 that
// BuildLoveProgress gives the list; change the two together.
LoveProgressListItem* BuildLoveRow(GameObject& parent) {
    auto* row = Box(parent, "LoveProgressListItem",
                    TopLeft({CONTENT.x / 2.0f, -55.0f}, {CONTENT.x - 20.0f, 104.0f}), Palette::WHITE);
    auto* item = row->AddComponent<LoveProgressListItem>();
    item->cellIdentifier = "love";
    item->_charaImage = Box(*row, "CharaImage", TopLeft({60.0f, -52.0f}, {92.0f, 92.0f}), Palette::MIST)
                            ->GetComponent<Engine::Image>();
    item->_charaNameText = Label(*row, "CharaNameText", TopLeft({210.0f, -30.0f}, {180.0f, 34.0f}),
                                 {Size::LINE, Palette::INK, TextAnchor::MiddleLeft});
    item->_storyProgressText = Label(*row, "StoryProgressText", TopLeft({240.0f, -74.0f}, {240.0f, 30.0f}),
                                     {Size::BODY, Palette::PINK, TextAnchor::MiddleLeft});
    // The area is an empty holder and the gauge a switched-off template of the same 360 by 64, so
    // a copy put into the area fits it.
    item->_gallanLoveGaugeArea =
        Rect(*row, "GallanLoveGaugeArea", TopRight({-200.0f, -52.0f}, {360.0f, 64.0f}))->GetTransform();
    auto* gauge = Rect(*row, "GallanLoveGauge", Centre({0.0f, 0.0f}, {360.0f, 64.0f}));
    Components::GallanLoveGauge::BuildTemplate(*gauge);
    gauge->SetActive(false);
    item->_gallanLoveGaugeTemplate = gauge->GetComponent<Components::GallanLoveGauge>();
    return Hidden(*row, item);
}

// Shared by the love progress and title bodies. The list is 20 smaller than its parent both ways,
// so in a body of 860 by 380 it is 840 by 360, just as wide as the rows.
Platform::Scroller::Scroller* List(GameObject& parent) {
    auto* list = Box(parent, "Scroller", Stretch({-20.0f, -20.0f}), Palette::CLEAR);
    // Clips the rows that have been scrolled past the edge; without it they would be drawn over
    // the rest of the page.
    list->AddComponent<Engine::RectMask2D>();
    auto* scroller = list->AddComponent<Platform::Scroller::Scroller>();
    scroller->spacing = 6.0f;
    return scroller;
}

// The row template hangs beside the scroller under the body and not inside it, so it is not among
// the list's own children.
LoveProgressListContent* BuildLoveProgress(GameObject& parent) {
    auto* root = Box(parent, "LoveProgressListContent",
                     TopLeft({CONTENT.x / 2.0f, -CONTENT.y / 2.0f}, CONTENT), Palette::PANEL);
    auto* content = root->AddComponent<LoveProgressListContent>();
    content->_loveProgressListScroller = List(*root);
    content->_loveProgressListItemTemplate = BuildLoveRow(*root);
    content->_loveProgressListItemHeight = 110.0f;
    return Hidden(*root, content);
}

// As with the love row, the centre at -65 is half of the height of 130 that BuildTrophyList sets,
// and the row itself is 124 high.
TrophyListItem* BuildTrophyRow(GameObject& parent) {
    auto* row =
        Rect(parent, "TrophyListItem", TopLeft({CONTENT.x / 2.0f, -65.0f}, {CONTENT.x - 20.0f, 124.0f}));
    Row(*row, 40.0f);
    auto* item = row->AddComponent<TrophyListItem>();
    // The rows of the trophy page carry the same identifier, but they belong to a different
    // scroller on a different page.
    item->cellIdentifier = "trophies";
    // Made under the row's parent and not under the row: the row's layout then has no template
    // among its children, and copies of the row do not each carry one.
    item->_trophyIconTemplate = TrophyIconPart(parent, "TrophyListIcon");
    return Hidden(*row, item);
}

TrophyListContent* BuildTrophyList(GameObject& parent) {
    auto* root = Box(parent, "TrophyListContent", TopLeft({CONTENT.x / 2.0f, -CONTENT.y / 2.0f}, CONTENT),
                     Palette::PANEL);
    auto* content = root->AddComponent<TrophyListContent>();
    content->_trophyListScroller = List(*root);
    content->_trophyListItemTemplate = BuildTrophyRow(*root);
    content->_trophyListItemHeight = 130.0f;
    return Hidden(*root, content);
}

// Serves both pages. The caption is left empty because the page writes the label into each copy it
// makes.
Components::TabButton* BuildTab(GameObject& parent) {
    auto* button = Button(parent, "TabButton", TopLeft({90.0f, -28.0f}, {180.0f, 56.0f}), Palette::WHITE, "",
                          {Size::BODY, Palette::INK_DARK});
    auto& go = *button->GetGameObject();
    // The tab component goes onto the button's own object, so copying that one object brings
    // button, tab and badge together.
    auto* tab = go.AddComponent<Components::TabButton>();
    tab->_button = button;
    tab->_selectedSprite = FlatSprite(Palette::PINK, "tab_selected");
    tab->_unselectedSprite = FlatSprite(Palette::TAB_OFF, "tab_unselected");
    auto* badge = Rect(go, "Badge", TopRight({-6.0f, -6.0f}, {40.0f, 40.0f}));
    Components::Badge::BuildTemplate(*badge);
    // Copies of the tab start without a visible badge, until something switches it on.
    badge->SetActive(false);
    tab->_badge = badge->GetComponent<Components::Badge>();
    // Comes last, when the button, both sprites and the badge are already in place.
    tab->UpdateSelected();
    return Hidden(go, tab);
}

// Root builder of the profile page. It fills the template and area fields of ProfileTopScene; the
// live tabs and bodies are left to the page, which makes them once the profile has arrived.
void Build(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<ProfileTopScene>();
    // Starts at 700 - 430 = 270, the same left edge as the content area below. The tab template
    // goes under the root instead, which leaves this row to the live tabs.
    auto* tabs = Rect(root, "TabArea", TopLeft({700.0f, -125.0f}, {860.0f, 56.0f}));
    Row(*tabs, 8.0f);
    page->_tabArea = tabs->GetTransform();
    page->_tabButtonTemplate = BuildTab(root);
    // The picture covers 15 to 255 from the left, which leaves 15 before the content area.
    page->_favoriteTeamLeaderImage =
        Box(root, "FavoriteTeamLeaderImage", TopLeft({135.0f, -315.0f}, {240.0f, 400.0f}), Palette::MIST)
            ->GetComponent<Engine::Image>();
    // Has the size of the bodies, so a body copied into it with its centre at (430, -190) fills it
    // exactly.
    auto* area = Rect(root, "ContentArea", TopLeft({700.0f, -350.0f}, CONTENT));
    page->_contentArea = area->GetTransform();
    page->_selfProfileContentTemplate = BuildProfileContent(root, "SelfProfileContent", true);
    page->_otherProfileContentTemplate = BuildProfileContent(root, "OtherProfileContent", false);
    page->_playRecordContentTemplate = BuildPlayRecord(root);
    page->_loveProgressListContentTemplate = BuildLoveProgress(root);
    page->_trophyListContentTemplate = BuildTrophyList(root);
}

// Builds the slot for the main or the sub title. It is returned switched on, unlike the templates,
// because the page uses this very object.
TrophySelect* BuildSlot(GameObject& root, const std::string& name, const std::string& caption,
                        const Place& place) {
    auto* box = Box(root, name, place, Palette::PANEL);
    auto* select = box->AddComponent<TrophySelect>();
    Label(*box, "Caption", TopLeft({60.0f, -20.0f}, {120.0f, 30.0f}), {Size::BODY, Palette::INK}, caption);
    // The mark is a clear box 8 larger than the slot, and the pink bar is its child. Switching the
    // mark on or off therefore shows or hides the bar with it.
    auto* mark = Box(*box, "SelectedImage", Stretch({8.0f, 8.0f}), Palette::CLEAR);
    auto* frame = Box(*mark, "Frame", BottomCentre({0.0f, 4.0f}, {200.0f, 8.0f}), Palette::PINK);
    (void)frame;
    select->selectedImage = mark;
    mark->SetActive(false);
    // Moved 14 down to leave room for the caption. In a slot 180 high the icon's top edge is at
    // -44, and the caption ends at -35.
    select->parentTrans = Rect(*box, "Icon", Centre({0.0f, -14.0f}, {120.0f, 120.0f}))->GetTransform();
    select->trophyIcon = TrophyIconPart(*box, "TrophyIconTemplate");
    return select;
}

// Builds the row of the trophy page's list. Its height comes from the controller's ROW_HEIGHT, the
// same value the controller reports to the scroller, so the two agree by themselves.
TrophyView* BuildTrophyView(GameObject& parent) {
    constexpr float WIDTH = 600.0f;
    auto* row = Rect(
        parent, "TrophyView",
        TopLeft({WIDTH / 2.0f, -TrophyController::ROW_HEIGHT / 2.0f}, {WIDTH, TrophyController::ROW_HEIGHT}));
    // From the left: a short last row keeps its titles in their columns.
    auto* layout = Row(*row, 120.0f);
    layout->childAlignment = TextAnchor::MiddleLeft;
    // With slots 48 wide and gaps of 120 the three columns start at 100, 268 and 436, and the last
    // ends at 484 of 600.
    layout->padding.left = 100;
    auto* view = row->AddComponent<TrophyView>();
    view->cellIdentifier = "trophies";
    for (int i = 0; i < TrophyController::PER_ROW; ++i) {
        // BuildTemplate runs while the slot has the 120 square of the other icons; the slot itself
        // is cut down to 48 afterwards.
        auto* slot = Rect(*row, "Trophy" + std::to_string(i), Centre({0.0f, 0.0f}, {120.0f, 120.0f}));
        Components::TrophyIcon::BuildTemplate(*slot);
        // Three to a row of the list's height.
        slot->GetTransform()->AsRect()->SetSizeDelta({48.0f, 48.0f});
        // Added from left to right, so the index in the list is the column.
        view->trophyIconList.emplace_back(slot->GetComponent<Components::TrophyIcon>());
    }
    return Hidden(*row, view);
}

// Root builder of the trophy page. The slots, the sort button and the list are live parts; the tab
// and the title row are the templates the controller copies from.
void BuildTrophyPage(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<TrophyController>();
    page->MainTrophySelect =
        BuildSlot(root, "MainTrophySelect", "メイン", TopLeft({150.0f, -200.0f}, {220.0f, 180.0f}));
    page->SubTrophySelect =
        BuildSlot(root, "SubTrophySelect", "サブ", TopLeft({150.0f, -400.0f}, {220.0f, 180.0f}));
    auto* tabs = Rect(root, "TabButtonArea", TopLeft({600.0f, -125.0f}, {500.0f, 56.0f}));
    Row(*tabs, 8.0f);
    page->tabButtonArea = tabs->GetTransform();
    page->tabButtonTemplate = BuildTab(root);
    // The empty caption is filled by the controller, which writes the name of the current filter
    // each time it rebuilds the list.
    page->SortButton = Button(root, "SortButton", TopRight({-110.0f, -125.0f}, {180.0f, 48.0f}),
                              Palette::WHITE, "", {Size::BODY, Palette::INK});
    page->SortText = ButtonLabel(*page->SortButton->GetGameObject());
    auto* list =
        Box(root, "TrophyListScroller", TopLeft({740.0f, -350.0f}, {640.0f, 380.0f}), Palette::PANEL);
    list->AddComponent<Engine::RectMask2D>();
    // The scroller gets no data source here; the controller attaches itself on its first reload.
    page->trophyListScroller = list->AddComponent<Platform::Scroller::Scroller>();
    page->trophyListScroller->spacing = 10.0f;
    page->trophyListScroller->padding.top = 10.0f;
    page->trophyViewTemplate = BuildTrophyView(root);
}

}  // namespace

// Has to run before either page is opened by its template name. The names are string_view
// constants, which do not turn into std::string on their own, hence the explicit conversions.
void RegisterProfileTemplates() {
    Engine::Templates::Register(std::string(PROFILE_TEMPLATE), Build);
    Engine::Templates::Register(std::string(TROPHY_TEMPLATE), BuildTrophyPage);
}

}  // namespace Page::Profile
