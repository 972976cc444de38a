#pragma once

#include <functional>
#include <string>

#include "Core/Object.h"
#include "app/SingletonFixture.h"

namespace Engine {
class RawImage;
class Text;
}  // namespace Engine
class ButtonBase;
class MoviePlayer;
class Popup;

// The full-screen movie overlay: plays one movie above the page, asks before a skip (pausing the
// movie meanwhile), then runs the caller's completion callback once and removes itself.
class MovieManager : public Zelvin::Util::SingletonFixture<MovieManager> {
public:
    // Built only from its template (AC::PlayMovie).
    static constexpr bool CREATE_IF_MISSING = false;
    static constexpr const char* TEMPLATE = "components/movie/MovieManager";
    static constexpr const char* SKIP_TEXT =
        "{0}をスキップしますか？\n\n<color={1}>※あとからも再生可能です</color>";
    static constexpr const char* SKIP_CANCEL = "閉じる";
    static constexpr const char* SKIP_OK = "OK";
    // Above pages, below popups (the skip question).
    static constexpr int SORTING_ORDER = 900;

    enum class PauseStatus { None = 0, Play = 1, Pause = 2 };
    using Callback = std::function<void()>;

    Engine::ObjectRef<Engine::Text> Localize;
    Engine::ObjectRef<MoviePlayer> moviePlayer;
    Engine::ObjectRef<ButtonBase> closeButton;
    Engine::ObjectRef<Engine::RawImage> imageThumnail;
    PauseStatus pauseStatus = PauseStatus::None;
    std::string movieName;
    Callback callback;

    // Shows the overlay and starts loading `path`; a second call while open replaces the file,
    // the title and the callback.
    void Prepare(const std::string& path, const std::string& name, Callback onEnd);
    void ShowSkipConfirmPopup();
    void StopMovie();
    void ResumeMovie();
    // Ends the movie, puts the back key back, leaves the singleton and runs the callback. Only the
    // first call does anything.
    void Close();
    void OnNativeBackButton();

    // The overlay's template; AC::PlayMovie registers it on first use.
    static void RegisterTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RestoreBackButton();

    std::function<void()> _previousBackButton;
    bool _backButtonTaken = false;
    bool _closed = false;
    Engine::ObjectRef<Popup> _skipPopup;
};
