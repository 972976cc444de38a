#pragma once

namespace Engine {

// Layout participants. Sizes below 0 mean "no opinion"; among the enabled elements of one
// object the highest layoutPriority decides, and equal priorities take the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the sizes are read (horizontal first, then vertical).
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    [[nodiscard]] virtual float MinWidth() const = 0;
    [[nodiscard]] virtual float PreferredWidth() const = 0;
    [[nodiscard]] virtual float FlexibleWidth() const = 0;
    [[nodiscard]] virtual float MinHeight() const = 0;
    [[nodiscard]] virtual float PreferredHeight() const = 0;
    [[nodiscard]] virtual float FlexibleHeight() const = 0;
    [[nodiscard]] virtual int LayoutPriority() const = 0;
};

// Drives rectangles: called top-down after the sizes are known, horizontal then vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Drives its children.
class ILayoutGroup : public ILayoutController {};

// Drives its own rectangle; runs before the other controllers of its object.
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups leave out when it answers true.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    [[nodiscard]] virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engine
