#pragma once

#include "Math/Color.h"

// The game's colours and text sizes, shared by every template (no colour literals in builders).
namespace Palette {

inline constexpr Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Engine::Color INK{0.29f, 0.2f, 0.26f, 1.0f};
inline constexpr Engine::Color INK_SOFT{0.25f, 0.2f, 0.25f, 1.0f};
inline constexpr Engine::Color INK_DARK{0.2f, 0.2f, 0.2f, 1.0f};
inline constexpr Engine::Color PINK{0.93f, 0.36f, 0.55f, 1.0f};
inline constexpr Engine::Color PALE{0.98f, 0.9f, 0.93f, 1.0f};
inline constexpr Engine::Color WARN{1.0f, 0.4f, 0.4f, 1.0f};
// Hints and notes in small print.
inline constexpr Engine::Color HINT{0.6f, 0.5f, 0.56f, 1.0f};
// A white panel the page shows through a little.
inline constexpr Engine::Color PANEL{1.0f, 1.0f, 1.0f, 0.85f};
inline constexpr Engine::Color VEIL{1.0f, 1.0f, 1.0f, 0.3f};
// A feature not open yet; opaque, so the label under it does not show through.
inline constexpr Engine::Color LOCKED{0.42f, 0.4f, 0.44f, 1.0f};
inline constexpr Engine::Color GOLD{1.0f, 0.75f, 0.1f, 1.0f};
inline constexpr Engine::Color ORANGE{0.98f, 0.62f, 0.2f, 1.0f};
inline constexpr Engine::Color ALERT{0.9f, 0.15f, 0.25f, 1.0f};
inline constexpr Engine::Color LILAC{0.75f, 0.65f, 0.85f, 1.0f};
inline constexpr Engine::Color MIST{0.85f, 0.85f, 0.9f, 1.0f};
// Behind a popup: the page darkened.
inline constexpr Engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Engine::Color POPUP_FRAME{1.0f, 0.97f, 0.95f, 1.0f};
inline constexpr Engine::Color POPUP_BAR{0.93f, 0.45f, 0.6f, 1.0f};
inline constexpr Engine::Color TAB_OFF{0.85f, 0.8f, 0.82f, 1.0f};
// The account-link buttons, in their services' colours.
inline constexpr Engine::Color FACEBOOK_BLUE{0.26f, 0.4f, 0.7f, 1.0f};
inline constexpr Engine::Color LINE_GREEN{0.02f, 0.78f, 0.33f, 1.0f};
// The "linked" mark of an account already linked.
inline constexpr Engine::Color LINKED{0.98f, 0.75f, 0.2f, 1.0f};

// Status points and their gauges.
inline constexpr Engine::Color AP_GREEN{0.45f, 0.9f, 0.5f, 1.0f};
inline constexpr Engine::Color BP_BLUE{0.45f, 0.7f, 1.0f, 1.0f};
inline constexpr Engine::Color DIAMOND_BLUE{0.4f, 0.85f, 1.0f, 1.0f};
inline constexpr Engine::Color SALE_YELLOW{1.0f, 0.85f, 0.2f, 1.0f};
inline constexpr Engine::Color TALENT_GOLD{1.0f, 0.85f, 0.25f, 1.0f};
inline constexpr Engine::Color GAUGE_BACK{0.15f, 0.15f, 0.2f, 1.0f};
inline constexpr Engine::Color POINT_EMPTY{0.35f, 0.35f, 0.35f, 1.0f};
// The header bar and the plates on it.
inline constexpr Engine::Color HEADER_BAR{0.16f, 0.1f, 0.2f, 0.92f};
inline constexpr Engine::Color HEADER_PLATE{0.3f, 0.22f, 0.36f, 1.0f};
// A page dot not showing.
inline constexpr Engine::Color DOT_EMPTY{0.8f, 0.75f, 0.78f, 1.0f};
// Behind a picture shown on its own.
inline constexpr Engine::Color BACKDROP{0.0f, 0.0f, 0.0f, 0.8f};

// The title page.
inline constexpr Engine::Color TITLE_BACK{0.93f, 0.71f, 0.80f, 1.0f};
inline constexpr Engine::Color TITLE_BAND{1.0f, 1.0f, 1.0f, 0.35f};
inline constexpr Engine::Color TITLE_LOGO{0.55f, 0.16f, 0.38f, 1.0f};
inline constexpr Engine::Color TITLE_SUBTITLE{0.55f, 0.16f, 0.38f, 0.8f};
inline constexpr Engine::Color TITLE_BUTTON{0.98f, 0.94f, 0.97f, 0.92f};
inline constexpr Engine::Color TITLE_BUTTON_INK{0.55f, 0.22f, 0.42f, 1.0f};
inline constexpr Engine::Color TITLE_NOTE{0.4f, 0.2f, 0.3f, 1.0f};
inline constexpr Engine::Color REGISTRATION_BAND{1.0f, 1.0f, 1.0f, 0.45f};
// The tutorial overlay: the light dim over the page, the darker shade round the focus hole and
// the hole's frame.
inline constexpr Engine::Color TUTORIAL_DIM{0.0f, 0.0f, 0.0f, 0.3f};
inline constexpr Engine::Color TUTORIAL_SHADE{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr Engine::Color TUTORIAL_FRAME{1.0f, 0.85f, 0.2f, 1.0f};

// Text sizes, smallest first.
namespace TextSize {
inline constexpr int TINY = 14;
inline constexpr int SMALL = 16;
inline constexpr int CAPTION = 18;
inline constexpr int BODY = 20;
inline constexpr int BUTTON = 22;
inline constexpr int LINE = 24;
inline constexpr int NUMBER = 26;
inline constexpr int LARGE = 28;
}  // namespace TextSize

}  // namespace Palette
