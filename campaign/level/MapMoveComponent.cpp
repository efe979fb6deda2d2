/*
 * Lays the pictures of one layer side by side and scrolls them to the left, wrapping each one
 * round. Create must run before scrolling starts, because it sums up the width that Step uses for
 * the wrap.
 */
#include "campaign/level/MapMoveComponent.h"

#include <cmath>

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UITexture.h"

void MapMoveComponent::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("texMap", texMap);
    v.Field("speed", speed);
    v.Field("moving", moving);
}

void MapMoveComponent::Create(const std::string& mapStr, const std::string& nameEnd) {
    // The name comes from a level row the server may push.
    if (mapStr.find("..") != std::string::npos || mapStr.find('/') != std::string::npos ||
        mapStr.find('\\') != std::string::npos) {
        plat::Log::Error("MapMoveComponent: map name \"" + mapStr + "\" not used in a path");
        return;
    }
    width = 0;
    for (size_t k = 0; k < texMap.size(); ++k) {
        plat::UITexture* t = texMap[k].Get();
        if (!t) continue;
        // File numbers follow the slot, starting at 1; an empty slot uses up its number but adds
        // no width.
        t->SetTexture("BigPic/gamelevelMap/NEW/" + mapStr + "_" + std::to_string(k + 1) + nameEnd);
        plat::Vec3 p = t->gameObject()->localPosition();
        t->gameObject()->SetLocalPosition({float(width), p.y, p.z});
        width += mapWidth;
    }
    gameObject()->SetLocalPosition({0, 0, 0});
}

void MapMoveComponent::Update() {
    if (!moving) return;
    if (plat::Runtime* rt = plat::Runtime::Current()) Step(rt->clock().deltaTime);
}

void MapMoveComponent::Step(double dt) {
    // At speed 200 and dt 0.016 this gives 3.2: the pictures move 3 and 0.2 is carried over.
    carry_ += double(speed) * dt;
    const double step = std::trunc(carry_);
    carry_ -= step;
    for (auto& ref : texMap) {
        plat::UITexture* t = ref.Get();
        if (!t) continue;
        plat::Vec3 p = t->gameObject()->localPosition();
        // Adding the whole width keeps the spacing exact: with three pictures, width is 2220 and x
        // = -741 becomes 1479.
        if (p.x < -mapWidth) p.x += float(width);
        p.x -= float(step);
        t->gameObject()->SetLocalPosition(p);
    }
}
