/*
 * Runs the team editor, which shows the teams of one kind as pages of a scroller and saves changes
 * to the server. Build makes working copies of the saved teams, and edits write to those copies,
 * raise IsEditDeck and arm the stopper until a save succeeds or the edit is discarded. A card swap
 * goes out through CardAction and comes back through SettingParam, to be applied on the next
 * showing. Moving to another team or kind passes through AfterQuestion, which first settles a
 * pending edit. Coroutines look the page up again after waiting, since it may be gone by then.
 */
#include "pages/cards/DeckController.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "Text/NumberFormat.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/DeckMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/DeckLabelRequest.h"
#include "net/api/messages/EditDeckNameRequest.h"
#include "net/api/messages/EditDeckRequest.h"
#include "net/assets/DownloadAssetManager.h"
#include "pages/cards/CardItem.h"
#include "pages/cards/CardPictures.h"
#include "pages/cards/DeckItem.h"
#include "pages/cards/DeckTransitionStopper.h"
#include "pages/cards/RecommendedPopup.h"
#include "pages/cards/SelectLabelingPopup.h"
#include "pages/cards/TeamNamePopup.h"
#include "scene/AppliSceneManager.h"
#include "ui/Badge.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/TabButton.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::CardTop {
namespace {

using Zelvin::Game::MasterDataAccessor;
using ExchageType = SceneChangeParam::CardParam::ExchageType;

// Slots count from 1 to this number, matching userCardId1 to userCardId5.
constexpr int SLOTS = 5;

// Points into the deck itself, so callers can read and write the slot. A slot outside 1 to 5 gives
// null, and the pointer must not outlive the deck.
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

// No card becomes 0, so writing the result of a null pick puts 0 in the slot.
int IdOf(const std::shared_ptr<Card>& card) {
    return card ? card->id : 0;
}

// The starting point for a team number the player may never have saved. Number 3 gets the name
// "チーム3"; SavedOrEmpty then copies saved values over it.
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
    // A value outside the enum scores 0 for every card, and the stable sort then leaves their
    // order alone.
    return 0.0f;
}

// Walks `candidates` in order and takes each master's first card; every walked master is seen.
void TakeOnePerMaster(const std::vector<std::shared_ptr<Card>>& candidates, std::set<std::string>& seen,
                      std::vector<std::shared_ptr<Card>>& taken) {
    for (const auto& card : candidates) {
        if (!card) continue;
        // insert reports true for a master's first appearance. With an empty set, masters 4, 4, 9
        // yield the first 4 and the 9. Passing the same set to a second call keeps masters met in
        // the first from being taken again.
        if (seen.insert(std::to_string(card->masterId)).second) taken.push_back(card);
    }
}

// Each key is computed once, before sorting, and cards with equal keys keep their order. The list
// must hold no null, because the key function gets a dereferenced card.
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

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

template <class T>
void ShowObject(const Engine::ObjectRef<T>& object, bool shown) {
    if (auto* live = object.Get()) live->GetGameObject()->SetActive(shown);
}

// The list is new but the cards are shared with the user data. Null entries are dropped, and
// without a user the list is empty.
std::vector<std::shared_ptr<Card>> HeldCards() {
    std::vector<std::shared_ptr<Card>> cards;
    if (!LocalData::User) return cards;
    for (const auto& card : LocalData::User->Card)
        if (card) cards.push_back(card);
    return cards;
}

// The body of popup template `name` and its component, or none.
template <class Body>
std::pair<Engine::GameObject*, Body*> MakeBody(const std::string& name) {
    // An empty or unknown template name gives two nulls, and the callers then open no popup.
    if (name.empty() || !Engine::Templates::Contains(name)) return {nullptr, nullptr};
    auto* body = Engine::Instantiate(name);
    auto* component = body ? body->GetComponent<Body>() : nullptr;
    // A body without the expected component is of no use to the caller, so it is destroyed here
    // rather than left behind.
    if (!component && body) Engine::Object::Destroy(body);
    return {component ? body : nullptr, component};
}

// "キャンセル" and "OK", each closing the popup; OK runs `ok` first.
PageKit::PopupLayout CancelOk(PopupTypes::Size size, std::function<void()> ok) {
    PageKit::PopupLayout layout;
    layout.size = size;
    layout.allowAutoClose = false;
    layout.cancel = PageKit::Cancel();
    layout.ok = PageKit::Ok(std::move(ok));
    return layout;
}

std::string Number(float value) {
    std::string text;
    Engine::NumberFormat::AppendFloat(text, value, "");
    return text;
}

}  // namespace

// Only stores the parameter; the next showing applies it through TakeHandBack. A null becomes an
// empty parameter, which has no team and so reads as a return without a pick.
void DeckController::SettingParam(std::shared_ptr<CardParam> param) {
    _handedBack = param ? std::move(param) : std::make_shared<CardParam>();
    ++_handBacks;
}

void DeckController::TakeHandBack() {
    // The exchange empties _handedBack, so the same hand-back cannot be taken again on a later
    // showing.
    _param = std::exchange(_handedBack, nullptr);
    // Left without a pick: nothing to apply, the team and flags stay.
    if (!_param || !_param->Deck) {
        _param.reset();
        return;
    }
    TakeParam(*_param);
}

