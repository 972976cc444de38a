/*
 * Shows the teams of one deck type as pages in a snapping scroller and keeps track of the selected
 * page. Initialize has to run first, because it reads the page count and wires the listeners;
 * SetData then fills _deckList, reloads the scroller and jumps to a page. Arrow clicks also go
 * through JumpToDataIndex, and both a finished jump and a snap end in OnSelectDeck, which stores
 * the index, moves the dots and fires OnChangeSelectedDeck. The scroller pulls its pages from
 * _deckList through the data source methods. The builder at the end assembles the hidden template.
 */
#include "ui/cards/CommonDeckSelectScroller.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Toggle.h"
#include "UI/ToggleGroup.h"
#include "masterdata/accessors/ConstantMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/CommonDeckSelectScrollerItem.h"
#include "ui/icon/Icon.h"

namespace Components::CommonDeckSelectScroller {

namespace {

constexpr int DECK_MAX_CONSTANT = 1;
constexpr float JUMP_TIME = 0.3f;

constexpr int DEFAULT_DECK_MAX = 5;

// A row that does not read as a count leaves the picker its usual five pages rather than none.
int DeckMax() {
    const std::string& text = Zelvin::Game::MasterDataAccessor::constant->Find(DECK_MAX_CONSTANT).value;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a positive int: "8" gives 8, while "8a", " 8", "0" and a number too
    // large for int all fall back to the default.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        Engine::Debug::LogWarning("team picker: constant " + std::to_string(DECK_MAX_CONSTANT) + " \"" +
                                  text + "\" is no team count; showing " + std::to_string(DEFAULT_DECK_MAX));
        return DEFAULT_DECK_MAX;
    }
    return value;
}

}  // namespace

void CommonDeckSelectScroller::Initialize(bool showMainSupportLabel) {
    // A second run would add the dots and listeners again. The label choice of the first call
    // therefore stays.
    if (_isInitialized) return;
    _isInitialized = true;
    if (_scrollerItemPrefab) {
        // GetCellView hands this inactive copy to the scroller as the model for its cells, so its
        // icons and label are set up before a page is requested.
        auto* made = Engine::Instantiate(_scrollerItemPrefab->GetGameObject(), GetTransform());
        _initializedScrollerItem = made ? made->GetComponent<CommonDeckSelectScrollerItem>() : nullptr;
        if (_initializedScrollerItem) {
            _initializedScrollerItem->Initialize(showMainSupportLabel);
            made->SetActive(false);
        }
    }
    // Sets both the number of dots and the length of _deckList, so that dot i stands for page i.
    // Before this line the count is 0 and SetData would build an empty list.
    _maxDeckNum = DeckMax();
    for (int i = 0; i < _maxDeckNum && _scrollerProgressDotPrefab && _scrollerProgressDotArea; ++i) {
        auto* dot =
            Engine::Instantiate(_scrollerProgressDotPrefab->GetGameObject(), _scrollerProgressDotArea.Get());
        if (!dot) continue;
        dot->SetActive(true);
        _scrollerProgressDotList.emplace_back(dot->GetComponent<Engine::Toggle>());
    }
    // The listeners hold this reference instead of a bare this, and do nothing once Get returns
    // null.
    Engine::ObjectRef<CommonDeckSelectScroller> self(this);
    if (_scroller) {
        _scroller->SetDataSource(this);
        _snapped = _scroller->scrollerSnapped.AddListener(
            [self](Platform::Scroller::Scroller&, int, int dataIndex, Platform::Scroller::CellView*) {
                if (auto* picker = self.Get()) picker->OnSelectDeck(dataIndex);
            });
    }
    if (_nextButton)
        _nextButton->onClick.AddListener([self] {
            if (auto* picker = self.Get()) picker->OnClickNext();
        });
    if (_prevButton)
        _prevButton->onClick.AddListener([self] {
            if (auto* picker = self.Get()) picker->OnClickPrev();
        });
}

