/*
 * Builds a pager from a list of tips and answers the scroller's questions about it. Initialize
 * writes each tip into one prototype cell and clones it, so the clones carry their content and
 * GetCellView only hands out the right one. Arrow buttons go through Scroll and the list's own
 * snapping through ScrollerSnapped; both end in UpdateCurrentPageIcon, which lights the dot and
 * stores the current index. RegisterTemplate builds the objects and must have wired them before
 * Initialize runs.
 */
#include "ui/tips/TipsController.h"

#include <algorithm>
#include <string>

#include "Assets/Sprite.h"
#include "Core/Resources.h"
#include "Core/Templates.h"
#include "Scroller/CellView.h"
#include "Scroller/Scroller.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/TemplateParts.h"

namespace Components {

using Platform::Scroller::CellView;
using Platform::Scroller::Scroller;

namespace {

// A tip cell's look; the controller fills a copy per tip.
class TipsCell : public Engine::Copyable<TipsCell, CellView> {};

}  // namespace

// Meant to run once per instance: cells, dots and listeners are added to whatever is already
// there. The list is taken by value because it is sorted here, by id.
void TipsController::Initialize(std::vector<DTO::DTOTips> tipsList) {
    std::stable_sort(tipsList.begin(), tipsList.end(),
                     [](const DTO::DTOTips& a, const DTO::DTOTips& b) { return a.id < b.id; });
    auto* templateCell = cellPrefab.Get();
    for (const auto& tip : tipsList) {
        // cellImage and cellText belong to the prototype cell, so they must be filled before the
        // clone below is made; the other way round each clone would show the previous tip.
        if (auto* image = cellImage.Get())
            image->SetSprite(Engine::Resources::Load<Engine::Sprite>("textures/tips/" + tip.image));
        if (auto* text = cellText.Get()) text->SetText(AC::ReplaceNewlineCode(tip.description));
        if (templateCell) {
            auto* copy =
                Engine::Instantiate(templateCell->GetGameObject(), templateCell->GetTransform()->Parent());
            auto* view = copy ? copy->GetComponent<CellView>() : nullptr;
            // The clones are originals for the scroller, not cells on show, so they stay hidden.
            if (copy) copy->SetActive(false);
            // A failed copy still adds an empty entry, which keeps cell indices in step with the
            // tips.
            cellList.emplace_back(view);
        }
        if (auto* dot = pageIconPrefab.Get(); dot && pageIconParent) {
            auto* copy = Engine::Instantiate(dot->GetGameObject(), pageIconParent->GetTransform());
            if (copy) copy->SetActive(true);
            pageIconList.emplace_back(copy ? copy->GetComponent<Engine::Image>() : nullptr);
        }
    }
    // Hidden only after the loop, when all copies have been taken. The visible ones are the
    // scroller's views and the dots activated above.
    if (templateCell) templateCell->GetGameObject()->SetActive(false);
    if (auto* dot = pageIconPrefab.Get()) dot->GetGameObject()->SetActive(false);
    // With two tips the loop needs four cells to wrap smoothly; the dots stay two.
    if (cellList.size() == 2) {
        // A separate copy is needed because a vector can't insert a range of itself: growing may
        // invalidate the iterators being read. Tips A and B become A, B, A, B.
        auto twice = cellList;
        cellList.insert(cellList.end(), twice.begin(), twice.end());
    }
    auto* list = scroller.Get();
    if (list) list->SetDataSource(this);
    Engine::ObjectRef<TipsController> self(this);
    // Counts the tips, not the cells. With none or one there is nowhere to page to, so the else
    // branch turns off looping, the arrows and the dots.
    if (tipsList.size() > 1) {
        if (list) {
            list->scrollerSnapped.AddListener(
                [self](Scroller& s, int cellIndex, int dataIndex, CellView* view) {
                    if (auto* p = self.Get()) p->ScrollerSnapped(s, cellIndex, dataIndex, view);
                });
        }
        if (auto* left = leftScrollButton.Get())
            left->onClick.AddListener([self] {
                if (auto* p = self.Get()) p->Scroll(false);
            });
        if (auto* right = rightScrollButton.Get())
            right->onClick.AddListener([self] {
                if (auto* p = self.Get()) p->Scroll(true);
            });
    } else {
        if (list) list->loop = false;
        if (auto* left = leftScrollButton.Get()) left->GetGameObject()->SetActive(false);
        if (auto* right = rightScrollButton.Get()) right->GetGameObject()->SetActive(false);
        if (auto* dots = pageIconParent.Get()) dots->SetActive(false);
    }
    // Comes after the cells, the data source and the loop setting, since the reload depends on all
    // three.
    if (list) list->ReloadData();
    UpdateCurrentPageIcon(0);
}

void TipsController::Open() {
    if (auto* p = popup.Get()) p->Open();
}

void TipsController::Close() {
    if (auto* p = popup.Get()) p->Close();
}

// Takes a data index, which with two tips runs from 0 to 3 over two dots.
void TipsController::UpdateCurrentPageIcon(int dataIndex) {
    int dots = static_cast<int>(pageIconList.size());
    int dot = dataIndex;
    // Folds the doubled cells back: with two dots, index 2 lights dot 0 and index 3 lights dot 1.
    // With three or more, index and dot are the same.
    if (dots <= 2 && dots > 0 && dataIndex >= dots) dot = dataIndex - dots;
    for (int i = 0; i < dots; ++i) {
        auto* image = pageIconList[static_cast<std::size_t>(i)].Get();
        if (!image) continue;
        bool current = i == dot;
        auto& sprite = current ? currentPageSprite : emptyPageSprite;
        // The sprites are optional; the colour alone already marks the current dot.
        if (sprite) image->SetSprite(sprite);
        image->SetColor(current ? Palette::PINK : Palette::DOT_EMPTY);
    }
    _currentDot = dot;
    // Keeps the unfolded index, because Scroll steps through cells: from 3 it must go on to 0, not
    // from dot 1 to 2.
    currentIndex = dataIndex;
}

// Wraps at both ends: with four cells, next from 3 gives 0 and back from 0 gives 3. currentIndex
// is not changed here but in the jump's callback or on a snap, so a second tap before that aims at
// the same cell.
void TipsController::Scroll(bool isNext) {
    int count = static_cast<int>(cellList.size());
    if (count == 0) return;
    int next = currentIndex + (isNext ? 1 : -1);
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
    auto* list = scroller.Get();
    if (!list) return;
    Engine::ObjectRef<TipsController> self(this);
    list->JumpToDataIndex(
        next, 0.0f, 0.0f, false, Platform::Tween::Ease::InSine, SCROLL_TIME,
        [self, next] {
            if (auto* p = self.Get()) p->UpdateCurrentPageIcon(next);
        },
        Platform::Scroller::LoopJumpDirection::Closest);
}

void TipsController::ScrollerSnapped(Scroller&, int, int dataIndex, CellView*) {
    UpdateCurrentPageIcon(dataIndex);
}

int TipsController::GetNumberOfCells(Scroller&) {
    return static_cast<int>(cellList.size());
}

// One cell is as wide as the scroller's view, so a single tip fills it.
float TipsController::GetCellViewSize(Scroller&, int) {
    return CELL_SIZE;
}

CellView* TipsController::GetCellView(Scroller& list, int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(cellList.size())) return nullptr;
    auto* prepared = cellList[static_cast<std::size_t>(dataIndex)].Get();
    if (!prepared) return nullptr;
    // Each prepared cell holds its own tip, so each needs its own identifier; with a shared one, a
    // view made for one tip could stand in for another.
    prepared->cellIdentifier = std::to_string(dataIndex);
    auto* view = list.GetCellView(prepared);
    if (view) view->cellIdentifier = std::to_string(dataIndex);
    return view;
}