// Callers must have checked param.Deck. The lists hold shared teams, so taking them back restores
// the working copies CardAction sent out, including edits not yet saved.
void DeckController::TakeParam(const CardParam& param) {
    currentDeckNo = param.Deck->deckNo;
    selectCard = param.SelectCard;
    targetCard = param.TargetCard;
    IsEditDeck = param.IsDeckEdit;
    editMode = param.ExchageMode;
    deckList = param.DeckList;
    scrollPosition = param.ScrollPosition;
    userDeckList = param.UserDeckList;
    // A kind outside 1 to 3 has no entry in the team map, so the present kind is kept instead.
    if (const int type = static_cast<int>(param.DeckType); type >= 1 && type <= 3) deckType = param.DeckType;
}

void DeckController::ApplyHandBack() {
    // A hand-back is applied once; showing the page again without a new one keeps the team as is.
    if (!_param || !IsEditDeck) return;
    _param.reset();
    // CurrentDeck returns the shared working team, so the change lands in deckList directly and
    // the reload that follows in MakeDeckList draws it.
    if (auto deck = CurrentDeck()) DeckChangedProc(*deck, editMode, selectCard, targetCard);
}

// A team is identified by its number and its kind together, the kind being stored as masterId. The
// result is shared with deckList, so writing to it edits the working copy; it is null when nothing
// matches.
std::shared_ptr<Deck> DeckController::CurrentDeck() const {
    for (const auto& deck : deckList)
        if (deck && deck->deckNo == currentDeckNo && deck->masterId == static_cast<int>(deckType))
            return deck;
    return nullptr;
}

DeckController::DeckMap DeckController::GetTypeDeck(const User* user) {
    // All three kinds get an entry even when the master data has no row for one, so a lookup finds
    // at least an empty list.
    DeckMap decks{{1, {}}, {2, {}}, {3, {}}};
    for (const auto& row : MasterDataAccessor::deck->All()) {
        if (row.id < 1 || row.id > 3) continue;
        // Teams are added in number order from 1, so team n sits at index n - 1; the scroller code
        // relies on this. Each is a fresh copy, which keeps edits out of the saved user data.
        for (int i = 1; i <= row.upperLimit; ++i)
            decks[row.id].push_back(std::make_shared<Deck>(SavedOrEmpty(user, i, row.id)));
    }
    return decks;
}

// Without a user or a matching saved team, the result is the empty team with its default name.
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
        // The label is carried over for rehearsal teams alone; other kinds keep 0.
        if (masterId == static_cast<int>(DeckType::REHEARSAL)) deck.attribute = saved->attribute;
        break;
    }
    return deck;
}

// Puts the picked card `target` into the slot named by `select`. A slot outside 1 to 5 changes
// nothing.
void DeckController::DeckChangedProc(Deck& deck, CardParam::ExchageType mode,
                                     const CardParam::DeckCard& select, const CardParam::DeckCard& target) {
    int* edited = SlotOf(deck, select.slot);
    if (!edited) return;
    switch (mode) {
        // A plain replacement: the other slots stay as they are, and a null target writes 0.
        case ExchageType::NONE:
            *edited = IdOf(target.card);
            break;
        // Swaps two members. With slots 11, 12, 13, 0, 0, editing slot 1 and picking 13 gives 13,
        // 12, 11, 0, 0. A pick from outside the team changes just the edited slot.
        case ExchageType::EXC: {
            const int picked = IdOf(target.card);
            // Found before anything is written: the picked card's old slot takes the edited one's card.
            int* old = nullptr;
            // The edited slot is left out of the search, so a card cannot be swapped with itself.
            for (int slot = 1; slot <= SLOTS && !old; ++slot)
                if (int* id = SlotOf(deck, slot); slot != select.slot && *id == picked) old = id;
            *edited = picked;
            if (old) *old = IdOf(select.card);
            break;
        }
        // The slot's own card was picked, so the team stays as it is.
        case ExchageType::SELF:
            break;
    }
}

// Despite the name, _next true leads to the lower number and false to the higher, wrapping at both
// ends.
int DeckController::ArrowTarget(int deckNo, bool _next, int teams) {
    if (teams <= 0) return deckNo;
    const int index = std::clamp(deckNo, 1, teams) - 1;
    const int step = _next ? -1 : 1;
    // Adding teams keeps the left side from going negative, where % would give a negative result.
    // Of 10 teams, team 1 with _next true gives (0 - 1 + 10) % 10 + 1 = 10, and team 10 with false
    // gives 20 % 10 + 1 = 1.
    return (index + step + teams) % teams + 1;
}

