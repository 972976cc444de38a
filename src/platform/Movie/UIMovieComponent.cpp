/*
 * Steps a movie player on every Update and hands its current texture to a RawImage. The player
 * comes from a replaceable factory asked once, in the constructor.
 */
#include "Movie/UIMovieComponent.h"

#include <utility>

#include "Core/GameObject.h"
#include "Movie/FfmpegMoviePlayer.h"
#include "Time/Time.h"
#include "UI/RawImage.h"

namespace Platform::Movie {

namespace {

UIMovieComponent::PlayerFactory& Factory() {
    static UIMovieComponent::PlayerFactory factory;
    return factory;
}

}  // namespace

UIMovieComponent::UIMovieComponent()
    : _player(Factory() ? Factory()() : std::make_unique<FfmpegMoviePlayer>()) {}

UIMovieComponent::~UIMovieComponent() = default;

void UIMovieComponent::SetPlayerFactory(PlayerFactory factory) {
    Factory() = std::move(factory);
}

Engine::RawImage* UIMovieComponent::TargetImage() const {
    // An explicit target wins; otherwise the lookup runs again on each call, so a RawImage added
    // later is found.
    if (auto* image = target.Get()) return image;
    return GetGameObject() ? GetGameObject()->GetComponent<Engine::RawImage>() : nullptr;
}

void UIMovieComponent::Update() {
    _player->Update(Engine::Time::DeltaTime());
    if (auto* image = TargetImage()) {
        auto texture = _player->Texture();
        // While the player has no texture, the image keeps what it showed before.
        if (texture && image->texture != texture) image->texture = std::move(texture);
    }
}

void UIMovieComponent::OnDestroy() {
    _player->Stop();
}

}  // namespace Platform::Movie
