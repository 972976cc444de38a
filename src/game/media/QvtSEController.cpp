#include "media/QvtSEController.h"

#include "Core/GameObject.h"
#include "media/QvtAudio.h"

namespace Zelvin::Game::Sound {

using Platform::Audio::CueSource;

void QvtSEController::DetatchDeletedObject() {
    std::erase_if(_attatchedSources, [](const auto& ref) { return !ref || ref->IsDestroyPending(); });
}

CueSource* QvtSEController::Find(const std::string& cuesheet, const std::string& cue) const {
    for (const auto& ref : _attatchedSources) {
        if (auto* src = ref.Get(); src && src->cueSheet == cuesheet && src->cueName == cue) return src;
    }
    return nullptr;
}

CueSource* QvtSEController::Create(const std::string& cuesheet, const std::string& cue) {
    auto* parent = _parent.Get();
    auto* go = Engine::GameObject::Create(cuesheet + "/" + cue, parent ? parent->GetTransform() : nullptr);
    auto* src = go->AddComponent<CueSource>();
    src->cueSheet = cuesheet;
    src->cueName = cue;
    _attatchedSources.emplace_back(src);
    return src;
}

std::shared_ptr<IAudioCtrl> QvtSEController::Play(const std::string& cuesheet, const std::string& cue) {
    auto* src = Find(cuesheet, cue);
    if (!src) src = Create(cuesheet, cue);
    auto ctrl = std::make_shared<QvtAudio>(src);
    ctrl->Play(false);
    return ctrl;
}

void QvtSEController::Attach(const std::string& cuesheet, const std::string& cue) {
    DetatchDeletedObject();
    if (!Find(cuesheet, cue)) Create(cuesheet, cue);
}

template <class Pred>
void QvtSEController::DestroyIf(Pred pred) {
    DetatchDeletedObject();
    std::erase_if(_attatchedSources, [&](const auto& ref) {
        if (!pred(*ref)) return false;
        Engine::Object::Destroy(ref->GetGameObject());
        return true;
    });
}

void QvtSEController::Detatch(const std::string& cuesheet, const std::string& cue) {
    DestroyIf([&](const CueSource& s) { return s.cueSheet == cuesheet && s.cueName == cue; });
}

void QvtSEController::Detach(const std::string& cuesheet) {
    DestroyIf([&](const CueSource& s) { return s.cueSheet == cuesheet; });
}

void QvtSEController::DetatchAllAudios() {
    DestroyIf([](const CueSource&) { return true; });
}

}  // namespace Zelvin::Game::Sound
