#include "ui/cards/CommonDeckSelectScroller.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "UI/Toggle.h"
#include "masterdata/accessors/ConstantMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/cards/CommonDeckSelectScrollerItem.h"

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
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        Engine::Debug::LogWarning("team picker: constant " + std::to_string(DECK_MAX_CONSTANT) + " \"" +
                                  text + "\" is no team count; showing " + std::to_string(DEFAULT_DECK_MAX));
        return DEFAULT_DECK_MAX;
    }
    return value;
}

}  // namespace

void CommonDeckSelectScroller::Initialize(bool showMainSupportLabel) {
    if (_isInitialized) return;
    _isInitialized = true;
    if (_scrollerItemPrefab) {
        auto* made = Engine::Instantiate(_scrollerItemPrefab->GetGameObject(), GetTransform());
        _initializedScrollerItem = made ? made->GetComponent<CommonDeckSelectScrollerItem>() : nullptr;
        if (_initializedScrollerItem) {
            _initializedScrollerItem->Initialize(showMainSupportLabel);
            made->SetActive(false);
        }
    }
    _maxDeckNum = DeckMax();
    for (int i = 0; i < _maxDeckNum && _scrollerProgressDotPrefab && _scrollerProgressDotArea; ++i) {
        auto* dot =
            Engine::Instantiate(_scrollerProgressDotPrefab->GetGameObject(), _scrollerProgressDotArea.Get());
        if (!dot) continue;
        dot->SetActive(true);
        _scrollerProgressDotList.emplace_back(dot->GetComponent<Engine::Toggle>());
    }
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
    _currentDeckListIndex = -1;
    _deckType = deckType;
    const User* user = LocalData::User.get();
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
    if (_scroller) _scroller->ReloadData();
    if (_deckList.empty()) return;
    JumpToDataIndex(std::clamp(initialDeckNo, 1, static_cast<int>(_deckList.size())) - 1, false);
}

const Deck& CommonDeckSelectScroller::currentDeck() const {
    static const Deck none = Deck::Empty();
    if (_currentDeckListIndex < 0 || _currentDeckListIndex >= static_cast<int>(_deckList.size())) return none;
    return _deckList[_currentDeckListIndex];
}

void CommonDeckSelectScroller::Refresh() {
    SetData(_deckType, currentDeck().deckNo);
}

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
    if (index == _currentDeckListIndex || index < 0 || index >= static_cast<int>(_deckList.size())) return;
    _currentDeckListIndex = index;
    // Only one dot shows the page.
    for (std::size_t i = 0; i < _scrollerProgressDotList.size(); ++i)
        if (auto* dot = _scrollerProgressDotList[i].Get())
            dot->SetIsOnWithoutNotify(static_cast<int>(i) == index);
    if (OnChangeSelectedDeck.ListenerCount() > 0) OnChangeSelectedDeck.Invoke(_deckList[index]);
}

void CommonDeckSelectScroller::OnClickNext() {
    int i = _currentDeckListIndex + 1;
    if (i >= static_cast<int>(_deckList.size())) {
        if (!_scroller || !_scroller->loop) return;
        i = 0;
    }
    JumpToDataIndex(i, true);
}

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
    cell->GetGameObject()->SetActive(true);
    cell->SetData(_deckList[dataIndex].CardList());
    return cell;
}

void CommonDeckSelectScroller::OnDestroy() {
    if (_scroller) _scroller->scrollerSnapped.RemoveListener(_snapped);
    if (_nextButton) _nextButton->onClick.RemoveAllListeners();
    if (_prevButton) _prevButton->onClick.RemoveAllListeners();
}

}  // namespace Components::CommonDeckSelectScroller