// Returns one card per master, best first, and possibly more than five; WriteRecommended uses the
// front of the list. The attribute picks the candidates, a short result is filled up from the
// other attributes, and the status decides the final order.
std::vector<std::shared_ptr<Card>> DeckController::MakeRecomendedDeck(
    const std::vector<std::shared_ptr<Card>>& cards, RecommendedDeckEnum _attribute,
    RecommendedDeckEnum _status) {
    const int attribute = static_cast<int>(_attribute);
    std::vector<std::shared_ptr<Card>> candidates;
    // This choice accepts all cards in the order given, without a sort of its own. Every master is
    // then already seen, so the fill-up below adds nothing.
    if (_attribute == RecommendedDeckEnum::GallanPw) {
        candidates = cards;
    } else if (attribute >= 1 && attribute <= 3) {
        for (const auto& card : cards)
            if (card && card->Master().attribute == attribute) candidates.push_back(card);
        // Sorted before picking, so the card kept for a master is its strongest in this stat.
        SortDescending(candidates, [_attribute](Card& card) { return StatOf(card, _attribute); });
    }
    std::set<std::string> seen;
    std::vector<std::shared_ptr<Card>> taken;
    TakeOnePerMaster(candidates, seen, taken);
    // Fewer than five cards cannot fill a team. With three found, the other attributes are walked
    // by rarity, and every master not yet seen is added, not just two.
    if (taken.size() <= 4) {
        std::vector<std::shared_ptr<Card>> others;
        for (const auto& card : cards)
            if (card && card->Master().attribute != attribute) others.push_back(card);
        SortDescending(others, [](Card& card) { return static_cast<float>(card.Master().rarity); });
        TakeOnePerMaster(others, seen, taken);
    }
    const int status = static_cast<int>(_status);
    // Sorting comes after the fill-up, so cards from both rounds compete for the first five
    // places. A status outside 0 to 3 leaves the order as built.
    if (status >= 0 && status <= 3)
        SortDescending(taken, [_status](Card& card) { return StatOf(card, _status); });
    return taken;
}

// The loop ends at five cards or at the end of the list, so SlotOf gets 1 to 5 and cannot return
// null here.
void DeckController::WriteRecommended(Deck& deck, const std::vector<std::shared_ptr<Card>>& cards) {
    for (int i = 0; i < SLOTS && i < static_cast<int>(cards.size()); ++i)
        *SlotOf(deck, i + 1) = IdOf(cards[static_cast<std::size_t>(i)]);
}

// Adds up the three stats over the filled slots; empty ones count as nothing, so an empty team
// shows three zeros.
std::string DeckController::PwDetailText(const Deck& deck) {
    float mentality = 0.0f;
    float beauty = 0.0f;
    float vitality = 0.0f;
    for (const auto& held : deck.CardList()) {
        if (!held) continue;
        // The stats are read from a copy of the card, not from the one the team holds.
        Card card = *held;
        mentality += static_cast<float>(card.Mentality());
        beauty += static_cast<float>(card.Beauty());
        vitality += static_cast<float>(card.Vitality());
    }
    return " <color=#ffd55c>心 </color>" + Number(mentality) + "    <color=#f45858>美 </color>" +
           Number(beauty) + "    <color=#599bf4>体 </color>" + Number(vitality);
}

// Team 1 is labelled as the main team whatever its own name is; team 4 gives "チーム4".
std::string DeckController::TeamNameLabelText(int deckNo) {
    return deckNo == 1 ? "メイン" : "チーム" + std::to_string(deckNo);
}

void DeckController::SetStopper(DeckTransitionStopper* stopper) {
    _stopper = stopper;
    if (!stopper) return;
    // The stopper calls this to ask about an unsaved team. It holds a checked reference, so a call
    // after the page is gone does nothing.
    stopper->ask = [self = Engine::ObjectRef<DeckController>(this)] {
        if (auto* page = self.Get()) page->CheckDeckSave();
    };
}

void DeckController::Disarm() {
    if (auto* stopper = _stopper.Get()) stopper->Disarm();
}

// Cancels a scene change that was waiting for the save. Without a held change there is nothing to
// abort, so other transitions are left alone.
void DeckController::DropHeldChange() {
    auto* stopper = _stopper.Get();
    if (!stopper || !stopper->isChangeHeld) return;
    stopper->isChangeHeld = false;
    if (auto* scenes = AppliSceneManager::Instance()) scenes->AbortSceneTransition();
}

// The edit is marked and the stopper armed before the save is tried, because TeamSaveApi can
// return without sending anything and the edit then has to stay guarded.
void DeckController::EditedCurrentDeck() {
    IsEditDeck = true;
    if (auto* stopper = _stopper.Get()) stopper->Arm();
    TeamSaveApi();
}

void DeckController::TeamSaveApi() {
    auto deck = CurrentDeck();
    // One save runs at a time; a call during a running save is dropped, not queued.
    if (!deck || _saving) return;
    // Team 1 has to be full in every kind, since just the number is checked. Other teams may be
    // saved with empty slots.
    if (deck->deckNo == 1 && !deck->IsFullMember()) {
        AC::SimpleMessage(MAIN_TEAM_NOT_FULL);
        // The edit stays pending and the stopper armed; a change waiting for it does not happen.
        DropHeldChange();
        return;
    }
    _saving = true;
    // The routine receives a copy of the team, so the request is built from the state at this
    // moment.
    StartCoroutine(SaveRoutine(Engine::ObjectRef<DeckController>(this), *deck));
}

