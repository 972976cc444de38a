#pragma once

namespace Page {

void RegisterProfile();

}  // namespace Page
