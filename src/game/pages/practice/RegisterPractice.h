#pragma once

namespace Page {

// The practice play: the page "game" and its result stand-in.
void RegisterPractice();

}  // namespace Page
