/*
 * Declares the pager for tips, which is both a component with its own buttons and dots and the
 * data source its scroller asks for cells. Initialize has to fill cellList before the scroller can
 * get anything from it.
 */
#pragma once

#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "masterdata/records/DTOTips.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine
namespace Platform::Scroller {
class CellView;
class Scroller;
}  // namespace Platform::Scroller
class ButtonBase;
class Popup;

namespace Components {

// Pages through a list of tips with left and right buttons and page dots. It is the body of the
// popup the facade opens around it, and the data source of its looping list.
class TipsController : public Engine::Copyable<TipsController, Engine::Behaviour>,
                       public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr std::string_view TEMPLATE = "components/tips/TipsController";
    // Serves as the width of the root, the view and a cell alike, so that one page shows one tip.
    static constexpr float CELL_SIZE = 744.0f;
    static constexpr float SCROLL_TIME = 0.3f;

    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    // The prototype: Initialize writes each tip into it through cellImage and cellText, then
    // clones it.
    Engine::ObjectRef<Platform::Scroller::CellView> cellPrefab;
    Engine::ObjectRef<Engine::Image> cellImage;
    Engine::ObjectRef<Engine::Text> cellText;
    Engine::ObjectRef<Engine::GameObject> pageIconParent;
    Engine::ObjectRef<Engine::Image> pageIconPrefab;
    // Either sprite may be null; the dot then keeps the image it has and changes colour only.
    std::shared_ptr<Engine::Sprite> emptyPageSprite;
    std::shared_ptr<Engine::Sprite> currentPageSprite;
    Engine::ObjectRef<ButtonBase> leftScrollButton;
    Engine::ObjectRef<ButtonBase> rightScrollButton;
    // One prepared cell per tip in id order, except that two tips give four entries. pageIconList
    // is not doubled, so the sizes can differ.
    std::vector<Engine::ObjectRef<Platform::Scroller::CellView>> cellList;
    std::vector<Engine::ObjectRef<Engine::Image>> pageIconList;
    // An index into cellList, not into the dots; with two tips it can reach 3.
    int currentIndex = 0;
    // The popup this body sits in.
    Engine::ObjectRef<Popup> popup;

    void Initialize(std::vector<DTO::DTOTips> tipsList);
    void Open();
    void Close();
    void UpdateCurrentPageIcon(int dataIndex);
    void Scroll(bool isNext);
    void ScrollerSnapped(Platform::Scroller::Scroller& scroller, int cellIndex, int dataIndex,
                         Platform::Scroller::CellView* cellView);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    // The dot lit for `dataIndex`.
    [[nodiscard]] int CurrentDot() const { return _currentDot; }

    static void RegisterTemplate();

private:
    // Always set together with currentIndex by UpdateCurrentPageIcon.
    int _currentDot = 0;

public:
    // Holds every ObjectRef member, the two vectors included; a new one belongs here as well. The
    // sprites are shared pointers and stay out.
    static constexpr auto REFS = Engine::Refs(
        &TipsController::scroller, &TipsController::cellPrefab, &TipsController::cellImage,
        &TipsController::cellText, &TipsController::pageIconParent, &TipsController::pageIconPrefab,
        &TipsController::leftScrollButton, &TipsController::rightScrollButton, &TipsController::cellList,
        &TipsController::pageIconList, &TipsController::popup);
};

}  // namespace Components
