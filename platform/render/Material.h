#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/Math.h"

namespace plat {

// What the game changes on a material: its render queue, texture offsets and shader values.
// Materials are shared by name (NamedAssets<Material>); Copy makes a private one.
class Material {
public:
    static constexpr int kDefaultRenderQueue = 3000;

    explicit Material(std::string n = "Material") : name(std::move(n)) {}

    std::string name;
    int renderQueue = kDefaultRenderQueue;

    Vec2 GetTextureOffset(const std::string& property = "_MainTex") const;
    void SetTextureOffset(const std::string& property, Vec2 offset) { textureOffsets_[property] = offset; }
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color c) { colors_[property] = c; }

    // Same name, queue and every property.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
    // The shared material of that name, made (and shared from then on) when none is alive.
    static std::shared_ptr<Material> Shared(const std::string& name);

private:
    std::map<std::string, Vec2> textureOffsets_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

} // namespace plat