Engine::Routine DeckController::SaveRoutine(Engine::ObjectRef<DeckController> self, Deck deck) {
    auto created = AppliAPIManager::CreateRequest<API::EditDeckRequest>();
    if (!created.Ok()) {
        // The flag has to go down here too, or no later save could start. IsEditDeck is untouched,
        // so the edit remains pending.
        if (auto* page = self.Get()) page->_saving = false;
        co_return;
    }
    auto request = created.Value();
    const auto ids = deck.CardIdList();
    request->SetData(
        {deck.masterId, deck.name.value_or(""), deck.deckNo, std::vector<int>(ids.begin(), ids.end())});
    auto done = std::make_shared<bool>(false);
    // The handler captures the flag and not the page, so an answer that comes after the page is
    // gone still updates the user data.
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
    // Nothing from here to the end suspends, so a coroutine waiting on _saving resumes with
    // IsEditDeck already cleared as well.
    page->_saving = false;
    if (LocalData::User) LocalData::User->CurrentDeckNo = deck.deckNo;
    (void)LocalData::Save();
    // Cleared only now, when the server holds the team: a refused or failed save keeps it pending.
    page->userDeckList[static_cast<int>(page->deckType)] = page->deckList;
    page->IsEditDeck = false;
    page->Disarm();
}

// Returns true when it has opened the question, false when nothing is pending. The answer arrives
// later through SceneTransition, and the popup is kept in destoryDeckPopup so that
// AfterQuestionRoutine can wait for it to close.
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
    destoryDeckPopup =
        PageKit::OpenText("確認", "ユニットが保存されていません。\n変更を保存しますか？", std::move(layout));
    return true;
}

// Carries out the answer: true saves, false throws the edit away.
void DeckController::SceneTransition(bool save) {
    if (save) {
        TeamSaveApi();
        return;
    }
    // Overwrites the team in place from the saved user data. deckList and userDeckList point to
    // the same object, so both are restored at once.
    if (auto deck = CurrentDeck()) *deck = SavedOrEmpty(LocalData::User.get(), deck->deckNo, deck->masterId);
    IsEditDeck = false;
    Disarm();
    RefreshCurrentPage();
    CurrentDeckCalcPointUI();
}

// A parameter without a team is ignored, and the page opens with its own defaults. TakeParam reads
// the parameter before it is moved into _param.
void DeckController::Create(std::shared_ptr<CardParam> param) {
    if (param && param->Deck) {
        TakeParam(*param);
        _param = std::move(param);
    }
    Build();
}

void DeckController::OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam&) {
    // Create has already built the page for the first showing. Later showings, such as a return
    // from the card list, take the hand-back and build again.
    if (_firestView) {
        _firestView = false;
        return;
    }
    TakeHandBack();
    Build();
}

// Runs for the first showing and for each return; _built separates the one-time setup from what
// has to be refreshed.
void DeckController::Build() {
    // Both flags are lowered before the download starts, because its callback raises them again.
    setIsLoadingFinish(false);
    _loadingDone = false;
    DownloadImages();
    AC::CreateHeader();
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.ChangeType(Components::HeaderType::Title);
        header.SetVisible(true, false);
        header.SetTitle("チーム編成", static_cast<int>(Zelvin::Game::EnumList::TipsPageType::Deck));
    });
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(true); });
    // The setup must not run twice: a second FirstShowing would add another snap listener, and a
    // second CreateTabs another row of tabs.
    const bool first = !_built;
    if (first) {
        AC::ShowTipsPopup(Zelvin::Game::EnumList::TipsPageType::Deck, true, {});
        FirstShowing();
    }
    MakeDeckList();
    if (first) CreateTabs();
    SetTabs();
    // An edit is pending here when a hand-back was just applied or an earlier save did not go
    // through, so a save is tried at once.
    if (IsEditDeck) {
        if (auto* stopper = _stopper.Get()) stopper->Arm();
        TeamSaveApi();
    }
    _built = true;
}

void DeckController::FirstShowing() {
    deckSkillType = "練習特技";
    if (auto* stopper = GetGameObject()->GetComponent<DeckTransitionStopper>()) SetStopper(stopper);
    struct Binding {
        const Engine::ObjectRef<ButtonBase>& button;
        void (DeckController::*handler)();
    };
    const Binding bindings[] = {{TeamSaveButton, &DeckController::TeamSaveApi},
                                {FavoriteButton, &DeckController::OpenRecommendedPopup},
                                {TeamEdit, &DeckController::OpenTeamName},
                                {PrvButton, &DeckController::PrevTeam},
                                {FwdButton, &DeckController::NextTeam},
                                {ViewChangeButton, &DeckController::ViewChange},
                                {SkillButton, &DeckController::OpenSkillPopup}};
    for (const auto& binding : bindings)
        PageKit::Bind(binding.button.Get(), *this, binding.handler);
    if (auto* image = LabelingImage.Get())
        PageKit::Bind(image->GetGameObject()->GetComponent<ButtonBase>(), *this,
                      &DeckController::ShowLabelingPopup);
    if (auto* list = scroller.Get()) {
        Engine::ObjectRef<DeckController> self(this);
        // Snaps caused by swiping arrive here. Those caused by the page's own jumps are filtered
        // in OnSnapped.
        list->scrollerSnapped.AddListener(
            [self](Platform::Scroller::Scroller&, int, int dataIndex, Platform::Scroller::CellView*) {
                if (auto* page = self.Get()) page->OnSnapped(dataIndex);
            });
    }
}

