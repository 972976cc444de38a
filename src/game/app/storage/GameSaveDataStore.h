#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/Result.h"
#include "app/storage/SaveDataDynamicController.h"

namespace Zelvin::Game::Detail {

// The per-type stores of one folder through one process-wide controller, made on first use.
// Reset() forgets it. GameSaveData and GameTemporarySaveData are this over their folders.
template <class DynamicController>
class GameSaveDataStore {
public:
    static Storage::SaveDataDynamicController& Controller() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<DynamicController>();
        return *slot;
    }
    static void Reset() { Slot().reset(); }

    template <class T>
    static Engine::Status Save(const T& data) {
        return Controller().Save(data);
    }
    template <class T>
    static Engine::Status SaveEncrypt(const T& data, std::string_view password) {
        return Controller().SaveEncrypt(data, password);
    }
    template <class T>
    static Engine::Status Save(std::string_view fileName, const T& data) {
        return Controller().Save(fileName, data);
    }
    template <class T>
    static Engine::Status SaveEncrypt(std::string_view fileName, const T& data, std::string_view password) {
        return Controller().SaveEncrypt(fileName, data, password);
    }
    template <class T>
    static T Load() {
        return Controller().template Load<T>();
    }
    template <class T>
    static T LoadEncrypt(std::string_view password) {
        return Controller().template LoadEncrypt<T>(password);
    }
    template <class T>
    static T Load(std::string_view fileName) {
        return Controller().template Load<T>(fileName);
    }
    template <class T>
    static T LoadEncrypt(std::string_view fileName, std::string_view password) {
        return Controller().template LoadEncrypt<T>(fileName, password);
    }
    template <class T>
    static Engine::Status Delete() {
        return Controller().template Delete<T>();
    }
    static Engine::Status Delete(std::string_view fileName) { return Controller().Delete(fileName); }
    template <class T>
    static bool Exists() {
        return Controller().template Exists<T>();
    }
    static bool Exists(std::string_view fileName) { return Controller().Exists(fileName); }

private:
    static std::unique_ptr<DynamicController>& Slot() {
        static std::unique_ptr<DynamicController> controller;
        return controller;
    }
};

}  // namespace Zelvin::Game::Detail
