#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Routine.h"
#include "Scroller/IScrollerDataSource.h"
#include "app/EnumList.h"
#include "scene/SceneEvents.h"
#include "scene/SceneRoot.h"
#include "scene/params/CardParam.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
namespace Components {
class TabButton;
}
class ButtonBase;
class Card;
class Deck;
class Popup;
class User;

namespace Page::CardTop {

class CardItem;
class DeckItem;
class DeckTransitionStopper;

// The team editor "deck": the player's practice, rehearsal and favourite teams of five, one team a
// page of a horizontal list, three tabs for the kinds; a slot opens the card list to pick its card.
class DeckController
    : public Engine::WithRefs<DeckController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::CardParam>>,
      public Platform::Scroller::IScrollerDataSource,
      public Zelvin::Game::SceneEventHandler::IPrefabSceneInAnimationBeginEventHandler {
public:
    using CardParam = SceneChangeParam::CardParam;
    using DeckType = Zelvin::Game::EnumList::DeckType;
    using DeckMap = std::map<int, std::vector<std::shared_ptr<Deck>>>;

    enum class RecommendedDeckEnum { GallanPw = 0, Mentality = 1, Beauty = 2, Vitality = 3 };

    static constexpr float PAGE_WIDTH = 775.0f;
    // The arrows page through this many teams of a kind, wrapping at either end.
    static constexpr int ARROW_TEAMS = 10;
    static constexpr const char* MAIN_TEAM_NOT_FULL = "メインチームは５枚設定してください！";
    static constexpr int VIEW_VARIANTS = 3;
    static constexpr float ARROW_TWEEN_TIME = 0.3f;

    // Set in the page asset.
    Engine::ObjectRef<ButtonBase> TeamEdit, PrvButton, FwdButton, TeamSaveButton, ViewChangeButton,
        FavoriteButton, SkillButton;
    Engine::ObjectRef<Engine::Text> PwDetailPoint, TeamNameText, TeamNameLabel;
    // The popup bodies' templates.
    std::string TeamNamePopup, RecommendedPopup, LabelingPopup;
    std::vector<Engine::ObjectRef<Engine::GameObject>> deckNoImgList;
    Engine::ObjectRef<Engine::GameObject> DeckNoEmptyImage, DeckNoFullImage;
    Engine::ObjectRef<Engine::Image> LabelingImage;
    std::vector<std::shared_ptr<Engine::Sprite>> LabelingSpriteList;
    Engine::ObjectRef<Engine::Transform> tabButtonArea;
    Engine::ObjectRef<Components::TabButton> tabButtonPrefab;
    Engine::ObjectRef<Engine::GameObject> SDMask;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<DeckItem> cellViewPrefab;
    // Made at run time.
    std::vector<Engine::ObjectRef<Components::TabButton>> tabList;
    Engine::ObjectRef<Popup> destoryDeckPopup;
    std::string deckSkillType;

    DeckMap userDeckList;
    std::vector<std::shared_ptr<Deck>> deckList;
    DeckType deckType = DeckType::PRACTICE;
    int currentDeckNo = 1;
    bool IsEditDeck = false;
    CardParam::ExchageType editMode = CardParam::ExchageType::NONE;
    CardParam::DeckCard selectCard;
    CardParam::DeckCard targetCard;
    float scrollPosition = 0.0f;
    int cardViewType = 0;
    bool _firestView = true;

    using PrefabSceneRoot<CardParam>::Create;
    void Create(std::shared_ptr<CardParam> param) override;
    // Back from the card list: the page is built again with what it handed back.
    void OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam& handlerParam) override;

    int GetNumberOfCells(Platform::Scroller::Scroller& list) override;
    float GetCellViewSize(Platform::Scroller::Scroller& list, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                              int cellIndex) override;

    // A slot of the shown team: the card list over the editor, picking for that slot.
    void CardAction(std::shared_ptr<CardParam> param);
    // `_next` true: the previous team; false: the next one.
    void ScrollButton(bool _next);
    void PrevTeam() { ScrollButton(true); }
    void NextTeam() { ScrollButton(false); }
    void ChangeTapDeckType(DeckType type);
    void ViewChange();
    void MakeDeckList();
    void CurrentDeckCalcPointUI();
    void OpenSkillPopup();

    void OpenRecommendedPopup();
    void RecommendedCheck(int _attributeIdx, int _statuvIdx);
    void OpenTeamName();
    void ShowLabelingPopup();
    void InsertLabel(int attribute);
    // Renames and labels answered by the server, for tests and the walk.
    [[nodiscard]] int RenamesDone() const { return _renamesDone; }
    [[nodiscard]] int LabelsDone() const { return _labelsDone; }
    [[nodiscard]] int SlotTaps() const { return _slotTaps; }

    // The card list's choice as it leaves (an empty record when it was left without one).
    void SettingParam(std::shared_ptr<CardParam> param);
    [[nodiscard]] const std::shared_ptr<CardParam>& HandedBack() const { return _handedBack; }
    [[nodiscard]] int HandBacks() const { return _handBacks; }
    // Takes over the hand-back once: its slot edit is applied by the next build of the lists, and a
    // later showing without a new hand-back applies nothing (a swap would be undone).
    void TakeHandBack();

