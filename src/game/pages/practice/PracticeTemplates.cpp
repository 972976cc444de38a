#include "pages/practice/PracticeTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "pages/practice/DeckCard.h"
#include "pages/practice/FastForwardButton.h"
#include "pages/practice/InGameController.h"
#include "pages/practice/InGameUIManager.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Page::Practice {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace TemplateParts;
namespace Size = Palette::TextSize;

constexpr Vector2 CARD{180.0f, 120.0f};
constexpr float CARD_STEP = 200.0f;

void BuildHud(GameObject& root, InGameController& page) {
    auto* go = Rect(root, "InGameUIManager", Stretch());
    auto* hud = go->AddComponent<InGameUIManager>();
    page._inGameUIManager = hud;
    auto* turn = Box(*go, "TurnCount", TopLeft({110.0f, -50.0f}, {180.0f, 60.0f}), Palette::PANEL);
    hud->_turnCountText = Label(*turn, "Text", Stretch(), {Size::LINE, Palette::INK});
    hud->_turnCount = turn;
    auto* board = Box(*go, "JewelBoard", TopLeft({110.0f, -130.0f}, {180.0f, 80.0f}), Palette::PANEL);
    Label(*board, "Text", Stretch(), {Size::CAPTION, Palette::INK}, "チャーム");
    hud->_jewelBoard = board;
    auto* jewel = Box(*board, "JewelIcon", Centre({0.0f, 0.0f}, {24.0f, 24.0f}), Palette::GOLD);
    jewel->SetActive(false);
    hud->_jewelIcon = jewel;
    hud->_effect = Box(*go, "Effect", Centre({280.0f, 0.0f}, {160.0f, 160.0f}), Palette::VEIL);
    auto* title = Box(*go, "SyncroTitle", Centre({0.0f, 270.0f}, {420.0f, 60.0f}), Palette::PINK);
    Label(*title, "Text", Stretch(), {Size::LINE, Palette::WHITE});
    hud->_syncroTitle = title;
    auto* guide = Box(*go, "Guide", Centre({0.0f, 190.0f}, {520.0f, 50.0f}), Palette::PANEL);
    Label(*guide, "Text", Stretch(), {Size::LINE, Palette::INK}, "パートナーとカードを選ぼう");
    hud->_guideObject = guide;
    auto* pause =
        Button(*go, "PauseButton", TopRight({-60.0f, -50.0f}, {90.0f, 60.0f}), Palette::LILAC, "ポーズ");
    Engine::ObjectRef<InGameController> pageRef(&page);
    pause->onClick.AddListener([pageRef] {
        if (pageRef) pageRef->PausePopup();
    });
    hud->_pauseButton = pause->GetGameObject();
    auto* fast =
        Button(*go, "FastButton", TopRight({-160.0f, -50.0f}, {90.0f, 60.0f}), Palette::ORANGE, "×1.3");
    auto* speed = fast->GetGameObject()->AddComponent<FastForwardButton>();
    speed->_label = fast->GetGameObject()->GetComponentInChildren<Engine::Text>();
    Engine::ObjectRef<FastForwardButton> speedRef(speed);
    fast->onClick.AddListener([speedRef] {
        if (speedRef) speedRef->ToggleTimeScale();
    });
    hud->_fastButton = fast->GetGameObject();
    hud->_eventRehearsalButton =
        Button(*go, "EventRehearsalButton", TopRight({-110.0f, -130.0f}, {180.0f, 60.0f}), Palette::ALERT,
               "リハーサル")
            ->GetGameObject();
}

void BuildDeck(GameObject& root, InGameController& page) {
    auto* deck = Rect(root, "Deck", BottomCentre({0.0f, 80.0f}, {1000.0f, 140.0f}));
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * CARD_STEP;
        auto* button = Button(*deck, "DeckCard" + std::to_string(i + 1), Centre({x, 0.0f}, CARD),
                              Palette::PINK, "", {Size::CAPTION, Palette::WHITE});
        auto* card = button->GetGameObject()->AddComponent<InGame::DeckCard>();
        card->_button = button;
        card->_name = button->GetGameObject()->GetComponentInChildren<Engine::Text>();
        page._deckCards.push_back(card);
    }
}

}  // namespace

void BuildGame(GameObject& root) {
    UiRoot(root);
    root.AddComponent<Engine::Image>()->SetColor(Palette::PALE);
    auto* page = root.AddComponent<InGameController>();
    page->_figureArea = Rect(root, "Figures", Stretch())->GetTransform();
    BuildHud(root, *page);
    BuildDeck(root, *page);
    auto* end =
        Button(root, "EndMask", Stretch(), Palette::DIM, "タップして結果へ", {Size::LARGE, Palette::WHITE});
    Engine::ObjectRef<InGameController> ref(page);
    end->onClick.AddListener([ref] {
        if (ref) ref->QuestEnd();
    });
    end->GetGameObject()->SetActive(false);
    page->_endMask = end;
}

void RegisterPracticeTemplates() {
    Engine::Templates::Register(std::string(GAME_TEMPLATE), BuildGame);
}

}  // namespace Page::Practice