void TipsController::RegisterTemplate() {
    using namespace TemplateParts;
    Engine::Templates::Register(std::string(TEMPLATE), [](Engine::GameObject& root) {
        auto* rt = root.GetTransform()->AsRect();
        if (!rt) rt = root.AddComponent<Engine::RectTransform>();
        // The view below is 264 of these 288 high and sits 12 above the middle, so it reaches the
        // top edge and leaves 24 at the bottom for the dots.
        rt->SetSizeDelta({CELL_SIZE, 288.0f});

        auto* view = Centred(root, "Scroller", {0.0f, 12.0f}, {CELL_SIZE, 264.0f});
        // Clips the neighbouring cells, which lie outside the view until scrolled in.
        view->AddComponent<Engine::RectMask2D>();
        auto* list = view->AddComponent<Scroller>();
        list->scrollDirection = Platform::Scroller::ScrollDirection::Horizontal;
        list->loop = true;
        list->snapping = true;
        auto* container = Stretch(*view, "Container");
        auto* cell = Child(*container, "Cell", {0.0f, 0.0f}, {0.0f, 1.0f}, {CELL_SIZE / 2.0f, 0.0f},
                           {CELL_SIZE, 0.0f});
        auto* cellView = cell->AddComponent<TipsCell>();
        auto* picture = Child(*cell, "Image", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -86.0f}, {440.0f, 172.0f});
        auto* image = Fill(*picture, Engine::Color::white());
        auto* label = Child(*cell, "Text", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 40.0f}, {-120.0f, 76.0f});
        auto* text = Label(*label, 22, {0.25f, 0.2f, 0.25f, 1.0f}, Engine::TextAnchor::MiddleCenter);

        auto* dots = Child(root, "Dots", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -6.0f}, {300.0f, 16.0f});
        auto* row = dots->AddComponent<Engine::HorizontalLayoutGroup>();
        row->spacing = 12.0f;
        row->childAlignment = Engine::TextAnchor::MiddleCenter;
        // Together with the two settings below, this lets the dots keep their own 16 by 16 size.
        row->childForceExpandWidth = false;
        row->childControlWidth = false;
        row->childControlHeight = false;
        auto* dot = Centred(*dots, "Dot", {0.0f, 0.0f}, {16.0f, 16.0f});
        auto* dotImage = Fill(*dot, Palette::DOT_EMPTY);

        // Captures by reference, which holds because it is called only while this builder runs.
        auto arrow = [&](const std::string& name, float x, const std::string& glyph) {
            auto* go = Centred(root, name, {x, 12.0f}, {56.0f, 56.0f});
            Fill(*go, {0.93f, 0.36f, 0.55f, 0.9f});
            auto* labelGo = Stretch(*go, "Label");
            Label(*labelGo, 30, Engine::Color::white(), Engine::TextAnchor::MiddleCenter)->SetText(glyph);
            return go->AddComponent<ButtonBase>();
        };
        // Half the width less 40 puts the arrows at -332 and 332, inside the edges at -372 and
        // 372.
        auto* left = arrow("Left", -CELL_SIZE / 2.0f + 40.0f, "<");
        auto* right = arrow("Right", CELL_SIZE / 2.0f - 40.0f, ">");

        // The page sprites and the popup are not set here; until they are, the dots differ by
        // colour alone and Open and Close do nothing.
        auto* tips = root.AddComponent<TipsController>();
        tips->scroller = list;
        tips->cellPrefab = cellView;
        tips->cellImage = image;
        tips->cellText = text;
        tips->pageIconParent = dots;
        tips->pageIconPrefab = dotImage;
        tips->leftScrollButton = left;
        tips->rightScrollButton = right;
    });
}

}  // namespace Components
