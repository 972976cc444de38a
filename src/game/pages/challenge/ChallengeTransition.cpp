/*
 * Turns the transition text of a challenge's master data into a callable that opens the matching
 * page. The text is a page name, optionally followed by a colon and an argument. CreateTransition
 * splits it and picks the overload of CreateSceneChangeParam by whether the argument is a number,
 * and the result is captured in the returned callable. Texts that lead nowhere give an empty
 * callable, so callers must test it before calling.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/AppliEventManager.h"
#include "model/Challenge.h"
#include "model/Deck.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/CardParam.h"
#include "scene/params/FriendParam.h"
#include "scene/params/GachaParam.h"
#include "scene/params/GallanParam.h"
#include "scene/params/QuestParam.h"

namespace Logic {

template <>
struct EnumNames<SceneChangeParam::FriendParam::PAGE_TYPE> {
    using Type = SceneChangeParam::FriendParam::PAGE_TYPE;
    static std::optional<Type> FromName(std::string_view name) {
        // Built once, on the first call. The transparent comparator lets find take the string_view
        // without making a string. The keys repeat the enumerators' spelling, "REQUSET" included.
        static const std::map<std::string, Type, std::less<>> members{
            {"NONE", Type::NONE}, {"REQUSET", Type::REQUSET}, {"ACCEPT", Type::ACCEPT},
            {"LIST", Type::LIST}, {"SEARCH", Type::SEARCH},   {"HISTORY", Type::HISTORY}};
        auto it = members.find(name);
        if (it == members.end()) return std::nullopt;
        return it->second;
    }
};

namespace {

constexpr std::string_view NO_TRANSITION = "notTransition";
constexpr std::string_view EVENT_TOP = "event/story/top";

// Accepts a text only if all of it is a number: "12" gives 12 and "-3" gives -3, while "", "12a",
// "+5" and values too large for int give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (begin == end || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

bool Has(std::string_view path, std::string_view word) {
    return path.find(word) != std::string_view::npos;
}

}  // namespace

// The tests look for a word anywhere in the path and the first hit wins, so their order matters: a
// path with both "quest" and "deck" gets a QuestParam. Null means that no word matched.
Challenge::SceneParam Challenge::CreateSceneChangeParam(std::string_view path, int id) {
    if (Has(path, "gallan")) {
        auto param = std::make_shared<SceneChangeParam::GallanParam>();
        param->charaId = id;
        return param;
    }
    if (Has(path, "gacha")) {
        auto param = std::make_shared<SceneChangeParam::GachaParam>();
        param->initialGachaId = id;
        return param;
    }
    if (Has(path, "quest")) {
        // A number after a quest page is a chapter of the main quests; a quest type given by name
        // goes through the other overload.
        auto param = std::make_shared<SceneChangeParam::QuestParam>();
        param->questType = Zelvin::Game::EnumList::QuestType::MAIN;
        param->chapterId = id;
        return param;
    }
    if (Has(path, "deck")) {
        auto param = std::make_shared<SceneChangeParam::CardParam>();
        param->Deck = std::make_shared<::Deck>();
        param->Deck->deckNo = 1;
        param->PageType = SceneChangeParam::CardParam::ViewType::EDIT;
        param->DeckType = static_cast<Zelvin::Game::EnumList::DeckType>(id);
        param->hideSceneType = Zelvin::Game::Scene::HideSceneType::DISABLE;
        return param;
    }
    return nullptr;
}

Challenge::SceneParam Challenge::CreateSceneChangeParam(std::string_view path, std::string_view type) {
    if (Has(path, "friend")) {
        auto param = std::make_shared<SceneChangeParam::FriendParam>();
        param->PageType = EnumParse<SceneChangeParam::FriendParam::PAGE_TYPE>(type);
        return param;
    }
    if (Has(path, "quest")) {
        auto param = std::make_shared<SceneChangeParam::QuestParam>();
        param->questType = EnumParse<Zelvin::Game::EnumList::QuestType>(type);
        return param;
    }
    return nullptr;
}

Challenge::Transition Challenge::CreateTransition() {
    const std::string& text = ContentMaster().transition;
    // Compared before the text is lowercased, since NO_TRANSITION contains a capital letter and
    // would not match afterwards.
    if (text.empty() || text == NO_TRANSITION) return {};
    std::string path = text;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<std::string> parts;
    // Splits at each colon: "a:b" gives "a" and "b", and "a:" gives "a" and an empty part. At
    // least one part is always pushed, so front() below is valid.
    for (std::size_t start = 0;;) {
        const std::size_t colon = path.find(':', start);
        parts.push_back(path.substr(start, colon == std::string::npos ? colon : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    const std::string page = parts.front();
    // The name becomes a bundle path below the page folder: nothing that climbs out of it.
    if (!AppliSceneManager::IsPageName(page)) return {};
    if (page == EVENT_TOP) {
        // Captures nothing, so one shared instance serves each call. An argument after this page
        // name is ignored.
        static const Transition eventTop = [] {
            AppliEventManager::SceneChange(AppliEventManager::EventStoryScene::TOP, nullptr);
        };
        return eventTop;
    }
    SceneParam param;
    if (parts.size() > 1) {
        // Takes the last part, so in "a:b:c" the argument is "c" and "b" is not used.
        const std::string& argument = parts.back();
        if (auto number = ParseInt(argument)) {
            param = CreateSceneChangeParam(page, *number);
        } else {
            param = CreateSceneChangeParam(page, argument);
        }
    }
    // Captures copies, because the local strings are gone by the time this runs. The scene manager
    // is looked up at the call, and without one nothing happens. A null param still opens the
    // page.
    return [page, param] {
        if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabSceneHistory(page, param);
    };
}

}  // namespace Logic
