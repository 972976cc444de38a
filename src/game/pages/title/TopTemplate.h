#pragma once

namespace Page::Top {

// The title page, its policy body and the data-transfer popups; called by the feature's registration only.
void RegisterTopTemplates();

}  // namespace Page::Top
