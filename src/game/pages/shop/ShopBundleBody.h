#pragma once

#include <functional>
#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "ui/FacadeBundles.h"

namespace Page::Shop {

// Loads `bundle`, instantiates its template and hands its `Body` to `onLoaded`. A load error, or
// a bundle without the body, makes nothing.
template <class Body>
void LoadBundleBody(const std::string& bundle, std::function<void(Body& body)> onLoaded) {
    FacadeBundles::Load(
        bundle,
        [onLoaded = std::move(onLoaded)](const FacadeBundles::Data& data) {
            auto asset = FacadeBundles::Template(data);
            auto* go = asset ? Engine::Instantiate(*asset) : nullptr;
            auto* body = go ? go->GetComponent<Body>() : nullptr;
            if (!body) {
                if (go) Engine::Object::Destroy(go);
                return;
            }
            onLoaded(*body);
        },
        [](const std::string&) {});
}

}  // namespace Page::Shop
