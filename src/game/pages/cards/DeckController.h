#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Routine.h"
#include "app/EnumList.h"
#include "scene/SceneRoot.h"
#include "scene/params/CardParam.h"

class Card;
class Deck;
class User;

namespace Page::CardTop {

class DeckTransitionStopper;

// The team editor "deck": the player's practice, rehearsal and favourite teams of five. Here the
// editor's rules and the card list's hand-back; the page around them comes with its template.
class DeckController : public Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::CardParam> {
public:
    using CardParam = SceneChangeParam::CardParam;
    using DeckType = Zelvin::Game::EnumList::DeckType;
    using DeckMap = std::map<int, std::vector<std::shared_ptr<Deck>>>;

    enum class RecommendedDeckEnum { GallanPw = 0, Mentality = 1, Beauty = 2, Vitality = 3 };

    static constexpr float PAGE_WIDTH = 775.0f;
    // The arrows page through this many teams of a kind, wrapping at either end.
    static constexpr int ARROW_TEAMS = 10;
    static constexpr const char* MAIN_TEAM_NOT_FULL = "メインチームは５枚設定してください！";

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
    [[nodiscard]] static std::string TeamNameLabel(int deckNo);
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
    void Disarm();
    // A page change held for the question is dropped: the team it waited for was not saved.
    void DropHeldChange();

    Engine::ObjectRef<DeckTransitionStopper> _stopper;
    bool _saving = false;
    std::shared_ptr<CardParam> _handedBack;
    std::shared_ptr<CardParam> _param;
    int _handBacks = 0;
};

}  // namespace Page::CardTop
