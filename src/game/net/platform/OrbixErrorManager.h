#pragma once

#include <functional>
#include <string>

#include "app/SingletonFixture.h"

namespace Orbix {

// The SDK's error popup.
class OrbixErrorManager : public Zelvin::Util::SingletonFixture<OrbixErrorManager> {
public:
    using Action = std::function<void()>;

    static constexpr const char* TITLE = "エラー";
    static constexpr const char* OK = "OK";

    // "エラー" with the SDK's text for the code and one OK button; OK closes, then runs `action`.
    void ShowErrorPopup(int error_code, Action action);
    // The same popup with the given title, text and button title.
    void ShowErrorPopup(std::string title, std::string detail, std::string button, Action action);
};

}  // namespace Orbix
