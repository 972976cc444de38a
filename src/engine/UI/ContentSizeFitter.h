#pragma once

#include "UI/ILayoutElement.h"
#include "UI/LayoutRebuilder.h"
#include "UI/UIBehaviour.h"

namespace Engine {

// Sizes its own rectangle to the min or preferred size of its layout elements (a text, a layout
// group on the same object), keeping its anchors.
class ContentSizeFitter : public Copyable<ContentSizeFitter, UIBehaviour>, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other) = default;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool AppendLayoutInputs(Detail::LayoutProbe& probe) const override {
        probe.Add(static_cast<int>(horizontalFit));
        probe.Add(static_cast<int>(verticalFit));
        return true;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    Detail::LayoutInputs _inputs;
};

}  // namespace Engine
