#pragma once

namespace Page {

// The gacha pages' templates.
void RegisterGacha();

}  // namespace Page