void CommonDeckSelectScroller::SetData(DeckType deckType, int initialDeckNo) {
    _deckList.clear();
    // Forgetting the index lets OnSelectDeck accept the coming jump even when it lands on the same
    // page as before, so listeners hear about the rebuilt list.
    _currentDeckListIndex = -1;
    _deckType = deckType;
    const User* user = LocalData::User.get();
    // Entry n - 1 belongs to team n whatever the order of user->Deck. If the user holds teams 3
    // and 1 of five, entries 0 and 2 are copies of those and the rest are blanks. Of two decks
    // with the same number the first is taken, and without a user each page is blank.
    for (int n = 1; n <= _maxDeckNum; ++n) {
        std::shared_ptr<Deck> held;
        if (user)
            for (const auto& deck : user->Deck)
                if (deck && deck->masterId == static_cast<int>(deckType) && deck->deckNo == n) {
                    held = deck;
                    break;
                }
        if (held) {
            _deckList.push_back(*held);
            continue;
        }
        Deck blank = Deck::Empty();
        blank.masterId = static_cast<int>(deckType);
        blank.deckNo = n;
        blank.attribute = 0;
        blank.name = "チーム" + std::to_string(n);
        _deckList.push_back(std::move(blank));
    }
    // The scroller has to know the new list before the jump addresses it by index.
    if (_scroller) _scroller->ReloadData();
    // std::clamp requires its upper bound not to be below the lower one, which an empty list would
    // violate.
    if (_deckList.empty()) return;
    // Turns a team number into an index: with five teams, 3 gives 2, 0 gives 0 and 9 gives 4.
    JumpToDataIndex(std::clamp(initialDeckNo, 1, static_cast<int>(_deckList.size())) - 1, false);
}

// The reference points into _deckList and is good only until the next SetData; copy the deck to
// keep it longer. With no selection it refers to a shared empty deck instead.
const Deck& CommonDeckSelectScroller::currentDeck() const {
    static const Deck none = Deck::Empty();
    if (_currentDeckListIndex < 0 || _currentDeckListIndex >= static_cast<int>(_deckList.size())) return none;
    return _deckList[_currentDeckListIndex];
}

// Rebuilds the list from the user's current decks and stays on the same team. The number is passed
// by value, so it outlives the clearing of the list it was read from.
void CommonDeckSelectScroller::Refresh() {
    SetData(_deckType, currentDeck().deckNo);
}

// Does not change the selection itself: that happens in OnSelectDeck when the scroller reports the
// jump as complete, or at once when there is no scroller.
void CommonDeckSelectScroller::JumpToDataIndex(int dataIndex, bool isAnimation, bool) {
    Engine::ObjectRef<CommonDeckSelectScroller> self(this);
    auto done = [self, dataIndex] {
        if (auto* picker = self.Get()) picker->OnSelectDeck(dataIndex);
    };
    if (!_scroller) {
        done();
        return;
    }
    _scroller->JumpToDataIndex(dataIndex, 0.0f, 0.0f, false, Platform::Scroller::Scroller::Ease::InSine,
                               isAnimation ? JUMP_TIME : 0.0f, done);
}

void CommonDeckSelectScroller::OnSelectDeck(int index) {
    // The completion of a jump and the snap event can both report the same page; the second report
    // is dropped here, so listeners are told once.
    if (index == _currentDeckListIndex || index < 0 || index >= static_cast<int>(_deckList.size())) return;
    _currentDeckListIndex = index;
    // Only one dot shows the page.
    for (std::size_t i = 0; i < _scrollerProgressDotList.size(); ++i)
        if (auto* dot = _scrollerProgressDotList[i].Get())
            dot->SetIsOnWithoutNotify(static_cast<int>(i) == index);
    // The index is already stored, so a listener that calls currentDeck gets the new team.
    if (OnChangeSelectedDeck.ListenerCount() > 0) OnChangeSelectedDeck.Invoke(_deckList[index]);
}

// On the last page this wraps to the first only if the scroller loops: with five teams, index 4
// becomes 5 and then 0. Otherwise the click does nothing.
void CommonDeckSelectScroller::OnClickNext() {
    int i = _currentDeckListIndex + 1;
    if (i >= static_cast<int>(_deckList.size())) {
        if (!_scroller || !_scroller->loop) return;
        i = 0;
    }
    JumpToDataIndex(i, true);
}

// Mirrors OnClickNext: from index 0 a looping scroller goes to the last team, and any other stays
// put.
void CommonDeckSelectScroller::OnClickPrev() {
    int i = _currentDeckListIndex - 1;
    if (i < 0) {
        if (!_scroller || !_scroller->loop) return;
        i = static_cast<int>(_deckList.size()) - 1;
    }
    JumpToDataIndex(i, true);
}

int CommonDeckSelectScroller::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_deckList.size());
}

float CommonDeckSelectScroller::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return _scrollerItemWidth;
}

Platform::Scroller::CellView* CommonDeckSelectScroller::GetCellView(Platform::Scroller::Scroller& scroller,
                                                                    int dataIndex, int) {
    auto* cell =
        dynamic_cast<CommonDeckSelectScrollerItem*>(scroller.GetCellView(_initializedScrollerItem.Get()));
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_deckList.size())) return cell;
    // The model cell was switched off in Initialize, so a cell made from it has to be switched on.
    cell->GetGameObject()->SetActive(true);
    cell->SetData(_deckList[dataIndex].CardList());
    return cell;
}

