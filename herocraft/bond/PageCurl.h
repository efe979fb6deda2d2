#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

// The story book's page turn: a flat page mesh bent around a cone whose apex sits at height Y
// on the page's spine; theta opens the cone, rho turns the page about the spine. The mesh is
// kept as vertex data here (a grid of the page's size); drawing it is the renderer's business.
class PageCurl : public plat::Component {
public:
    PLAT_COMPONENT(PageCurl)

    void Fields(plat::FieldVisitor& v) override;
    void LateUpdate() override;

    // Puts the captured page on the mesh.
    void Create(const std::string& tex);
    // The curled position of one flat vertex; a flat cone (theta 0) or a point on the apex
    // leaves the point where it is.
    plat::Vec3 curlTurn(plat::Vec3 p) const;
    // Rebuilds vertices and normals from the flat page.
    void Rebuild();

    float Y = 0;
    float theta = 0;
    float rho = 0;
    plat::Vec3 apex{};
    // The page grid: size and cells.
    float pageWidth = 720, pageHeight = 1280;
    int columns = 8, rows = 8;
    std::vector<plat::Vec3> v0;
    std::vector<plat::Vec3> vertices;
    std::vector<plat::Vec3> normals;
    std::string shader = "Standard";
    std::string mainTexture;
    bool ifUpdate = false;

protected:
    void OnCreated() override;
};
