#pragma once

#include "model/Url.h"

// The settings record's resource address reaches the two bundle catalogues of the asset
// delivery through this.
class CatalogueLocation final : public Logic::ICatalogueLocation {
public:
    [[nodiscard]] bool IsInitialRemote() const override;
    [[nodiscard]] bool IsPartialRemote() const override;
    void SetInitialBaseURL(std::string_view url) override;
    void SetPartialBaseURL(std::string_view url) override;
    // Installs one as the current location.
    static void Install();
};
