/*
 * Points the video player on the same object, if present, at the main camera.
 */
#include "ui/movie/Movie.h"

#include "Core/GameObject.h"
#include "Movie/VideoPlayer.h"
#include "UI/Camera.h"

void Movie::Awake() {
    if (auto* player = GetGameObject()->GetComponent<Platform::Movie::VideoPlayer>())
        player->targetCamera = Engine::Camera::Main();
}