void DeckController::DownloadImages() {
    Engine::ObjectRef<DeckController> self(this);
    DownloadMediumPictures(HeldCards(), [self] {
        auto* page = self.Get();
        // Lets loading finish once per Build, even if the callback comes again or the page is
        // gone.
        if (!page || page->_loadingDone) return;
        page->_loadingDone = true;
        page->setIsLoadingFinish(true);
    });
}

void DeckController::MakeDeckList() {
    // With an edit pending, the working copies are kept, since rebuilding them from the saved data
    // would lose it.
    if (!IsEditDeck) {
        userDeckList = GetTypeDeck(LocalData::User.get());
        deckList = userDeckList[static_cast<int>(deckType)];
    }
    // Comes before ApplyHandBack, which looks the team up by this number. With 5 teams, 8 becomes
    // 5. The inner max keeps the range valid when there are no teams, and the number is then 1.
    currentDeckNo = std::clamp(currentDeckNo, 1, std::max(1, TeamCount()));
    // Applied before the reload, so the cells are drawn with the new card.
    ApplyHandBack();
    ReloadList(scrollPosition);
    CurrentDeckCalcPointUI();
}

// The page to show follows from currentDeckNo, not from the position passed in.
void DeckController::ReloadList(float) {
    auto* list = scroller.Get();
    if (!list) return;
    list->loop = deckType != DeckType::FAVERITE;
    list->SetDataSource(this);
    // Raised around the reload and the jump so that OnSnapped ignores a snap they cause and does
    // not ask about saving.
    _jumping = true;
    list->ReloadData();
    // The page of the current team, without animation.
    list->JumpToDataIndex(currentDeckNo - 1);
    _jumping = false;
}

void DeckController::CreateTabs() {
    auto* area = tabButtonArea.Get();
    auto* prefab = tabButtonPrefab.Get();
    if (!area || !prefab) return;
    struct Tab {
        const char* label;
        DeckType type;
    };
    // The order has to follow the numeric values of DeckType from 1, because SetTabs matches a tab
    // by its position.
    const Tab tabs[] = {
        {"練習", DeckType::PRACTICE}, {"リハーサル", DeckType::REHEARSAL}, {"推し", DeckType::FAVERITE}};
    for (const auto& tab : tabs) {
        auto* made = Engine::Instantiate(prefab->GetGameObject(), area);
        auto* button = made ? made->GetComponent<Components::TabButton>() : nullptr;
        if (!button) continue;
        // Tab templates are kept hidden, as BuildTab leaves them, so the clone has to be switched
        // on.
        made->SetActive(true);
        made->SetName(tab.label);
        if (auto* face = button->Button()) {
            face->SetText(tab.label);
            Engine::ObjectRef<DeckController> self(this);
            face->onClick.AddListener([self, type = tab.type] {
                if (auto* page = self.Get()) page->ChangeTapDeckType(type);
            });
        }
        tabList.emplace_back(button);
    }
}

// Tab i stands for kind i + 1: with deckType 2, the tab at index 1 is selected and the others are
// not.
void DeckController::SetTabs() {
    for (std::size_t i = 0; i < tabList.size(); ++i)
        if (auto* tab = tabList[i].Get())
            tab->SetIsSelected(static_cast<int>(i) + 1 == static_cast<int>(deckType));
}

int DeckController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return TeamCount();
}

float DeckController::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return PAGE_WIDTH;
}

Platform::Scroller::CellView* DeckController::GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                                          int) {
    // An index without a team, or a missing prefab, gives no cell.
    if (!cellViewPrefab || dataIndex < 0 || dataIndex >= TeamCount()) return nullptr;
    auto* cell = dynamic_cast<DeckItem*>(list.GetCellView(cellViewPrefab.Get()));
    if (cell) ShowTeam(*cell, dataIndex);
    return cell;
}

// Draws one team into a cell, both for cells the scroller asks for and for visible ones being
// refreshed, which is why the index is checked again here.
void DeckController::ShowTeam(DeckItem& cell, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= TeamCount()) return;
    const auto& deck = deckList[static_cast<std::size_t>(dataIndex)];
    if (!deck) return;
    cell.GetGameObject()->SetActive(true);
    cell.GetGameObject()->SetName("Deck" + std::to_string(deck->deckNo));
    DeckItem::View view;
    view.cardViewType = cardViewType;
    // The in-use mark applies to practice teams alone.
    view.inUse = deckType == DeckType::PRACTICE && LocalData::User &&
                 LocalData::User->IsInUseDeck(deck->deckNo, DeckType::PRACTICE);
    view.rehearsal = deckType == DeckType::REHEARSAL;
    Engine::ObjectRef<DeckController> self(this);
    cell.SetUI(*deck, view, [self](std::shared_ptr<CardParam> param) {
        if (auto* page = self.Get()) page->CardAction(std::move(param));
    });
}

// Redraws the live cells in place. Unlike ReloadList, it does not reload the scroller or jump.
void DeckController::RefreshCurrentPage() {
    auto* list = scroller.Get();
    if (!list) return;
    for (auto* view : list->ActiveCellViews())
        if (auto* cell = dynamic_cast<DeckItem*>(view)) ShowTeam(*cell, view->dataIndex);
}

