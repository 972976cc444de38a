#include "pages/home/MypageTemplate.h"

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/home/EventBannerCell.h"
#include "pages/home/EventBannerSlider.h"
#include "pages/home/FriendGiftRecievePopup.h"
#include "pages/home/MypageCharacterConciergeView.h"
#include "pages/home/MypageController.h"
#include "ui/ButtonBase.h"
#include "ui/SliderDot.h"
#include "ui/TemplateParts.h"

namespace Page::Mypage {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

const Color PINK{0.93f, 0.36f, 0.55f, 1.0f};
const Color PANEL{1.0f, 1.0f, 1.0f, 0.85f};

GameObject* Box(const char* name, GameObject& parent, Vector2 position, Vector2 size, Color color) {
    auto* go = GameObject::CreateUI(name, parent.GetTransform());
    auto* rt = go->GetTransform()->AsRect();
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({0.0f, 0.0f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    go->AddComponent<Engine::Image>()->SetColor(color);
    return go;
}

Engine::Text* Label(const char* name, GameObject& parent, const std::string& text, int size, Color color,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
    auto* go = GameObject::CreateUI(name, parent.GetTransform());
    auto* rt = go->GetTransform()->AsRect();
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({-4.0f, -2.0f});
    auto* label = go->AddComponent<Engine::Text>();
    label->SetText(text);
    label->fontSize = size;
    label->alignment = alignment;
    label->SetColor(color);
    label->raycastTarget = false;
    return label;
}

ButtonBase* MenuButton(const char* name, const char* text, GameObject& parent, Vector2 position,
                       Vector2 size = {120.0f, 84.0f}) {
    auto* go = Box(name, parent, position, size, PINK);
    Label("Label", *go, text, 22, Color::white());
    return go->AddComponent<ButtonBase>();
}

// The gift arrival body: friends who sent gifts, and the friend points before and after.
GameObject* BuildGiftBody(GameObject& root) {
    auto* body = Box("FriendGiftRecievePopup", root, {568.0f, 320.0f}, {700.0f, 260.0f}, {0, 0, 0, 0});
    auto* view = body->AddComponent<Page::Friend::FriendGiftRecievePopup>();
    const Color ink{0.25f, 0.2f, 0.25f, 1.0f};
    auto* line1 = Box("CountLine", *body, {350.0f, 200.0f}, {640.0f, 50.0f}, {0, 0, 0, 0});
    Label("Caption", *line1, "ギフトを贈ってくれたフレンド", 24, ink, Engine::TextAnchor::MiddleLeft);
    view->_count = Label("Count", *line1, "", 28, PINK, Engine::TextAnchor::MiddleRight);
    auto* line2 = Box("PointLine", *body, {350.0f, 110.0f}, {640.0f, 50.0f}, {0, 0, 0, 0});
    Label("Caption", *line2, "フレンドポイント", 24, ink, Engine::TextAnchor::MiddleLeft);
    auto* numbers = Box("Numbers", *line2, {420.0f, 25.0f}, {400.0f, 50.0f}, {0, 0, 0, 0});
    view->_beforePointNumText = Label("Before", *numbers, "", 26, ink, Engine::TextAnchor::MiddleLeft);
    Label("Arrow", *numbers, "→", 26, ink);
    view->_afterPointNumText = Label("After", *numbers, "", 26, PINK, Engine::TextAnchor::MiddleRight);
    auto* diff = Box("Difference", *body, {560.0f, 60.0f}, {240.0f, 40.0f}, {0, 0, 0, 0});
    view->_differencePointNumText = Label("Text", *diff, "", 22, PINK, Engine::TextAnchor::MiddleRight);
    body->SetActive(false);
    return body;
}

// A corner spot where the page puts a badge.
Engine::Transform* BadgeParent(ButtonBase& button) {
    auto* go = GameObject::CreateUI("BadgeParent", button.GetTransform());
    auto* rt = go->GetTransform()->AsRect();
    rt->SetAnchorMin({1.0f, 1.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetAnchoredPosition({-8.0f, -8.0f});
    return go->GetTransform();
}

void BuildBanners(GameObject& root, MypageController& page) {
    auto* area = Box("EventBanner", root, {300.0f, 410.0f}, {560.0f, 260.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    auto* slider = area->AddComponent<EventBannerSlider>();
    auto* list = Box("Scroller", *area, {280.0f, 140.0f}, {485.0f, 200.0f}, {1.0f, 1.0f, 1.0f, 0.3f});
    list->AddComponent<Engine::RectMask2D>();
    slider->scroller = list->AddComponent<Platform::Scroller::Scroller>();
    slider->scroller->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
    slider->scroller->loop = true;
    slider->scroller->snapping = true;

    auto* cell = Box("CellTemplate", *area, {0.0f, 0.0f}, {485.0f, 200.0f}, {0.85f, 0.85f, 0.9f, 1.0f});
    cell->AddComponent<ButtonBase>();
    auto* view = cell->AddComponent<EventBannerCell>();
    view->cellIdentifier = "banner";
    view->_image = cell->GetComponent<Engine::Image>();
    cell->SetActive(false);
    slider->cellTemplate = view;

    slider->_leftBtn = MenuButton("LeftButton", "＜", *area, {16.0f, 140.0f}, {36.0f, 80.0f});
    slider->_rightBtn = MenuButton("RightButton", "＞", *area, {544.0f, 140.0f}, {36.0f, 80.0f});
    auto* dots = Box("Dots", *area, {280.0f, 20.0f}, {200.0f, 20.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    auto* row = dots->AddComponent<Engine::HorizontalLayoutGroup>();
    row->spacing = 10.0f;
    row->childAlignment = Engine::TextAnchor::MiddleCenter;
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    slider->_sliderDot = dots->AddComponent<SliderDot>();
    auto* dot = Box("DotTemplate", *area, {0.0f, 0.0f}, {14.0f, 14.0f}, Color::white());
    dot->SetActive(false);
    slider->_sliderDot->dotTemplate = dot;
    page._eventBannerSlider = slider;
}

void BuildConcierge(GameObject& root, MypageController& page) {
    auto* area = Box("Concierge", root, {880.0f, 300.0f}, {460.0f, 460.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    auto* view = area->AddComponent<MypageCharacterConciergeView>();
    auto* figure = Box("Figure", *area, {230.0f, 280.0f}, {280.0f, 340.0f}, {0.75f, 0.65f, 0.85f, 1.0f});
    view->imageNameText = Label("ImageName", *figure, "", 20, Color::white());
    view->_characterConciergeViewClickable = figure->AddComponent<ButtonBase>();
    auto* balloon = Box("Balloon", *area, {230.0f, 60.0f}, {440.0f, 90.0f}, PANEL);
    view->nameText = Label("Name", *balloon, "", 18, PINK, Engine::TextAnchor::UpperLeft);
    view->serifText =
        Label("Serif", *balloon, "", 22, {0.2f, 0.2f, 0.2f, 1.0f}, Engine::TextAnchor::MiddleLeft);
    page._characterConciergeView = view;
}

}  // namespace

void BuildMypage(GameObject& root) {
    auto* rt = root.GetTransform()->AsRect();
    if (!rt) rt = root.AddComponent<Engine::RectTransform>();
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<Engine::Image>()->SetColor({0.98f, 0.9f, 0.93f, 1.0f});
    auto* page = root.AddComponent<MypageController>();

    BuildBanners(root, *page);
    BuildConcierge(root, *page);

    page->_questButton = MenuButton("QuestButton", "練習", root, {75.0f, 60.0f});
    page->_gallanButton = MenuButton("GallanButton", "キャラ", root, {205.0f, 60.0f});
    page->_cardButton = MenuButton("CardButton", "カード", root, {335.0f, 60.0f});
    page->_gachaButton = MenuButton("GachaButton", "ガチャ", root, {465.0f, 60.0f});
    auto* shop = MenuButton("ShopButton", "ショップ", root, {595.0f, 60.0f});
    page->_challengeButton = MenuButton("ChallengeButton", "チャレンジ", root, {75.0f, 170.0f});
    auto* present = MenuButton("PresentButton", "プレゼント", root, {205.0f, 170.0f});
    auto* friends = MenuButton("FriendButton", "フレンド", root, {335.0f, 170.0f});
    auto* patrol = MenuButton("PatrolButton", "みまわり", root, {465.0f, 170.0f});
    auto* memory = MenuButton("MemoryButton", "思い出", root, {595.0f, 170.0f});
    auto* info = MenuButton("InfoButton", "お知らせ", root, {1068.0f, 520.0f}, {130.0f, 56.0f});

    page->_presentBoxBadgeParent = BadgeParent(*present);
    page->_friendBadgeParent = BadgeParent(*friends);
    page->_memoryBadgeParent = BadgeParent(*memory);
    page->_challengeBadgeParent = BadgeParent(*page->_challengeButton);
    page->_shopBadgeParent = BadgeParent(*shop);

    // Opaque, so the button's own label does not show through the lock.
    auto* lock = Box("PatrolLock", *patrol->GetGameObject(), {60.0f, 42.0f}, {120.0f, 84.0f},
                     {0.42f, 0.4f, 0.44f, 1.0f});
    Label("Label", *lock, "Rank5で解放", 18, Color::white());
    page->_patrolLock = lock;
    auto* done = Box("PatrolBadge", *patrol->GetGameObject(), {100.0f, 84.0f}, {56.0f, 28.0f},
                     {1.0f, 0.75f, 0.1f, 1.0f});
    Label("Label", *done, "完了", 16, Color::white());
    page->_patrolBadge = done;
    auto* fresh =
        Box("NewIcon", *info->GetGameObject(), {120.0f, 52.0f}, {44.0f, 22.0f}, {0.9f, 0.15f, 0.25f, 1.0f});
    Label("Label", *fresh, "NEW", 14, Color::white());
    page->_infoNewIcon = fresh;

    // The challenge button's two looks: while beginner challenges remain, and afterwards.
    page->_challengeButton->GetComponent<Engine::Image>()->SetColor(Color::white());
    page->_challengeButtonSpriteBeginner =
        TemplateParts::FlatSprite({0.98f, 0.62f, 0.2f, 1.0f}, "challenge_beginner");
    page->_challengeButtonSpriteNormal = TemplateParts::FlatSprite(PINK, "challenge_normal");

    auto* birthday = MenuButton("BirthdayEventButton", "誕生日", root, {1068.0f, 440.0f}, {130.0f, 70.0f});
    auto* chara =
        Box("CharaIcon", *birthday->GetGameObject(), {24.0f, 35.0f}, {40.0f, 56.0f}, Color::white());
    page->_birthdayEventButton = birthday;
    page->_birthdayCharaIcon = chara->GetComponent<Engine::Image>();
    birthday->GetGameObject()->SetActive(false);
    page->_eventBannerArea = Box("StoryEventBanner", root, {830.0f, 60.0f}, {300.0f, 100.0f}, {0, 0, 0, 0});
    page->_friendGiftRecievePopup = BuildGiftBody(root);

    Engine::ObjectRef<MypageController> self(page);
    auto bind = [self](ButtonBase* button, void (MypageController::*handler)()) {
        button->onClick.AddListener([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    bind(page->_cardButton.Get(), &MypageController::OnClickCard);
    bind(shop, &MypageController::OnClickShop);
    bind(page->_challengeButton.Get(), &MypageController::OnClickChallenge);
    bind(friends, &MypageController::OnClickFriend);
    bind(patrol, &MypageController::OnclickPatrol);
    bind(info, &MypageController::OnClickInfo);
    bind(present, &MypageController::OnClickPresentBox);
    bind(birthday, &MypageController::OnClickBirthdayEvent);
}

void RegisterMypageTemplate() {
    Engine::Templates::Register(std::string(MYPAGE_TEMPLATE), BuildMypage);
}

}  // namespace Page::Mypage
