/*
 * Turns a skeleton's JSON into checked tables in which names have become indices. The Read
 * functions make plain values, which the Add functions check and store. Bones and slots share
 * m_Parts, while m_Bones and m_Slots hold positions in it. These lists only grow, so an index kept
 * in a part or a track stays good. Whatever a name refers to must be added first: bones before
 * slots, slots before skins, and all that a clip moves before the clip.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/skeleton/ClipFile.h"

namespace engine {
namespace {

using namespace clip_file;
using Part = SkeletonData::Part;
using Look = SkeletonData::Look;

Blend ReadBlend(const Json& json) {
    if (json.AsString() == "Additive") return Blend::Additive;
    if (json.AsString() == "Normal") return Blend::Normal;
    throw JsonError(R"(expected "Normal" or "Additive")");
}

// Unknown keys pass unnoticed here, so each caller first refuses those that it doesn't allow. A
// member that the JSON leaves out keeps its default from Part.
Part ReadPart(const std::string& name, const Json& json) {
    Part part{.name = name};
    ReadMembers(json, [&part](const std::string& key, const Json& value) {
        if (key == "parent") part.parent = value.AsString();
        if (key == "at") ReadInto(value, part.at);
        if (key == "rotate") part.rotate = value.AsFloat();
        if (key == "scale") part.scale = ReadPair(value);
        if (key == "alpha") part.alpha = value.AsFloat();
        if (key == "sprite") part.sprite = ReadSprite(value);
        if (key == "size") part.size = ReadPair(value);
        if (key == "pivot") ReadInto(value, part.pivot);
        if (key == "tint") ReadInto(value, part.tint);
        if (key == "blend") part.blend = ReadBlend(value);
    });
    return part;
}

Part ReadBone(const std::string& name, const Json& json) {
    RefuseOtherKeys(json, {"parent", "at", "rotate", "scale", "alpha"});
    return ReadPart(name, json);
}

Part ReadSlot(const std::string& name, const Json& json) {
    if (json.IsString()) return {.name = name, .sprite = ReadSprite(json)};
    RefuseOtherKeys(json, {"parent", "at", "rotate", "scale", "alpha", "sprite", "size", "pivot", "tint", "blend"});
    return ReadPart(name, json);
}

Look ReadLook(const std::string& slot, const Json& json) {
    if (json.IsString()) return {.slot = slot, .sprite = ReadSprite(json)};
    RefuseOtherKeys(json, {"sprite", "tint"});
    // A Part can't tell a tint that was left out from one that equals the default, so only the
    // keys that Find sees are copied: a look with just "tint" leaves its sprite unset.
    const Part dressed = ReadPart(slot, json);
    Look look{.slot = slot};
    if (json.Find("sprite")) look.sprite = dressed.sprite;
    if (json.Find("tint")) look.tint = dressed.tint;
    return look;
}

std::vector<Look> ReadSkin(const Json& json) {
    std::vector<Look> looks;
    ReadMembers(json, [&](const std::string& slot, const Json& look) { looks.push_back(ReadLook(slot, look)); });
    return looks;
}

template <class List, class NameOf>
std::optional<size_t> IndexOf(const List& list, std::string_view name, NameOf nameOf) {
    const auto found = std::ranges::find(list, name, nameOf);
    return found != list.end() ? std::optional<size_t>(found - list.begin()) : std::nullopt;
}

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? &found->second : nullptr;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
    return LoadOnce<SkeletonData>("skeletons/" + std::string(name), [name](const Json& json) {
        SkeletonData data = FromJson(json);
        data.name = name;
        return data;
    });
}

SkeletonData SkeletonData::FromJson(const Json& json) {
    RefuseOtherKeys(json, {"bones", "slots", "channels", "skins", "clips"});
    SkeletonData data;
    // A clip is added once it has been read, so while one is read this finds only those added
    // before it.
    const auto findClip = [&data](std::string_view clip) { return data.FindClip(clip); };
    ReadSection(json, "bones", [&](auto& key, auto& bone) { data.AddBone(ReadBone(key, bone)); });
    ReadSection(json, "slots", [&](auto& key, auto& slot) { data.AddSlot(ReadSlot(key, slot)); });
    ReadSection(json, "channels", [&](auto& key, auto& rest) { data.AddChannel(key, rest.AsFloat()); });
    ReadSection(json, "skins", [&](auto& key, auto& skin) { data.AddSkin(key, ReadSkin(skin)); });
    ReadSection(json, "clips", [&](auto& key, auto& clip) { data.AddClip(ReadClip(key, clip, findClip)); });
    return data;
}

void SkeletonData::AddBone(Part bone) {
    Require(!FindBone(bone.name), {}, "there is a bone of that name already");
    AddPart(std::move(bone), m_Bones);
}

void SkeletonData::AddSlot(Part slot) {
    Require(!FindSlot(slot.name), {}, "there is a slot of that name already");
    // Done before AddPart, which turns the parent's name into an index: with a bone "arm", a slot
    // "arm" without a parent hangs on it.
    if (slot.parent.empty() && FindBone(slot.name)) slot.parent = slot.name;
    AddPart(std::move(slot), m_Slots);
}

void SkeletonData::AddPart(Part part, std::vector<size_t>& kind) {
    // Only bones already stored are found, so a parent's index is smaller than its child's and no
    // ring of bones can form. The check throws before either list changes.
    part.parentIndex = FindBone(part.parent);
    Require(part.parentIndex || part.parent.empty(), "parent", "there is no earlier bone \"" + part.parent + "\"");
    kind.push_back(m_Parts.size());
    m_Parts.push_back(std::move(part));
}

void SkeletonData::AddChannel(std::string channel, float rest) {
    Require(!FindChannel(channel), {}, "there is a channel of that name already");
    m_Channels.push_back({std::move(channel), rest});
}

void SkeletonData::AddSkin(std::string skin, std::vector<Look> looks) {
    // Every look is checked before the skin is stored, so a failure leaves the skins as they were.
    // A skin of the same name is replaced.
    for (const Look& look : looks) Require(FindSlot(look.slot).has_value(), look.slot, "there is no such slot");
    m_Skins[std::move(skin)] = std::move(looks);
}

void SkeletonData::AddClip(Clip clip) {
    for (Track& track : clip.tracks) track.index = TargetOf(track);
    // The key needs a copy of its own, since the clip that holds the name is moved from in the
    // same call.
    const std::string clipName = clip.name;
    m_Clips.insert_or_assign(clipName, std::move(clip));
}

// A channel's track gets an index into Channels(), any other one into Parts(). FindSlot answers
// with a position in m_Slots, so tint and sprite go through that list to reach the part, and never
// land on a bone of the slot's name.
size_t SkeletonData::TargetOf(const Track& track) const {
    const auto found = [&track](std::optional<size_t> index, std::string_view problem) {
        Require(index.has_value(), track.Path(), problem);
        return *index;
    };
    switch (track.property) {
        case Property::Channel: return found(FindChannel(track.target), "there is no such channel");
        case Property::Tint:
        case Property::Sprite: return m_Slots[found(FindSlot(track.target), "there is no such slot")];
        default: return found(FindPart(track.target), "there is no such bone or slot");
    }
}

std::optional<size_t> SkeletonData::FindBone(std::string_view bone) const {
    const auto found = IndexOf(m_Bones, bone, [this](size_t part) -> std::string_view { return m_Parts[part].name; });
    // The position among the bones becomes one among the parts: after a bone, a slot and a bone,
    // the second bone is 1 in m_Bones but 2 in m_Parts.
    return found ? std::optional(m_Bones[*found]) : std::nullopt;
}

std::optional<size_t> SkeletonData::FindPart(std::string_view part) const {
    const std::optional<size_t> bone = FindBone(part);
    return bone ? bone : IndexOf(m_Parts, part, &Part::name);
}

std::optional<size_t> SkeletonData::FindSlot(std::string_view slot) const {
    return IndexOf(m_Slots, slot, [this](size_t part) -> std::string_view { return m_Parts[part].name; });
}

std::optional<size_t> SkeletonData::FindChannel(std::string_view channel) const {
    return IndexOf(m_Channels, channel, &Channel::name);
}

const std::vector<Look>* SkeletonData::FindSkin(std::string_view skin) const {
    return Lookup(m_Skins, skin);
}

const Clip* SkeletonData::FindClip(std::string_view clip) const {
    return Lookup(m_Clips, clip);
}

}  // namespace engine
