/*
 * Reading a property that was never set gives a default and adds no entry to the map; shared
 * materials are looked up or registered by name.
 */
#include "platform/render/Material.h"

#include "platform/runtime/NamedAssets.h"

namespace plat {

Vec2 Material::GetTextureOffset(const std::string& property) const {
    auto it = textureOffsets_.find(property);
    return it == textureOffsets_.end() ? Vec2{} : it->second;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::White() : it->second;
}

std::shared_ptr<Material> Material::Shared(const std::string& name) {
    // Looking first means a name still registered yields the same object, changes included.
    if (auto m = NamedAssets<Material>::Find(name)) return m;
    auto m = std::make_shared<Material>(name);
    NamedAssets<Material>::Put(name, m);
    return m;
}

} // namespace plat
