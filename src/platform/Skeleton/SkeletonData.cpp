/*
 * Parses a figure's JSON text into a SkeletonData in which most names have been resolved to
 * indices. Read goes through bones, slots, atlases, skins and animations in that order, because
 * later parts look up names in earlier ones. The helpers report bad input by throwing ParseError,
 * and Parse turns that and the JSON library's exceptions into an error result, so its caller gets
 * either complete data or an error. The Find methods are linear searches by name, used both while
 * reading and afterwards.
 */
#include "Skeleton/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Json/JsonReader.h"
#include "Text/ColorUtility.h"

namespace Platform::Skeleton {

namespace {

using nlohmann::json;

// Carries the error code and text out of the nested loops and key callbacks of Read to Parse,
// which catches it.
struct ParseError {
    SkeletonError code;
    std::string text;
};

[[noreturn]] void Throw(SkeletonError code, std::string text) {
    throw ParseError{code, std::move(text)};
}

// A missing or null value gives the fallback, but a value of another type is an error and is not
// replaced by the default. find also reports nothing for a `j` that is not an object, so that
// gives the fallback too.
float Num(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_number()) Throw(SkeletonError::BadJson, std::string("\"") + key + "\" is not a number");
    return it->get<float>();
}

// Missing, null and empty text all come back as an empty string; a caller that must tell them
// apart has to look at the JSON itself.
std::string Text(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    if (!it->is_string()) Throw(SkeletonError::BadJson, std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

// The JSON holds the colour without a leading #, which is added here for the HTML colour parser.
// Missing or empty text means white.
Engine::Color ColorOf(const json& j, const char* key) {
    const std::string hex = Text(j, key);
    if (hex.empty()) return Engine::Color::white();
    auto color = Engine::ColorUtility::TryParseHtmlString("#" + hex);
    if (!color) Throw(SkeletonError::BadJson, "bad colour \"" + hex + "\"");
    return *color;
}

// A missing curve or any other text means not stepped. A curve that is not text, such as a list of
// numbers, fails in Text with BadJson.
bool Stepped(const json& key) {
    return Text(key, "curve") == "stepped";
}

// Reads a key list, with `make` filling in the values and this function the time. The result has
// at least one key, and its times start at 0 or later and never go back. Equal times are allowed:
// 0, 0.5, 0.5 passes, while 0.5, 0.2 throws. `where` only serves the error text.
template <class Key, class Make>
std::vector<Key> Keys(const json& list, const std::string& where, Make make) {
    if (!list.is_array()) Throw(SkeletonError::BadAnimation, where + ": keys are not a list");
    std::vector<Key> keys;
    for (const auto& k : list) {
        Key key = make(k);
        key.time = Num(k, "time", 0.0f);
        if (key.time < 0.0f || (!keys.empty() && key.time < keys.back().time))
            Throw(SkeletonError::BadAnimation, where + ": key times must not go back");
        keys.push_back(std::move(key));
    }
    if (keys.empty()) Throw(SkeletonError::BadAnimation, where + ": no keys");
    return keys;
}

// Fills a fresh object that is handed out only at the end, so a throw on the way leaves no
// half-read figure with the caller.
std::shared_ptr<SkeletonData> Read(const json& root) {
    auto data = std::make_shared<SkeletonData>();
    if (!root.is_object()) Throw(SkeletonError::BadJson, "not a JSON object");
    if (auto it = root.find("skeleton"); it != root.end()) data->name = Text(*it, "name");

    for (const auto& b : root.value("bones", json::array())) {
        BoneData bone;
        bone.name = Text(b, "name");
        // The bone is not in the list yet, so a hit means that an earlier bone has the same name.
        if (bone.name.empty() || data->FindBone(bone.name) >= 0)
            Throw(SkeletonError::BadBone, "bone without a name or named twice: \"" + bone.name + "\"");
        const std::string parent = Text(b, "parent");
        if (!parent.empty()) {
            // Only bones already read can be found, so a parent's index is always lower than its
            // child's. UpdateWorldTransform relies on this order. A bone that names itself as
            // parent fails here too.
            bone.parent = data->FindBone(parent);
            if (bone.parent < 0)
                Throw(SkeletonError::BadBone, "bone \"" + bone.name + "\": parent must come first");
        } else if (!data->bones.empty()) {
            Throw(SkeletonError::BadBone, "bone \"" + bone.name + "\" has no parent; only the root may");
        }
        bone.x = Num(b, "x", 0.0f);
        bone.y = Num(b, "y", 0.0f);
        bone.rotation = Num(b, "rotation", 0.0f);
        bone.scaleX = Num(b, "scaleX", 1.0f);
        bone.scaleY = Num(b, "scaleY", 1.0f);
        data->bones.push_back(std::move(bone));
    }
    if (data->bones.empty()) Throw(SkeletonError::BadBone, "no bones");

    for (const auto& s : root.value("slots", json::array())) {
        SlotData slot;
        slot.name = Text(s, "name");
        // A slot without a bone looks up an empty name, which no bone can have, and so ends in the
        // error below.
        slot.bone = data->FindBone(Text(s, "bone"));
        if (slot.name.empty() || slot.bone < 0 || data->FindSlot(slot.name) >= 0)
            Throw(SkeletonError::BadSlot, "slot \"" + slot.name + "\": bad name or bone");
        slot.color = ColorOf(s, "color");
        // Kept as a name and not checked here, because what it shows depends on the skin in use;
        // SetAttachment leaves the slot empty when the skin has no such attachment.
        slot.attachment = Text(s, "attachment");
        data->slots.push_back(std::move(slot));
    }

    for (const auto& a : root.value("atlases", json::array())) {
        AtlasData atlas;
        atlas.name = Text(a, "name");
        for (const auto& p : a.value("pages", json::array())) {
            AtlasPage page;
            page.material = Text(p, "material");
            page.texture = Text(p, "texture");
            // At least 1, because the region sizes below are divided by it. A page without a size
            // counts as 1 by 1, so its regions are in effect given in normalised units: x 0.25
            // with width 0.5 runs from u0 0.25 to u1 0.75.
            page.width = std::max(1, static_cast<int>(Num(p, "width", 1.0f)));
            page.height = std::max(1, static_cast<int>(Num(p, "height", 1.0f)));
            atlas.pages.push_back(std::move(page));
        }
        for (const auto& r : a.value("regions", json::array())) {
            AtlasRegion region;
            region.name = Text(r, "name");
            region.page = static_cast<int>(Num(r, "page", 0.0f));
            // Must pass before the page is indexed below. The page defaults to 0, so any region in
            // an atlas without pages is an error.
            if (region.page < 0 || region.page >= static_cast<int>(atlas.pages.size()))
                Throw(SkeletonError::BadAttachment, "region \"" + region.name + "\": no such page");
            const AtlasPage& page = atlas.pages[static_cast<std::size_t>(region.page)];
            const float x = Num(r, "x", 0.0f), y = Num(r, "y", 0.0f);
            const float w = Num(r, "width", static_cast<float>(page.width));
            const float h = Num(r, "height", static_cast<float>(page.height));
            // y is measured down from the top of the page while v runs up, so the region's top
            // edge becomes v1. On a 256 by 128 page, a region at x 64, y 32, 64 wide and 32 high
            // gets u0 0.25, u1 0.5, v1 0.75 and v0 0.5.
            region.u0 = x / static_cast<float>(page.width);
            region.u1 = (x + w) / static_cast<float>(page.width);
            region.v1 = 1.0f - y / static_cast<float>(page.height);
            region.v0 = 1.0f - (y + h) / static_cast<float>(page.height);
            atlas.regions.push_back(std::move(region));
        }
        data->atlases.push_back(std::move(atlas));
    }

    for (const auto& k : root.value("skins", json::array())) {
        SkinData skin;
        skin.name = Text(k, "name");
        // A named copy, because items() only refers to the object it is called on; a temporary
        // would be gone while the loop still runs.
        const json skinAttachments = k.value("attachments", json::object());
        for (const auto& [slotName, entries] : skinAttachments.items()) {
            const int slot = data->FindSlot(slotName);
            if (slot < 0)
                Throw(SkeletonError::BadAttachment,
                      "skin \"" + skin.name + "\": no slot \"" + slotName + "\"");
            for (const auto& [attachmentName, v] : entries.items()) {
                RegionAttachment attachment;
                attachment.name = attachmentName;
                // Without a region of its own, an attachment uses the region that shares its name.
                const std::string region = v.contains("region") ? Text(v, "region") : attachmentName;
                // The first match in atlas order wins. The break leaves only the inner loop, and
                // the test on attachment.region ends the outer one. Finding no match is not an
                // error: atlas and region both stay -1.
                for (std::size_t ai = 0; ai < data->atlases.size() && attachment.region < 0; ++ai) {
                    const auto& regions = data->atlases[ai].regions;
                    for (std::size_t ri = 0; ri < regions.size(); ++ri) {
                        if (regions[ri].name == region) {
                            attachment.atlas = static_cast<int>(ai);
                            attachment.region = static_cast<int>(ri);
                            break;
                        }
                    }
                }
                attachment.x = Num(v, "x", 0.0f);
                attachment.y = Num(v, "y", 0.0f);
                attachment.rotation = Num(v, "rotation", 0.0f);
                attachment.width = Num(v, "width", 0.0f);
                attachment.height = Num(v, "height", 0.0f);
                attachment.scaleX = Num(v, "scaleX", 1.0f);
                attachment.scaleY = Num(v, "scaleY", 1.0f);
                skin.attachments[slot][attachmentName] = std::move(attachment);
            }
        }
        data->skins.push_back(std::move(skin));
    }

    const json animations = root.value("animations", json::object());
    for (const auto& [animationName, a] : animations.items()) {
        AnimationData animation;
        animation.name = animationName;
        // Taken as given and not worked out from the keys, so a missing duration is 0 even when
        // keys lie later.
        animation.duration = Num(a, "duration", 0.0f);
        if (animation.duration < 0.0f)
            Throw(SkeletonError::BadAnimation, animationName + ": negative duration");
        const json boneTimelines = a.value("bones", json::object());
        for (const auto& [boneName, timelines] : boneTimelines.items()) {
            const int bone = data->FindBone(boneName);
            if (bone < 0)
                Throw(SkeletonError::BadAnimation, animationName + ": no bone \"" + boneName + "\"");
            const std::pair<const char*, BoneProperty> kinds[] = {{"rotate", BoneProperty::Rotate},
                                                                  {"translate", BoneProperty::Translate},
                                                                  {"scale", BoneProperty::Scale}};
            // Timelines are stored in the order of this table, whatever their order in the JSON,
            // and kinds not listed are ignored.
            for (const auto& [key, property] : kinds) {
                auto it = timelines.find(key);
                if (it == timelines.end()) continue;
                // Stands in for a missing x or y: a scale key with only x 2 reads as 2, 1, and a
                // translate key with only x 2 as 2, 0.
                const float fallbackA = property == BoneProperty::Scale ? 1.0f : 0.0f;
                // A copy: clang 14 cannot capture a structured binding.
                const BoneProperty kind = property;
                BoneTimeline timeline{bone, property, {}};
                timeline.keys =
                    Keys<FloatKey>(*it, animationName + "/" + boneName + "/" + key, [&](const json& k) {
                        FloatKey f;
                        f.stepped = Stepped(k);
                        if (kind == BoneProperty::Rotate) {
                            // Rotation uses only `a`; `b` stays 0.
                            f.a = Num(k, "angle", 0.0f);
                        } else {
                            f.a = Num(k, "x", fallbackA);
                            f.b = Num(k, "y", fallbackA);
                        }
                        return f;
                    });
                animation.bones.push_back(std::move(timeline));
            }
        }
        const json slotTimelines = a.value("slots", json::object());
        for (const auto& [slotName, timelines] : slotTimelines.items()) {
            const int slot = data->FindSlot(slotName);
            if (slot < 0)
                Throw(SkeletonError::BadAnimation, animationName + ": no slot \"" + slotName + "\"");
            if (auto it = timelines.find("color"); it != timelines.end()) {
                ColorTimeline timeline{slot, {}};
                timeline.keys =
                    Keys<ColorKey>(*it, animationName + "/" + slotName + "/color", [&](const json& k) {
                        // Keys overwrites the 0 with the key's own time.
                        return ColorKey{0.0f, ColorOf(k, "color"), Stepped(k)};
                    });
                animation.colors.push_back(std::move(timeline));
            }
            if (auto it = timelines.find("attachment"); it != timelines.end()) {
                AttachmentTimeline timeline{slot, {}};
                timeline.keys = Keys<AttachmentKey>(*it, animationName + "/" + slotName + "/attachment",
                                                    [&](const json& k) {
                                                        AttachmentKey key;
                                                        // A missing or null name leaves the optional empty,
                                                        // which SetAttachment takes as hiding the slot.
                                                        if (k.contains("name") && !k["name"].is_null())
                                                            key.name = Text(k, "name");
                                                        return key;
                                                    });
                animation.attachments.push_back(std::move(timeline));
            }
        }
        // Events do not pass through Keys; they keep the order of the JSON list, and their times
        // are not compared with each other.
        for (const auto& e : a.value("events", json::array()))
            animation.events.push_back({Num(e, "time", 0.0f), Text(e, "name")});
        data->animations.push_back(std::move(animation));
    }
    return data;
}

}  // namespace

const RegionAttachment* SkinData::Find(int slot, std::string_view attachmentName) const {
    auto it = attachments.find(slot);
    if (it == attachments.end()) return nullptr;
    // The map's std::less<> lets a string_view be looked up without building a string. The result
    // points into the map and is valid only while that entry exists.
    auto found = it->second.find(attachmentName);
    return found == it->second.end() ? nullptr : &found->second;
}

Engine::Result<std::shared_ptr<const SkeletonData>> SkeletonData::Parse(std::string_view text) {
    // Runs on the raw text, so input that nests too deep is turned away before json::parse sees
    // it.
    if (Engine::JsonReader::NestsTooDeep(text))
        return Engine::Error::From(SkeletonError::BadJson, Engine::JsonReader::TooDeepText());
    try {
        auto root = json::parse(text);
        return std::shared_ptr<const SkeletonData>(Read(root));
    } catch (const ParseError& e) {
        return Engine::Error::From(e.code, e.text);
    } catch (const json::exception& e) {
        // Covers malformed text and also type errors raised inside Read, such as value() called on
        // an atlas entry that is a plain number.
        return Engine::Error::From(SkeletonError::BadJson, e.what());
    }
}

// Gives -1 for an unknown name. Read refuses repeated bone names, so in parsed data there is at
// most one match.
int SkeletonData::FindBone(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

// With two skins of one name the first wins. The pointer leads into `skins`, so its holder must
// keep the data alive, as Skeleton does with its shared pointer.
const SkinData* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& skin : skins)
        if (skin.name == skinName) return &skin;
    return nullptr;
}

// The pointer leads into `animations` and does not keep the data alive by itself.
const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

}  // namespace Platform::Skeleton
