/*
 * Plays a movie on a single overlay, which is created from its template when none exists and
 * reused afterwards.
 */
#include "Core/Templates.h"
#include "app/AC.h"
#include "ui/UIPresenter.h"
#include "ui/movie/MovieManager.h"

void AC::PlayMovie(const std::string& moviePath, const std::string& movieName,
                   std::function<void()> callback) {
    if (!MovieManager::Exists()) {
        if (!Engine::Templates::Contains(MovieManager::TEMPLATE)) MovieManager::RegisterTemplate();
        auto* go = Engine::Instantiate(MovieManager::TEMPLATE);
        if (!go) return;
        // Kept across scene loads, so later calls find the same instance.
        Engine::Object::DontDestroyOnLoad(go);
    }
    if (auto* overlay = MovieManager::Instance()) overlay->Prepare(moviePath, movieName, std::move(callback));
}
