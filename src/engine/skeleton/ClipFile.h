// What the files of skeletons and of animators have in common.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>

#include "engine/scene/World.h"
#include "engine/skeleton/Clip.h"

namespace engine::clip_file {

using MemberReader = std::function<void(const std::string& key, const Json& value)>;

/// Calls `read` for each member of an object, and adds the key to what that throws.
void ReadMembers(const Json& object, const MemberReader& read);
/// The same for the object under `section`, if there is one.
void ReadSection(const Json& file, std::string_view section, const MemberReader& read);
void RefuseOtherKeys(const Json& object, std::initializer_list<std::string_view> known);

/// [x, y], or one number for both.
Vec2 ReadPair(const Json& json);
Sprite ReadSprite(const Json& json);
/// `findEarlier` resolves "like".
Clip ReadClip(const std::string& name, const Json& json,
              const std::function<const Clip*(std::string_view)>& findEarlier);

/// Hands "<path>.json" of the assets to `read`. What goes wrong is thrown as an error that names the file.
void ReadFile(const std::string& path, const std::function<void(const Json&)>& read);

/// The world's one Data for a path, made from its file by `make` on first use.
template <class Data, class Maker>
std::shared_ptr<const Data> LoadOnce(const std::string& path, Maker make) {
    auto& loaded = PerWorld<std::map<std::string, std::shared_ptr<const Data>>>()[path];
    if (!loaded) ReadFile(path, [&](const Json& json) { loaded = std::make_shared<const Data>(make(json)); });
    return loaded;
}

}  // namespace engine::clip_file