// Adds the page's state to the parameter from the tapped slot, then opens the card list. TakeParam
// reads the same fields when the parameter comes back.
void DeckController::CardAction(std::shared_ptr<CardParam> param) {
    if (!param) return;
    auto* list = scroller.Get();
    param->PageType = CardParam::ViewType::DECK_LIST;
    param->DeckList = deckList;
    // Set before anything is picked; it reaches IsEditDeck through TakeParam and not here, so
    // leaving without a pick marks no edit.
    param->IsDeckEdit = true;
    param->Deck = CurrentDeck();
    param->ScrollPosition = list ? list->NormalizedScrollPosition() : 0.0f;
    param->changeSceneMask = "capture";
    param->UserDeckList = userDeckList;
    param->DeckType = deckType;
    param->hideSceneType = Zelvin::Game::Scene::HideSceneType::DISABLE;
    ++_slotTaps;
    if (auto* scenes = AppliSceneManager::Instance()) scenes->AddPrefabScene("cardlist", param);
}

// Runs `then` at once when nothing is pending, otherwise after the question is answered. `then`
// also runs when the save was refused, so it has to check IsEditDeck itself.
void DeckController::AfterQuestion(std::function<void()> then) {
    if (!CheckDeckSave()) {
        then();
        return;
    }
    StartCoroutine(AfterQuestionRoutine(Engine::ObjectRef<DeckController>(this), std::move(then)));
}

Engine::Routine DeckController::AfterQuestionRoutine(Engine::ObjectRef<DeckController> self,
                                                     std::function<void()> then) {
    auto* page = self.Get();
    if (!page) co_return;
    // Awaited values are kept in locals, so their captures are not part of a temporary co_await
    // operand, the case described in SaveRoutine.
    auto closed = PageKit::WaitClosed(page->destoryDeckPopup.Get());
    co_await closed;
    // A save from the answer is waited for: the move happens only once the team is saved.
    auto saved = Engine::WaitUntil([self] {
        const auto* live = self.Get();
        // A page that is gone ends the wait too; otherwise the routine would wait for a flag
        // nobody can change.
        return !live || !live->_saving;
    });
    co_await saved;
    if (self.Get()) then();
}

void DeckController::OnSnapped(int dataIndex) {
    // Index 2 is team 3. Snaps during the page's own jumps, or back onto the current team, change
    // nothing and ask nothing.
    if (_jumping || dataIndex + 1 == currentDeckNo) return;
    Engine::ObjectRef<DeckController> self(this);
    AfterQuestion([self, dataIndex] {
        auto* page = self.Get();
        if (!page) return;
        if (page->IsEditDeck) {
            // Still not saved: back to the team it belongs to.
            page->JumpTo(page->currentDeckNo, 0.0f);
            return;
        }
        page->currentDeckNo = dataIndex + 1;
        page->CurrentDeckCalcPointUI();
    });
}

// Scrolls to a team, over `time` seconds or at once. _jumping stays up until the end, so snaps and
// arrow taps in between are ignored.
void DeckController::JumpTo(int deckNo, float time) {
    auto* list = scroller.Get();
    if (!list) return;
    _jumping = true;
    Engine::ObjectRef<DeckController> self(this);
    list->JumpToDataIndex(deckNo - 1, 0.0f, 0.0f, true, Platform::Tween::Ease::InSine, time, [self, deckNo] {
        auto* page = self.Get();
        if (!page) return;
        page->_jumping = false;
        page->currentDeckNo = deckNo;
        page->CurrentDeckCalcPointUI();
    });
    // For an immediate jump whose completion callback has not run yet, the end is handled here. If
    // the callback has run, _jumping is already down and this is skipped.
    if (time <= 0.0f && _jumping) {
        _jumping = false;
        currentDeckNo = deckNo;
        CurrentDeckCalcPointUI();
    }
}

void DeckController::ScrollButton(bool _next) {
    Engine::ObjectRef<DeckController> self(this);
    AfterQuestion([self, _next] {
        auto* page = self.Get();
        // Ignored while an edit is still pending after the question, and while an earlier jump is
        // under way.
        if (!page || page->IsEditDeck || page->_jumping) return;
        // Ten teams by the rule, but never past the kind's own count.
        const int teams = std::min(ARROW_TEAMS, page->TeamCount());
        // In a kind with 5 teams the arrows wrap within 5: _next true on team 1 leads to team 5.
        page->JumpTo(ArrowTarget(page->currentDeckNo, _next, teams), ARROW_TWEEN_TIME);
    });
}

void DeckController::ChangeTapDeckType(DeckType type) {
    Engine::ObjectRef<DeckController> self(this);
    AfterQuestion([self, type] {
        auto* page = self.Get();
        // If the edit is still pending after the question, the page stays on the present kind.
        if (!page || page->IsEditDeck) return;
        page->currentDeckNo = 1;
        // The kind is set before the list, the tabs and the reload, which all depend on it. Team 1
        // is chosen first because the new kind may have fewer teams.
        page->deckType = type;
        page->deckList = page->userDeckList[static_cast<int>(type)];
        page->SetTabs();
        page->ReloadList(0.0f);
        page->CurrentDeckCalcPointUI();
    });
}

