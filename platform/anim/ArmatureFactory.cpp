/*
 * Keeps parsed skeleton data in a map by name and builds scene objects from it. Text goes through
 * SkeletonData::Parse into data_, where the first data under a name stays until it is removed or
 * the factory is cleared. FindArmature picks the data, and BuildArmatureComponent turns it into an
 * object with an armature component and a renderer. Data is shared by pointer, so erasing an entry
 * gives up just the factory's own reference.
 */
#include "platform/anim/ArmatureFactory.h"

#include "platform/anim/ArmatureComponent.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace plat {

ArmatureFactory& ArmatureFactory::Instance() {
    static ArmatureFactory factory;
    return factory;
}

std::shared_ptr<const SkeletonData> ArmatureFactory::LoadSkeletonData(std::string_view text, float scale,
                                                                      const std::string& name,
                                                                      const std::string& path) {
    // A held name is answered before parsing, so the text, scale and path passed with it are
    // ignored. With an empty name the key is known only after parsing, and AddSkeletonData finds
    // the duplicate then.
    if (!name.empty())
        if (auto held = GetSkeletonData(name)) return held;
    auto data = SkeletonData::Parse(text, scale, path.empty() ? std::string_view(name) : std::string_view(path));
    if (!data) return nullptr;
    return AddSkeletonData(std::move(data), name, path);
}

std::shared_ptr<const SkeletonData> ArmatureFactory::AddSkeletonData(std::shared_ptr<const SkeletonData> data,
                                                                     const std::string& name,
                                                                     const std::string& path) {
    if (!data) return nullptr;
    const std::string key = name.empty() ? data->name : name;
    auto it = data_.find(key);
    // The result can differ from the pointer passed in, so a caller must go on with what is
    // returned.
    if (it != data_.end()) return it->second.data;
    data_[key] = Entry{data, path};
    return data;
}

std::shared_ptr<const SkeletonData> ArmatureFactory::GetSkeletonData(const std::string& name) const {
    auto it = data_.find(name);
    return it == data_.end() ? nullptr : it->second.data;
}

float ArmatureFactory::GetSkeletonDataScale(const std::string& name) const {
    auto d = GetSkeletonData(name);
    return d ? d->scale : 0;
}

void ArmatureFactory::RemoveSkeletonData(const std::string& nameOrPath, bool /*dispose*/) {
    // One path can match several entries, and they all go. The empty check keeps an empty argument
    // from matching data added without a path.
    std::erase_if(data_, [&](const auto& kv) {
        return kv.first == nameOrPath || (!kv.second.path.empty() && kv.second.path == nameOrPath);
    });
}

void ArmatureFactory::LoadTextureAtlasData(const std::string& name, float scale) {
    atlases_.try_emplace(name, scale);
}

bool ArmatureFactory::HasTextureAtlasData(const std::string& name) const { return atlases_.count(name) != 0; }

void ArmatureFactory::RemoveTextureAtlasData(const std::string& name, bool /*dispose*/) { atlases_.erase(name); }

std::shared_ptr<const SkeletonData> ArmatureFactory::FindArmature(const std::string& armatureName,
                                                                  const std::string& dataName) const {
    if (!dataName.empty()) {
        auto d = GetSkeletonData(dataName);
        // The key finds the data, but its own name must match too; there is no fallback to other
        // data.
        return d && d->name == armatureName ? d : nullptr;
    }
    if (auto d = GetSkeletonData(armatureName)) return d;
    // Reached when no key matches: own names are tried in key order, so of two equal ones the
    // lower key wins.
    for (auto& [key, e] : data_)
        if (e.data->name == armatureName) return e.data;
    return nullptr;
}

ArmatureComponent* ArmatureFactory::BuildArmatureComponent(Runtime& rt, const std::string& armatureName,
                                                           const std::string& dataName, GameObject* parent) {
    auto data = FindArmature(armatureName, dataName);
    if (!data) {
        Log::Error("armature " + armatureName + " not found" + (dataName.empty() ? "" : " in data " + dataName));
        return nullptr;
    }
    GameObject* obj = rt.Create(armatureName, parent);
    auto* arm = obj->AddComponent<ArmatureComponent>();
    arm->SetData(data);
    auto* renderer = obj->AddComponent<Renderer>();
    std::vector<std::shared_ptr<Material>> mats;
    // Data named "sample" with 3 materials uses "sample", "sample_1" and "sample_2".
    for (int i = 0; i < data->materialCount; ++i)
        mats.push_back(Material::Shared(data->name + (i ? "_" + std::to_string(i) : std::string())));
    renderer->SetSharedMaterials(std::move(mats));
    return arm;
}

void ArmatureFactory::Clear() {
    data_.clear();
    atlases_.clear();
}

} // namespace plat
