/*
 * Turns the bytes of a sound configuration into an AudioConfigData and writes such a value back as
 * JSON text. Parsing checks the format and version before it looks at any category, and the first
 * bad category fails the whole parse, so a caller gets a complete value or an error. Writing keeps
 * categories in list order, because their position serves as their index.
 */
#include "Audio/AudioConfigFormat.h"

#include <set>

#include "Json/Json.h"
#include "Json/JsonReader.h"

namespace Platform::Audio {

using Engine::Error;
using Engine::Json;

Engine::Result<AudioConfigData> ParseAudioConfig(const std::vector<std::uint8_t>& bytes) {
    Json json = Engine::JsonReader::ParseOrDiscard(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (json.is_discarded() || !json.is_object())
        return Error::From(ConfigError::NotJson, "the configuration is not a JSON object");
    auto format = json.find("format");
    auto version = json.find("version");
    if (format == json.end() || *format != CONFIG_FORMAT || version == json.end() ||
        *version != CONFIG_VERSION)
        return Error::From(ConfigError::WrongFormat,
                           "the configuration is not a version 1 sound configuration");
    AudioConfigData out;
    std::set<std::string> names;
    auto categories = json.find("categories");
    if (categories != json.end()) {
        if (!categories->is_array())
            return Error::From(ConfigError::BadCategory, "\"categories\" is not a list");
        for (const auto& item : *categories) {
            if (!item.is_object() || !item.contains("name") || !item["name"].is_string())
                return Error::From(ConfigError::BadCategory, "a category has no name");
            ConfigCategory c;
            c.name = item["name"].get<std::string>();
            // A missing key and a value that is not a number both give the fallback, so a volume
            // written as text reads as 1. Numbers outside the range are rejected below, not
            // clamped: a volume of 1.5 fails the parse.
            auto number = [&](const char* key, float fallback) {
                auto it = item.find(key);
                return it != item.end() && it->is_number() ? it->get<float>() : fallback;
            };
            c.volume = number("volume", 1.0f);
            c.releaseTime = number("releaseTime", 0.0f);
            // insert reports false in second for a name already in the set, which is how a
            // repeated category is caught.
            if (c.name.empty() || !names.insert(c.name).second || c.volume < 0.0f || c.volume > 1.0f ||
                c.releaseTime < 0.0f)
                return Error::From(ConfigError::BadCategory,
                                   "category \"" + c.name + "\" is invalid or repeated");
            out.categories.push_back(std::move(c));
        }
    }
    if (auto selectors = json.find("selectors"); selectors != json.end() && selectors->is_array())
        out.selectorCount = static_cast<int>(selectors->size());
    return out;
}

std::string WriteAudioConfig(const AudioConfigData& config) {
    Json categories = Json::array();
    for (const auto& c : config.categories)
        categories.push_back({{"name", c.name}, {"volume", c.volume}, {"releaseTime", c.releaseTime}});
    Json selectors = Json::array();
    // Only the count survives parsing, so names are made up: a count of 2 writes selector0 and
    // selector1, which parse back to 2.
    for (int i = 0; i < config.selectorCount; ++i)
        selectors.push_back({{"name", "selector" + std::to_string(i)}, {"labels", Json::array()}});
    Json json = {{"format", CONFIG_FORMAT},
                 {"version", CONFIG_VERSION},
                 {"categories", categories},
                 {"selectors", selectors}};
    return json.dump(2) + "\n";
}

}  // namespace Platform::Audio
