#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Math.h"

namespace plat {
class GameObject;
}

// One flight of coins from a place on the stage to the gold counter. Coins come from the
// scene-object pool and go back to it as they land; the callback runs once, when the first
// coin lands. Nothing keeps the flight but its coins' tweens.
class FeiJiFlyEffect : public std::enable_shared_from_this<FeiJiFlyEffect> {
public:
    static std::shared_ptr<FeiJiFlyEffect> Start(plat::GameObject* parent, int num, const std::string& path, float totalTime,
                                                 plat::Vec3 from, plat::Vec3 to, float scaleX, float scaleY,
                                                 std::function<void()> cb);

    void onComplete(plat::GameObject* coin);

    plat::GameObject* container = nullptr;
    int num = 0;
    std::string path;
    float totalTime = 0;
    plat::Vec3 from{}, to{};
    bool ifCall = false;
    std::function<void()> cb;

private:
    void Fly(float scaleX, float scaleY);
};
