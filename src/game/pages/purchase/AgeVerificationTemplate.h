#pragma once

#include <string_view>

namespace Page::Purchase {

// The birth-date body the bundle "initial/components/popup/ageverification" names.
inline constexpr std::string_view AGE_VERIFICATION_TEMPLATE = "page/purchase/popup/AgeVerificationPopup";

void RegisterAgeVerificationTemplates();

}  // namespace Page::Purchase