    // Working copies of the saved teams, every kind with its master's count of teams: a team
    // never saved is "チーム{n}" with five empty slots; only rehearsal teams keep their label.
    [[nodiscard]] static DeckMap GetTypeDeck(const User* user);
    // The card list's slot edit on `deck`: a replacement, a swap with the slot the picked card sat
    // in (a move when the edited slot was empty), or nothing.
    static void DeckChangedProc(Deck& deck, CardParam::ExchageType mode, const CardParam::DeckCard& select,
                                const CardParam::DeckCard& target);
    // The team an arrow leads to from `deckNo`: `_next` true goes back, false on; wraps by `teams`.
    [[nodiscard]] static int ArrowTarget(int deckNo, bool _next, int teams);
    // The automatic team: one card per master by the attribute's own stat (or all cards in their
    // order), topped up from the other attributes by rarity when four or fewer, ordered by `_status`.
    [[nodiscard]] static std::vector<std::shared_ptr<Card>> MakeRecomendedDeck(
        const std::vector<std::shared_ptr<Card>>& cards, RecommendedDeckEnum _attribute,
        RecommendedDeckEnum _status);
    // Writes the list into the team's first slots; the slots past the list keep their cards.
    static void WriteRecommended(Deck& deck, const std::vector<std::shared_ptr<Card>>& cards);
    // The team's stat line and its caption ("メイン" for team 1).
    [[nodiscard]] static std::string PwDetailText(const Deck& deck);
    [[nodiscard]] static std::string TeamNameLabelText(int deckNo);
    // The team as saved, or an empty one of its kind and number when the player never saved it.
    [[nodiscard]] static Deck SavedOrEmpty(const User* user, int deckNo, int masterId);

    // The working team shown, if any.
    [[nodiscard]] std::shared_ptr<Deck> CurrentDeck() const;
    // Applies a pending hand-back to the current team (`MakeDeckList` step 2).
    void ApplyHandBack();

    // Marks the current team edited (the stopper armed) and saves it at once.
    void EditedCurrentDeck();
    // Sends the current team; team 1 only when full (else the toast, and the edit stays pending).
    // The edit is cleared only when the server has taken it.
    void TeamSaveApi();
    // Asks to save or discard a pending edit; false (and nothing) when there is none.
    bool CheckDeckSave();
    // The answer: save, or restore the team as saved.
    void SceneTransition(bool save);
    void SetStopper(DeckTransitionStopper* stopper);
    [[nodiscard]] bool IsSaving() const { return _saving; }

private:
    static Engine::Routine SaveRoutine(Engine::ObjectRef<DeckController> self, Deck deck);
    static Engine::Routine RenameRoutine(Engine::ObjectRef<DeckController> self, std::string name);
    static Engine::Routine LabelRoutine(Engine::ObjectRef<DeckController> self, Deck deck, int attribute);
    void TakeParam(const CardParam& param);
    void Build();
    void FirstShowing();
    void CreateTabs();
    void SetTabs();
    void ReloadList(float position);
    void DownloadImages();
    void OnSnapped(int dataIndex);
    // Runs `then` once no save-or-discard question is open: at once when none was needed.
    void AfterQuestion(std::function<void()> then);
    static Engine::Routine AfterQuestionRoutine(Engine::ObjectRef<DeckController> self,
                                                std::function<void()> then);
    // The list moves to team `deckNo` (a tween of `time`, or at once); the team changes when it ends.
    void JumpTo(int deckNo, float time);
    void RefreshCurrentPage();
    void ShowTeam(DeckItem& cell, int dataIndex);
    [[nodiscard]] int TeamCount() const { return static_cast<int>(deckList.size()); }
    void Disarm();
    // A page change held for the question is dropped: the team it waited for was not saved.
    void DropHeldChange();

    Engine::ObjectRef<DeckTransitionStopper> _stopper;
    bool _saving = false;
    std::shared_ptr<CardParam> _handedBack;
    std::shared_ptr<CardParam> _param;
    int _handBacks = 0;
    int _renamesDone = 0;
    int _labelsDone = 0;
    bool _loadingDone = false;
    bool _built = false;
    int _slotTaps = 0;
    // Set while a page jump moves the list: its snap is no team change of the player's.
    bool _jumping = false;

public:
    static constexpr auto REFS = Engine::Refs(
        &DeckController::TeamEdit, &DeckController::PrvButton, &DeckController::FwdButton,
        &DeckController::TeamSaveButton, &DeckController::ViewChangeButton, &DeckController::FavoriteButton,
        &DeckController::SkillButton, &DeckController::PwDetailPoint, &DeckController::TeamNameText,
        &DeckController::TeamNameLabel, &DeckController::deckNoImgList, &DeckController::DeckNoEmptyImage,
        &DeckController::DeckNoFullImage, &DeckController::LabelingImage, &DeckController::tabButtonArea,
        &DeckController::tabButtonPrefab, Engine::Optional(&DeckController::SDMask),
        &DeckController::scroller, &DeckController::cellViewPrefab, Engine::RunTime(&DeckController::tabList),
        Engine::RunTime(&DeckController::destoryDeckPopup), Engine::RunTime(&DeckController::_stopper));
};

}  // namespace Page::CardTop
