#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tools {

// The content index: content.json, whose "bundles" are followed by those of every
// pages/<feature>.json fragment ({"bundles": [...]}) in file-name order, so features add their
// bundles without editing one shared file. Header-only: the tests read the same index.
struct ContentIndex {
    nlohmann::ordered_json index;  // content.json with the fragments' bundles appended
    std::string error;             // empty when the index was read
};

inline constexpr const char* CONTENT_INDEX_FILE = "content.json";
inline constexpr const char* CONTENT_FRAGMENT_FOLDER = "pages";

inline ContentIndex ReadContentIndex(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    auto parse = [](const fs::path& path, nlohmann::ordered_json& out) -> std::string {
        std::ifstream in(path, std::ios::binary);
        if (!in) return "cannot read " + path.string();
        std::stringstream text;
        text << in.rdbuf();
        out = nlohmann::ordered_json::parse(text.str(), nullptr, false);
        if (out.is_discarded() || !out.is_object()) return path.filename().string() + " is not a JSON object";
        return {};
    };
    ContentIndex result;
    if (auto error = parse(root / CONTENT_INDEX_FILE, result.index); !error.empty()) return {{}, error};
    auto& bundles = result.index["bundles"];
    if (bundles.is_null()) bundles = nlohmann::ordered_json::array();
    if (!bundles.is_array()) return {{}, "\"bundles\" is not a list"};

    // Where each bundle name came from, so a name given twice names both files.
    std::map<std::string, std::string> origin;
    auto add = [&](const nlohmann::ordered_json& list, const std::string& file, bool append) -> std::string {
        for (const auto& bundle : list) {
            if (!bundle.is_object()) return file + ": a bundle entry is not an object";
            const auto name = bundle.value("name", std::string{});
            auto [it, fresh] = origin.emplace(name, file);
            if (!fresh) return "bundle " + name + " is in both " + it->second + " and " + file;
            if (append) bundles.push_back(bundle);
        }
        return {};
    };
    if (auto error = add(bundles, CONTENT_INDEX_FILE, false); !error.empty()) return {{}, error};

    std::vector<fs::path> fragments;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root / CONTENT_FRAGMENT_FOLDER, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") fragments.push_back(entry.path());
    }
    std::sort(fragments.begin(), fragments.end());
    for (const auto& path : fragments) {
        const auto file = std::string(CONTENT_FRAGMENT_FOLDER) + "/" + path.filename().string();
        nlohmann::ordered_json fragment;
        if (auto error = parse(path, fragment); !error.empty()) return {{}, error};
        for (const auto& [key, value] : fragment.items()) {
            if (key != "bundles")
                return {{}, file + ": only \"bundles\" belongs in a fragment, not \"" + key + "\""};
        }
        const auto& list =
            fragment.contains("bundles") ? fragment["bundles"] : nlohmann::ordered_json::array();
        if (!list.is_array()) return {{}, file + ": \"bundles\" is not a list"};
        if (auto error = add(list, file, true); !error.empty()) return {{}, error};
    }
    return result;
}

}  // namespace Tools