void DeckController::ViewChange() {
    // Steps through the views and wraps: after VIEW_VARIANTS - 1 comes 0. Pages drawn later get
    // the same value through ShowTeam.
    cardViewType = (cardViewType + 1) % VIEW_VARIANTS;
    if (auto* list = scroller.Get())
        for (auto* page : list->GetGameObject()->GetComponentsInChildren<DeckItem>(true))
            page->ViewAction(cardViewType);
}

// Brings everything outside the scroller in line with the current team and kind. Call it after
// either changes; without a current team the old display stays.
void DeckController::CurrentDeckCalcPointUI() {
    auto deck = CurrentDeck();
    if (!deck) return;
    SetText(PwDetailPoint, PwDetailText(*deck));
    SetText(TeamNameText, deck->name.value_or(""));
    SetText(TeamNameLabel, TeamNameLabelText(currentDeckNo));
    // This kind has no arrows, number marks, looping or recommendation button.
    const bool favourite = deckType == DeckType::FAVERITE;
    ShowObject(PrvButton, !favourite);
    ShowObject(FwdButton, !favourite);
    if (auto* image = DeckNoEmptyImage.Get()) image->SetActive(!favourite);
    if (auto* image = DeckNoFullImage.Get()) image->SetActive(!favourite);
    if (auto* list = scroller.Get()) list->loop = !favourite;
    // Mark i belongs to team i + 1, so one mark at most is lit.
    for (std::size_t i = 0; i < deckNoImgList.size(); ++i)
        if (auto* mark = deckNoImgList[i].Get())
            mark->SetActive(!favourite && currentDeckNo == static_cast<int>(i) + 1);
    const bool inUse = deckType == DeckType::PRACTICE && LocalData::User &&
                       LocalData::User->IsInUseDeck(currentDeckNo, DeckType::PRACTICE);
    // A practice team that is in use can be neither filled automatically nor renamed.
    if (auto* button = FavoriteButton.Get()) button->SetEnable(!inUse);
    if (auto* button = TeamEdit.Get()) button->SetEnable(!inUse);
    ShowObject(FavoriteButton, !favourite);
    const bool rehearsal = deckType == DeckType::REHEARSAL;
    ShowObject(LabelingImage, rehearsal);
    if (auto* image = LabelingImage.Get(); image && rehearsal) {
        // The label is forced into 0 to 3, so -1 reads as 0 and 7 as 3. The size check after it
        // covers a shorter sprite list, in which case the old sprite stays.
        const auto label = static_cast<std::size_t>(std::clamp(deck->attribute, 0, 3));
        if (label < LabelingSpriteList.size()) image->SetSprite(LabelingSpriteList[label]);
    }
    ShowObject(SkillButton, deckType == DeckType::PRACTICE);
    if (auto* button = SkillButton.Get()) button->SetText(deckSkillType);
}

void DeckController::OpenSkillPopup() {
    if (auto deck = CurrentDeck()) AC::ShowDeckSkillPopup(deck, deckType);
}

void DeckController::OpenRecommendedPopup() {
    // The type is written with its namespace because the member of the same name, which holds the
    // template's name, hides it here.
    auto [body, choice] = MakeBody<Page::CardTop::RecommendedPopup>(RecommendedPopup);
    if (!choice) return;
    Engine::ObjectRef<Page::CardTop::RecommendedPopup> ref(choice);
    Engine::ObjectRef<DeckController> self(this);
    PageKit::OpenBody("おまかせ編成", body, CancelOk(PopupTypes::Size::S, [ref, self] {
                          auto* live = ref.Get();
                          if (!live) return;
                          live->TapList([self](int attribute, int status) {
                              if (auto* page = self.Get()) page->RecommendedCheck(attribute, status);
                          });
                      }));
}

// Takes the popup's indexes as enum values unchecked; MakeRecomendedDeck does the range checks.
void DeckController::RecommendedCheck(int _attributeIdx, int _statuvIdx) {
    auto deck = CurrentDeck();
    if (!deck) return;
    const auto cards = MakeRecomendedDeck(HeldCards(), static_cast<RecommendedDeckEnum>(_attributeIdx),
                                          static_cast<RecommendedDeckEnum>(_statuvIdx));
    WriteRecommended(*deck, cards);
    IsEditDeck = true;
    // The new team is drawn before the save is tried, so the player sees it even if the main team
    // is not full and the save is refused.
    RefreshCurrentPage();
    CurrentDeckCalcPointUI();
    EditedCurrentDeck();
}

void DeckController::OpenTeamName() {
    auto [body, rename] = MakeBody<Page::CardTop::TeamNamePopup>(TeamNamePopup);
    if (!rename) return;
    Engine::ObjectRef<Page::CardTop::TeamNamePopup> ref(rename);
    Engine::ObjectRef<DeckController> self(this);
    auto layout = CancelOk(PopupTypes::Size::S, [ref, self] {
        auto* live = ref.Get();
        auto* page = self.Get();
        // An empty name sends nothing, and the team keeps the one it has.
        if (!live || !page || live->inputUserName().empty()) return;
        page->StartCoroutine(RenameRoutine(self, live->inputUserName()));
    });
    auto* popup = PageKit::OpenBody("チーム名編集", body, std::move(layout));
    // The buttons are cancel first and OK second, so index 1 is OK. It is handed to the name popup
    // together with the present name.
    ButtonBase* ok = popup && popup->buttonList.size() > 1 ? popup->buttonList[1].Get() : nullptr;
    rename->Initialize(TeamNameText ? TeamNameText->GetText() : std::string(), ok);
}

