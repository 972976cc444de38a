/*
 * Holds layout sizes, a priority and an ignore flag as plain values that the layout code reads
 * through the two interfaces. The setters store what they are given, with no clamping and no
 * rebuild request; AppendLayoutInputs is what puts the current values before a probe.
 */
#pragma once

#include "UI/ILayoutElement.h"
#include "UI/UIBehaviour.h"

namespace Engine {

// Explicit layout sizes for its object; -1 leaves a size to the other elements. With priority 1
// it wins over the object's text or image. ignoreLayout takes the object out of its parent group.
class LayoutElement : public Copyable<LayoutElement, UIBehaviour>,
                      public ILayoutElement,
                      public ILayoutIgnorer {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement& other) = default;

    [[nodiscard]] bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    [[nodiscard]] float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float v) { _minWidth = v; }
    [[nodiscard]] float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float v) { _preferredWidth = v; }
    [[nodiscard]] float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float v) { _flexibleWidth = v; }
    [[nodiscard]] float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float v) { _minHeight = v; }
    [[nodiscard]] float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float v) { _preferredHeight = v; }
    [[nodiscard]] float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float v) { _flexibleHeight = v; }
    [[nodiscard]] int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int v) { _layoutPriority = v; }
    // Feeds the probe every value this element contributes to layout, in a fixed order. A new
    // field that affects layout has to be added here as well, or a change to it would not reach
    // the probe.
    bool AppendLayoutInputs(Detail::LayoutProbe& probe) const override {
        for (float v :
             {_minWidth, _preferredWidth, _flexibleWidth, _minHeight, _preferredHeight, _flexibleHeight})
            probe.Add(v);
        probe.Add(_layoutPriority);
        probe.Add(_ignoreLayout);
        return true;
    }

private:
    bool _ignoreLayout = false;
    // All six sizes start at -1, so a new element leaves the object's sizes alone until one is
    // set. Zero is different: it is a real size.
    float _minWidth = -1.0f;
    float _preferredWidth = -1.0f;
    float _flexibleWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

}  // namespace Engine
