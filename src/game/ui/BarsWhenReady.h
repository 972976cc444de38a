#pragma once

#include <functional>

namespace Components {
class Header;
}
class Footer;

// The header and footer are made from their bundles on a later frame the first time. A page
// that sets them up right after asking for them runs its settings through here: at once when the
// bar exists, else on the first frame it does (given up after a few seconds of frames).
namespace Bars {

void WhenHeaderReady(std::function<void(Components::Header&)> apply);
void WhenFooterReady(std::function<void(Footer&)> apply);

// The common page opening: the header created, shown with `type` and `title` (no tips page),
// and the footer created and shown or hidden.
void ShowTitled(int headerType, const char* title, bool footerVisible);

}  // namespace Bars