// Removes only its own listener from the scroller, by token, but clears the click listeners of
// both buttons completely.
void CommonDeckSelectScroller::OnDestroy() {
    if (_scroller) _scroller->scrollerSnapped.RemoveListener(_snapped);
    if (_nextButton) _nextButton->onClick.RemoveAllListeners();
    if (_prevButton) _prevButton->onClick.RemoveAllListeners();
}

// Wires the parts by hand into the fields that Initialize reads. The page, the dot and the picker
// itself are left inactive because they serve as models to copy.
CommonDeckSelectScroller* BuildCommonDeckSelectScroller(Engine::GameObject& root) {
    using namespace TemplateParts;
    namespace Size = Palette::TextSize;
    using Engine::Vector2;
    constexpr Vector2 PAGE{480.0f, 110.0f};
    auto* go = Box(root, "CommonDeckSelectScroller", Centre({0.0f, 0.0f}, {640.0f, 170.0f}), Palette::CLEAR);
    auto* picker = go->AddComponent<CommonDeckSelectScroller>();
    auto* list = Box(*go, "Scroller", Centre({0.0f, 15.0f}, PAGE), Palette::CLEAR);
    list->AddComponent<Engine::RectMask2D>();
    auto* scroller = list->AddComponent<Platform::Scroller::Scroller>();
    scroller->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
    scroller->snapping = true;
    picker->_scroller = scroller;
    // The page is as wide as the scroller's box, so one team fills the view at a time.
    picker->_scrollerItemWidth = PAGE.x;

    auto* page = Box(*go, "Page", Centre({0.0f, 0.0f}, PAGE), Palette::CLEAR);
    auto* item = page->AddComponent<CommonDeckSelectScrollerItem>();
    item->cellIdentifier = "deck_page";
    // The icon template has to be registered before the next line can instantiate it.
    if (!Engine::Templates::Contains(Icon::TEMPLATE)) Icon::RegisterTemplate();
    item->_iconPrefab = Engine::InstantiateAs<Icon>(Icon::TEMPLATE, page->GetTransform());
    if (auto* icon = item->_iconPrefab.Get()) icon->GetGameObject()->SetActive(false);
    // Matches the 88 by 88 slots below; five of them take 440 of the page's 480 width.
    item->_iconSize = 88.0f;
    auto* slots = Box(*page, "Slots", Stretch(), Palette::CLEAR);
    Row(*slots, 6.0f);
    for (int i = 0; i < CommonDeckSelectScrollerItem::DISPLAY_CARD_ICON_NUM; ++i)
        item->_iconAreaList.emplace_back(
            Rect(*slots, "Slot" + std::to_string(i + 1), Centre({0.0f, 0.0f}, {88.0f, 88.0f}))
                ->GetTransform());
    auto* labels = Rect(*page, "MainSupportLabel", BottomLeft({60.0f, 10.0f}, {100.0f, 20.0f}));
    Label(*labels, "Main", Stretch(), {Size::TINY, Palette::INK_SOFT}, "リーダー");
    item->_mainSupportLabelArea = labels;
    page->SetActive(false);
    picker->_scrollerItemPrefab = item;

    auto* dots = Box(*go, "Dots", BottomCentre({0.0f, 10.0f}, {200.0f, 20.0f}), Palette::CLEAR);
    Row(*dots, 8.0f);
    dots->AddComponent<Engine::ToggleGroup>();
    picker->_scrollerProgressDotArea = dots->GetTransform();
    auto* dot = Box(*go, "Dot", Centre({0.0f, 0.0f}, {16.0f, 16.0f}), Palette::MIST);
    auto* toggle = dot->AddComponent<Engine::Toggle>();
    toggle->graphic = Box(*dot, "On", Stretch(), Palette::PINK)->GetComponent<Engine::Image>();
    dot->SetActive(false);
    picker->_scrollerProgressDotPrefab = toggle;
    picker->_prevButton =
        Button(*go, "PrevButton", Centre({-258.0f, 15.0f}, {32.0f, 80.0f}), Palette::INK_SOFT, "<");
    picker->_nextButton =
        Button(*go, "NextButton", Centre({258.0f, 15.0f}, {32.0f, 80.0f}), Palette::INK_SOFT, ">");
    go->SetActive(false);
    return picker;
}

}  // namespace Components::CommonDeckSelectScroller
