#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/SkeletonData.h"

namespace plat {

class ArmatureComponent;
class GameObject;
class Runtime;

// The DragonBones-like factory: named skeleton data (each data is one armature, named after
// the data) with the scale it was loaded at, and the names of texture atlases (which only the
// window backend would draw with). The caller loads the text; the factory parses and keeps it.
// Main thread only.
class ArmatureFactory {
public:
    // The factory the game uses.
    static ArmatureFactory& Instance();

    // Parses skeleton JSON at `scale` and keeps it under `name`, or under the data's own name
    // when `name` is empty; `path` (where the text came from) is kept too, so the data can be
    // removed by it. A name already held keeps its first data, which is returned. nullptr (and
    // a logged error) for bad text.
    std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view text, float scale = 1,
                                                         const std::string& name = "",
                                                         const std::string& path = "");
    // Keeps already parsed data, as above.
    std::shared_ptr<const SkeletonData> AddSkeletonData(std::shared_ptr<const SkeletonData> data,
                                                        const std::string& name = "",
                                                        const std::string& path = "");
    std::shared_ptr<const SkeletonData> GetSkeletonData(const std::string& name) const;
    float GetSkeletonDataScale(const std::string& name) const; // 0 when not held
    // Drops the data held under that name or load path. Armatures built from it keep theirs,
    // disposed or not, so nothing playing breaks.
    void RemoveSkeletonData(const std::string& nameOrPath, bool dispose = true);

    void LoadTextureAtlasData(const std::string& name, float scale = 1);
    bool HasTextureAtlasData(const std::string& name) const;
    void RemoveTextureAtlasData(const std::string& name, bool dispose = true);

    // A new object named after the armature, under parent (nullptr: a root of rt), with an
    // ArmatureComponent and a Renderer holding the data's materials. The armature is looked
    // up in the data named dataName, or in every data held when it is empty. nullptr, logged,
    // when no data holds it.
    ArmatureComponent* BuildArmatureComponent(Runtime& rt, const std::string& armatureName,
                                              const std::string& dataName = "",
                                              GameObject* parent = nullptr);
    // The data of the armature of that name, among everything held.
    std::shared_ptr<const SkeletonData> FindArmature(const std::string& armatureName,
                                                     const std::string& dataName = "") const;

    void Clear();

private:
    struct Entry {
        std::shared_ptr<const SkeletonData> data;
        std::string path;
    };
    std::map<std::string, Entry> data_;
    std::map<std::string, float> atlases_;
};

} // namespace plat
