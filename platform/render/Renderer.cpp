/*
 * Keeps two parallel lists, material names and live materials, and fills the second from the first
 * on demand. Shared access hands out the common objects; the first call to materials() swaps them
 * for private copies, and own_ remembers that this was done.
 */
#include "platform/render/Renderer.h"

namespace plat {

void Renderer::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("materials", materialNames_);
    v.Field("sortingOrder", sortingOrder_);
}

void Renderer::Resolve() {
    // A template or a clone names its materials; the live list follows the names until set.
    if (resolved_ && mats_.size() == materialNames_.size()) return;
    mats_.clear();
    // An empty name keeps its slot as null, so indexes match in both lists.
    for (auto& n : materialNames_) mats_.push_back(n.empty() ? nullptr : Material::Shared(n));
    resolved_ = true;
    own_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::sharedMaterials() {
    Resolve();
    return mats_;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> mats) {
    mats_ = std::move(mats);
    materialNames_.clear();
    for (auto& m : mats_) materialNames_.push_back(m ? m->name : std::string());
    resolved_ = true;
    own_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    Resolve();
    // Copies are made once, so later calls return the same instances. The names list keeps its
    // length, and Resolve therefore does not discard them.
    if (!own_) {
        for (auto& m : mats_) {
            if (!m) continue;
            auto copy = m->Copy();
            copy->name = m->name + " (Instance)";
            m = copy;
        }
        own_ = true;
    }
    return mats_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> mats) {
    SetSharedMaterials(std::move(mats));
    // Must follow the call above, which clears the flag; otherwise the next materials() would copy
    // the materials just given.
    own_ = true;
}

Material* Renderer::sharedMaterial() {
    Resolve();
    return mats_.empty() ? nullptr : mats_[0].get();
}

Material* Renderer::material() {
    auto& m = materials();
    return m.empty() ? nullptr : m[0].get();
}

// Being const, this does not resolve: until the live list is filled, the first listed name is the
// answer.
std::string Renderer::BoxName() const {
    for (auto& m : mats_)
        if (m) return m->name;
    return materialNames_.empty() ? std::string() : materialNames_[0];
}

int Renderer::BoxRenderQueue() const {
    for (auto& m : mats_)
        if (m) return m->renderQueue;
    return -1;
}

} // namespace plat
