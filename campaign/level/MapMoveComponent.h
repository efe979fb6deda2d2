#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UITexture;
}

// One endlessly scrolling picture layer of the campaign map: its pictures side by side, each
// one that has left on the left jumping to the right end.
class MapMoveComponent : public plat::Component {
public:
    PLAT_COMPONENT(MapMoveComponent)
    static constexpr int mapWidth = 740;

    void Fields(plat::FieldVisitor& v) override;
    // Pictures "BigPic/gamelevelMap/NEW/<mapStr>_<k+1><nameEnd>"; a name that could leave the
    // picture folder is refused and the layer keeps its pictures.
    void Create(const std::string& mapStr, const std::string& nameEnd);
    void Move(bool bl) { moving = bl; }
    // One frame of scrolling by `dt` seconds; the truncated part is carried to the next frame.
    void Step(double dt);

    std::vector<plat::Ref<plat::UITexture>> texMap;
    float speed = 200;
    bool moving = false;
    int width = 0;

protected:
    void Update() override;

private:
    double carry_ = 0;
};