void DeckController::ShowLabelingPopup() {
    auto [body, label] = MakeBody<SelectLabelingPopup>(LabelingPopup);
    if (!label) return;
    Engine::ObjectRef<SelectLabelingPopup> ref(label);
    Engine::ObjectRef<DeckController> self(this);
    for (auto& toggle : label->SelectToggleList)
        if (auto* live = toggle.Get())
            live->onValueChanged.AddListener([ref](bool) {
                if (auto* popup = ref.Get()) popup->OnChangeValue();
            });
    auto layout = CancelOk(PopupTypes::Size::M, [ref, self] {
        if (auto* live = ref.Get())
            live->SelectAttribute([self](int attribute) {
                if (auto* page = self.Get()) page->InsertLabel(attribute);
            });
    });
    layout.onOpened = [ref] {
        if (auto* live = ref.Get()) live->OnChangeValue();
    };
    PageKit::OpenBody("ラベリング設定", body, std::move(layout));
    label->OnChangeValue();
}

void DeckController::InsertLabel(int attribute) {
    // deckList holds a single kind, so the number alone finds the team. The routine gets a copy of
    // it, taken before any waiting.
    for (const auto& deck : deckList) {
        if (!deck || deck->deckNo != currentDeckNo) continue;
        StartCoroutine(LabelRoutine(Engine::ObjectRef<DeckController>(this), *deck, attribute));
        return;
    }
}

Engine::Routine DeckController::RenameRoutine(Engine::ObjectRef<DeckController> self, std::string name) {
    auto* page = self.Get();
    if (!page) co_return;
    // Number and kind are noted before the wait, because the player may have moved to another team
    // by the time the answer comes.
    const int deckNo = page->currentDeckNo;
    const int masterId = static_cast<int>(page->deckType);
    auto created = AppliAPIManager::CreateRequest<API::EditDeckNameRequest>();
    if (!created.Ok()) co_return;
    auto request = created.Value();
    request->SetData({masterId, name, deckNo});
    auto done = std::make_shared<bool>(false);
    request->Send(
        [done](const API::UserResponse& response) {
            if (LocalData::User && response.User) LocalData::User->UpdateDeck(response.User);
            *done = true;
        },
        {});
    bool* answered = done.get();
    auto wait = Engine::WaitUntil([answered] { return *answered; });
    co_await wait;
    (void)LocalData::Save();
    page = self.Get();
    if (!page) co_return;
    // The name is written to the full map and to the shown list, both looked up by the noted
    // number and kind. Card changes not yet saved are left alone.
    for (auto& [type, decks] : page->userDeckList)
        for (auto& deck : decks)
            if (deck && type == masterId && deck->deckNo == deckNo) deck->name = name;
    for (auto& deck : page->deckList)
        if (deck && deck->masterId == masterId && deck->deckNo == deckNo) deck->name = name;
    SetText(page->TeamNameText, name);
    ++page->_renamesDone;
    AC::SimpleMessage("チーム名を変更しました。");
}

// Sends the label for the team copied at the time of the choice, then brings the working teams in
// line with the user data.
Engine::Routine DeckController::LabelRoutine(Engine::ObjectRef<DeckController> self, Deck deck,
                                             int attribute) {
    auto created = AppliAPIManager::CreateRequest<API::DeckLabelRequest>();
    if (!created.Ok()) co_return;
    auto request = created.Value();
    request->SetData({deck.masterId, deck.deckNo, attribute});
    auto done = std::make_shared<bool>(false);
    request->Send(
        [done](const API::LabelResponse& response) {
            if (LocalData::User && response.User) {
                LocalData::User->UpdateDeck(response.User);
                LocalData::User->UpdateCard(response.User, nullptr);
            }
            *done = true;
        },
        {});
    bool* answered = done.get();
    auto wait = Engine::WaitUntil([answered] { return *answered; });
    co_await wait;
    if (LocalData::User) LocalData::User->CurrentDeckNo = deck.deckNo;
    (void)LocalData::Save();
    auto* page = self.Get();
    if (!page) co_return;
    AC::SimpleMessage("チームラベルを変更しました。");
    // Shows the new label's sprite directly; a label without a sprite leaves the image as it was.
    if (auto* image = page->LabelingImage.Get())
        if (attribute >= 0 && attribute < static_cast<int>(page->LabelingSpriteList.size()))
            image->SetSprite(page->LabelingSpriteList[static_cast<std::size_t>(attribute)]);
    // Copies the label and nothing else from each saved team to the working team of the same
    // number and kind, so pending card changes survive.
    if (LocalData::User)
        for (const auto& saved : LocalData::User->Deck) {
            if (!saved) continue;
            for (auto& [type, decks] : page->userDeckList)
                for (auto& working : decks)
                    if (working && type == saved->masterId && working->deckNo == saved->deckNo)
                        working->attribute = saved->attribute;
            for (auto& working : page->deckList)
                if (working && working->masterId == saved->masterId && working->deckNo == saved->deckNo)
                    working->attribute = saved->attribute;
        }
    ++page->_labelsDone;
}

}  // namespace Page::CardTop
