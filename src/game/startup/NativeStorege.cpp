/*
 * Gives free storage as whole mebibytes in text, rounded down: 1572864 bytes give "1", and a
 * negative count gives "0".
 */
#include "startup/NativeStorege.h"

#include "Core/Application.h"

std::string NativeStorege::ToMB(std::int64_t bytes) {
    return std::to_string(bytes < 0 ? 0 : bytes / 1048576);
}

std::string NativeStorege::NativeStorageMB() {
    return ToMB(Engine::Application::FreeStorageBytes(Engine::Application::TemporaryCachePath()));
}
