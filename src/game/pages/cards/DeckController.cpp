#include "pages/cards/DeckController.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "Text/NumberFormat.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/DeckMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/EditDeckRequest.h"
#include "pages/cards/DeckTransitionStopper.h"
#include "scene/AppliSceneManager.h"
#include "ui/page/PageKit.h"

namespace Page::CardTop {
namespace {

using Zelvin::Game::MasterDataAccessor;
using ExchageType = SceneChangeParam::CardParam::ExchageType;

constexpr int SLOTS = 5;

int* SlotOf(Deck& deck, int slot) {
    switch (slot) {
        case 1:
            return &deck.userCardId1;
        case 2:
            return &deck.userCardId2;
        case 3:
            return &deck.userCardId3;
        case 4:
            return &deck.userCardId4;
        case 5:
            return &deck.userCardId5;
        default:
            return nullptr;
    }
}

int IdOf(const std::shared_ptr<Card>& card) {
    return card ? card->id : 0;
}

Deck Unsaved(int deckNo, int masterId) {
    Deck deck = Deck::Empty();
    deck.deckNo = deckNo;
    deck.masterId = masterId;
    deck.attribute = 0;
    deck.name = "チーム" + std::to_string(deckNo);
    return deck;
}

float StatOf(Card& card, DeckController::RecommendedDeckEnum stat) {
    using E = DeckController::RecommendedDeckEnum;
    switch (stat) {
        case E::GallanPw:
            return card.TotalPerformance();
        case E::Mentality:
            return static_cast<float>(card.Mentality());
        case E::Beauty:
            return static_cast<float>(card.Beauty());
        case E::Vitality:
            return static_cast<float>(card.Vitality());
    }
    return 0.0f;
}

// Walks `candidates` in order and takes each master's first card; every walked master is seen.
void TakeOnePerMaster(const std::vector<std::shared_ptr<Card>>& candidates, std::set<std::string>& seen,
                      std::vector<std::shared_ptr<Card>>& taken) {
    for (const auto& card : candidates) {
        if (!card) continue;
        if (seen.insert(std::to_string(card->masterId)).second) taken.push_back(card);
    }
}

template <class Key>
void SortDescending(std::vector<std::shared_ptr<Card>>& cards, Key key) {
    std::vector<std::pair<float, std::shared_ptr<Card>>> keyed;
    keyed.reserve(cards.size());
    for (auto& card : cards)
        keyed.emplace_back(key(*card), card);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = std::move(keyed[i].second);
}

std::string Number(float value) {
    std::string text;
    Engine::NumberFormat::AppendFloat(text, value, "");
    return text;
}

}  // namespace

void DeckController::SettingParam(std::shared_ptr<CardParam> param) {
    _handedBack = param ? std::move(param) : std::make_shared<CardParam>();
    ++_handBacks;
}

void DeckController::TakeHandBack() {
    _param = std::exchange(_handedBack, nullptr);
    if (!_param || !_param->Deck) return;
    currentDeckNo = _param->Deck->deckNo;
    selectCard = _param->SelectCard;
    targetCard = _param->TargetCard;
    IsEditDeck = _param->IsDeckEdit;
    editMode = _param->ExchageMode;
    deckList = _param->DeckList;
    scrollPosition = _param->ScrollPosition;
    userDeckList = _param->UserDeckList;
    if (_param->DeckType >= 1 && _param->DeckType <= 3) deckType = static_cast<DeckType>(_param->DeckType);
}

void DeckController::ApplyHandBack() {
    // A hand-back is applied once; showing the page again without a new one keeps the team as is.
    if (!_param || !IsEditDeck) return;
    _param.reset();
    if (auto deck = CurrentDeck()) DeckChangedProc(*deck, editMode, selectCard, targetCard);
}

std::shared_ptr<Deck> DeckController::CurrentDeck() const {
    for (const auto& deck : deckList)
        if (deck && deck->deckNo == currentDeckNo && deck->masterId == static_cast<int>(deckType))
            return deck;
    return nullptr;
}

DeckController::DeckMap DeckController::GetTypeDeck(const User* user) {
    DeckMap decks{{1, {}}, {2, {}}, {3, {}}};
    for (const auto& row : MasterDataAccessor::deck->All()) {
        if (row.id < 1 || row.id > 3) continue;
        for (int i = 1; i <= row.upperLimit; ++i)
            decks[row.id].push_back(std::make_shared<Deck>(SavedOrEmpty(user, i, row.id)));
    }
    return decks;
}

Deck DeckController::SavedOrEmpty(const User* user, int deckNo, int masterId) {
    Deck deck = Unsaved(deckNo, masterId);
    if (!user) return deck;
    for (const auto& saved : user->Deck) {
        if (!saved || saved->deckNo != deckNo || saved->masterId != masterId) continue;
        deck.deckNo = saved->deckNo;
        deck.id = saved->id;
        deck.name = saved->name;
        deck.userCardId1 = saved->userCardId1;
        deck.userCardId2 = saved->userCardId2;
        deck.userCardId3 = saved->userCardId3;
        deck.userCardId4 = saved->userCardId4;
        deck.userCardId5 = saved->userCardId5;
        if (masterId == static_cast<int>(DeckType::REHEARSAL)) deck.attribute = saved->attribute;
        break;
    }
    return deck;
}

void DeckController::DeckChangedProc(Deck& deck, CardParam::ExchageType mode,
                                     const CardParam::DeckCard& select, const CardParam::DeckCard& target) {
    int* edited = SlotOf(deck, select.slot);
    if (!edited) return;
    switch (mode) {
        case ExchageType::NONE:
            *edited = IdOf(target.card);
            break;
        case ExchageType::EXC: {
            const int picked = IdOf(target.card);
            // Found before anything is written: the picked card's old slot takes the edited one's card.
            int* old = nullptr;
            for (int slot = 1; slot <= SLOTS && !old; ++slot)
                if (int* id = SlotOf(deck, slot); slot != select.slot && *id == picked) old = id;
            *edited = picked;
            if (old) *old = IdOf(select.card);
            break;
        }
        case ExchageType::SELF:
            break;
    }
}

int DeckController::ArrowTarget(int deckNo, bool _next, int teams) {
    if (teams <= 0) return deckNo;
    const int index = std::clamp(deckNo, 1, teams) - 1;
    const int step = _next ? -1 : 1;
    return (index + step + teams) % teams + 1;
}

std::vector<std::shared_ptr<Card>> DeckController::MakeRecomendedDeck(
    const std::vector<std::shared_ptr<Card>>& cards, RecommendedDeckEnum _attribute,
    RecommendedDeckEnum _status) {
    const int attribute = static_cast<int>(_attribute);
    std::vector<std::shared_ptr<Card>> candidates;
    if (_attribute == RecommendedDeckEnum::GallanPw) {
        candidates = cards;
    } else if (attribute >= 1 && attribute <= 3) {
        for (const auto& card : cards)
            if (card && card->Master().attribute == attribute) candidates.push_back(card);
        SortDescending(candidates, [_attribute](Card& card) { return StatOf(card, _attribute); });
    }
    std::set<std::string> seen;
    std::vector<std::shared_ptr<Card>> taken;
    TakeOnePerMaster(candidates, seen, taken);
    if (taken.size() <= 4) {
        std::vector<std::shared_ptr<Card>> others;
        for (const auto& card : cards)
            if (card && card->Master().attribute != attribute) others.push_back(card);
        SortDescending(others, [](Card& card) { return static_cast<float>(card.Master().rarity); });
        TakeOnePerMaster(others, seen, taken);
    }
    const int status = static_cast<int>(_status);
    if (status >= 0 && status <= 3)
        SortDescending(taken, [_status](Card& card) { return StatOf(card, _status); });
    return taken;
}

void DeckController::WriteRecommended(Deck& deck, const std::vector<std::shared_ptr<Card>>& cards) {
    for (int i = 0; i < SLOTS && i < static_cast<int>(cards.size()); ++i)
        *SlotOf(deck, i + 1) = IdOf(cards[static_cast<std::size_t>(i)]);
}

std::string DeckController::PwDetailText(const Deck& deck) {
    float mentality = 0.0f;
    float beauty = 0.0f;
    float vitality = 0.0f;
    for (const auto& held : deck.CardList()) {
        if (!held) continue;
        Card card = *held;
        mentality += static_cast<float>(card.Mentality());
        beauty += static_cast<float>(card.Beauty());
        vitality += static_cast<float>(card.Vitality());
    }
    return " <color=#ffd55c>心 </color>" + Number(mentality) + "    <color=#f45858>美 </color>" +
           Number(beauty) + "    <color=#599bf4>体 </color>" + Number(vitality);
}

std::string DeckController::TeamNameLabel(int deckNo) {
    return deckNo == 1 ? "メイン" : "チーム" + std::to_string(deckNo);
}

void DeckController::SetStopper(DeckTransitionStopper* stopper) {
    _stopper = stopper;
    if (!stopper) return;
    stopper->ask = [self = Engine::ObjectRef<DeckController>(this)] {
        if (auto* page = self.Get()) page->CheckDeckSave();
    };
}

void DeckController::Disarm() {
    if (auto* stopper = _stopper.Get()) stopper->Disarm();
}

void DeckController::DropHeldChange() {
    auto* stopper = _stopper.Get();
    if (!stopper || !stopper->isChangeHeld) return;
    stopper->isChangeHeld = false;
    if (auto* scenes = AppliSceneManager::Instance()) scenes->AbortSceneTransition();
}

void DeckController::EditedCurrentDeck() {
    IsEditDeck = true;
    if (auto* stopper = _stopper.Get()) stopper->Arm();
    TeamSaveApi();
}

void DeckController::TeamSaveApi() {
    auto deck = CurrentDeck();
    if (!deck || _saving) return;
    if (deck->deckNo == 1 && !deck->IsFullMember()) {
        AC::SimpleMessage(MAIN_TEAM_NOT_FULL);
        // The edit stays pending and the stopper armed; a change waiting for it does not happen.
        DropHeldChange();
        return;
    }
    _saving = true;
    StartCoroutine(SaveRoutine(Engine::ObjectRef<DeckController>(this), *deck));
}

Engine::Routine DeckController::SaveRoutine(Engine::ObjectRef<DeckController> self, Deck deck) {
    auto created = AppliAPIManager::CreateRequest<API::EditDeckRequest>();
    if (!created.Ok()) {
        if (auto* page = self.Get()) page->_saving = false;
        co_return;
    }
    auto request = created.Value();
    const auto ids = deck.CardIdList();
    request->SetData(
        {deck.masterId, deck.name.value_or(""), deck.deckNo, std::vector<int>(ids.begin(), ids.end())});
    auto done = std::make_shared<bool>(false);
    request->Send(
        [done](const API::UserResponse& response) {
            if (LocalData::User && response.User) {
                LocalData::User->UpdateDeck(response.User);
                LocalData::User->UpdateCard(response.User, nullptr);
            }
            *done = true;
        },
        {});
    // The wait reads the flag through a plain pointer: GCC 12 destroys a co_await operand's
    // captured shared_ptr twice. The routine's frame keeps `done` alive while it waits.
    bool* answered = done.get();
    co_await Engine::WaitUntil([answered] { return *answered; });
    auto* page = self.Get();
    if (!page) co_return;
    page->_saving = false;
    if (LocalData::User) LocalData::User->CurrentDeckNo = deck.deckNo;
    (void)LocalData::Save();
    // Cleared only now, when the server holds the team: a refused or failed save keeps it pending.
    page->userDeckList[static_cast<int>(page->deckType)] = page->deckList;
    page->IsEditDeck = false;
    page->Disarm();
}

bool DeckController::CheckDeckSave() {
    if (!IsEditDeck) return false;
    PageKit::PopupLayout layout;
    layout.size = PopupTypes::Size::S;
    layout.allowAutoClose = false;
    Engine::ObjectRef<DeckController> self(this);
    layout.cancel = PageKit::Cancel(
        [self] {
            if (auto* page = self.Get()) page->SceneTransition(false);
        },
        "破棄する");
    layout.ok = PageKit::Ok(
        [self] {
            if (auto* page = self.Get()) page->SceneTransition(true);
        },
        "保存する");
    PageKit::OpenText("確認", "ユニットが保存されていません。\n変更を保存しますか？", std::move(layout));
    return true;
}

void DeckController::SceneTransition(bool save) {
    if (save) {
        TeamSaveApi();
        return;
    }
    if (auto deck = CurrentDeck()) *deck = SavedOrEmpty(LocalData::User.get(), deck->deckNo, deck->masterId);
    IsEditDeck = false;
    Disarm();
}

}  // namespace Page::CardTop
