// The settings file the client downloads before anything else. What it reads must write and read
// back to the same settings, so no field is lost or changed on the way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Json/JsonUtility.h"
#include "model/Url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto read = Logic::Url::Read(text);
    if (!read) return 0;
    const std::string written = Engine::JsonUtility::ToJson(read.Value());
    auto back = Logic::Url::Read(written);
    if (!back || Engine::JsonUtility::ToJson(back.Value()) != written) std::abort();
    return 0;
}
