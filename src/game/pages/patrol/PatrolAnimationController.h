#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ZelvinFixture.h"

namespace Engine {
class TemplateAsset;
}

namespace Page::Patrol {

// Loads the animated popup templates of the patrol and report pages from their bundles.
class PatrolAnimationController : public Zelvin::Game::ZelvinFixture {
public:
    using Action = std::function<void(std::shared_ptr<Engine::TemplateAsset>)>;
    using Missing = std::function<void()>;

    static constexpr const char* partrolPah = "partial/animations/patrol/";
    static constexpr const char* NORMAL = "normal/normalpopup";
    static constexpr const char* RARE = "rare/rarepopup";
    static constexpr const char* SUPER_RARE = "super_rare/super_rarepopup";
    static constexpr const char* PHOTO = "photo/photopopup";
    static constexpr const char* REPORT = "report/reportpopup";
    static constexpr const char* SUBMISSION = "submission/submissionpopup";

    // The bundle's template to `action`; a bundle that does not load or holds no template goes to
    // `missing` instead (when given), so a chain waiting for it can go on.
    void LoadingAnimation(const std::string& path, Action action, Missing missing = {});
    // Rarity 1 to 3 has its banner; any other rarity asks for the bare prefix, which names none.
    void PatrolCompleteAnimation(int rarity, Action action, Missing missing = {});
    void PatrolPhotoGetAnimation(Action action, Missing missing = {});
    void ReportCompleteAnimation(Action action, Missing missing = {});
    void ReportSubmitCompleteAnimation(Action action, Missing missing = {});

    [[nodiscard]] static std::string CompletePath(int rarity);
};

}  // namespace Page::Patrol
