#pragma once

namespace Page {

// The challenge list and the beginner challenge page.
void RegisterChallenge();

}  // namespace Page
