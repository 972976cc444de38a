/*
 * Keeps a row of dot images in step with a page index. Initialize rebuilds the row from the
 * template and then calls Active, which swaps the sprites.
 */
#include "ui/SliderDot.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Image.h"

void SliderDot::Initialize(int count) {
    for (auto& dot : _dots) {
        if (dot) {
            Engine::Object::Destroy(dot->GetGameObject());
        }
    }
    _dots.clear();
    // Stays -1 when no dot is made, as Active(0) then returns early.
    _active = -1;
    for (int i = 0; i < count && dotTemplate; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(dotTemplate.Get(), GetTransform());
        copy->SetName("Dot " + std::to_string(i));
        // The template is hidden, so its copy has to be switched on.
        copy->SetActive(true);
        _dots.emplace_back(copy->GetComponent<Engine::Image>());
    }
    Active(0);
}

void SliderDot::Active(int index) {
    if (index < 0 || index >= Count()) return;  // no such dot: the highlighted one stays
    _active = index;
    for (int i = 0; i < Count(); ++i) {
        if (Engine::Image* image = _dots[i].Get()) {
            image->SetSprite(i == _active ? activeSprite : inactiveSprite);
        }
    }
}
