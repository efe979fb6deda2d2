#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/RenderBox.h"
#include "platform/runtime/Component.h"

namespace plat {

// The drawing part of a mesh, an effect or an armature, as data: its materials (shared ones, or
// the renderer's own copies) and its sorting order. Template fields: "materials" (names of
// shared materials), "sortingOrder".
class Renderer : public Component, public RenderBox {
public:
    PLAT_COMPONENT(Renderer)

    void Fields(FieldVisitor& v) override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The materials as set (shared ones unless the renderer was given copies).
    const std::vector<std::shared_ptr<Material>>& sharedMaterials();
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> mats);
    // The renderer's own materials: the first call replaces shared ones by copies named
    // "<name> (Instance)"; later calls return the same copies.
    const std::vector<std::shared_ptr<Material>>& materials();
    // Takes these as the renderer's own (no further copy is made).
    void SetMaterials(std::vector<std::shared_ptr<Material>> mats);
    Material* sharedMaterial();
    Material* material();
    bool HasOwnMaterials() const { return own_; }

    const char* BoxKind() const override { return "renderer"; }
    std::string BoxName() const override;
    int BoxRenderQueue() const override;

private:
    void Resolve();

    std::vector<std::string> materialNames_;
    int sortingOrder_ = 0;
    std::vector<std::shared_ptr<Material>> mats_;
    bool resolved_ = false;
    bool own_ = false;
};

} // namespace plat
