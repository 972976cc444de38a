#pragma once

namespace Page {

// The title feature: the title page, registration and data-transfer templates.
void RegisterTitle();

}  // namespace Page
