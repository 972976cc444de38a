/*
 * Places a copy of a bundle's figure in the scene and repairs its skeleton from the same bundle if
 * the copy arrives without a valid one.
 */
#include "pages/rehearsal/RehearsalFigures.h"

#include <utility>

#include "Assets/SkeletonData.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "media/MarrowGenerator.h"

namespace Page::Rehearsal {

Engine::GameObject* MakeRehearsalFigure(const FacadeBundles::Data& data, Engine::Transform* parent,
                                        float scale, int orderInLayer) {
    auto asset = FacadeBundles::Template(data);
    // A missing template or parent ends in the same null result as a failed copy, so callers have
    // one case to check.
    auto* figure = asset && parent ? Engine::Instantiate(*asset, parent) : nullptr;
    if (!figure) return nullptr;
    figure->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    figure->GetTransform()->SetLocalScale({scale, scale, 0.0f});
    auto* skeleton = figure->GetComponent<Platform::Skeleton::SkeletonAnimation>();
    const auto loader = data.assetBundleLoader();
    auto skeletonData = loader ? loader->LoadAsset<Engine::SkeletonData>(FIGURE_SKELETON) : nullptr;
    // Only an invalid skeleton is rebuilt. If the data cannot be loaded or converted, the figure
    // is still returned, with its skeleton as it was. The asset has to be assigned before
    // Initialize, which works from it.
    if (skeleton && !skeleton->IsValid() && skeletonData) {
        if (auto made = Platform::Skeleton::SkeletonDataAsset::FromAsset(skeletonData)) {
            skeleton->skeletonDataAsset = std::move(made).Value();
            skeleton->Initialize(true);
        }
    }
    if (auto* generator = figure->GetComponent<MarrowGenerator>()) generator->SetOrderInLayer(orderInLayer);
    return figure;
}

}  // namespace Page::Rehearsal
