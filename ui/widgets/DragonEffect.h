#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class ArmatureComponent;
} // namespace plat

// A DragonBones effect from "DragonEffects/": loads its data, plays the animation named like
// it and, with a play time, removes itself (and the data) after that time.
class DragonEffect : public plat::Component {
public:
    PLAT_COMPONENT(DragonEffect)

    void Fields(plat::FieldVisitor& v) override;

    // playTime: seconds to removal; 0 leaves it to the owner's Destroy.
    void Create(const std::string& resName, float playTime);
    // playTimes: -1 the data's own count, 0 endless, n times.
    void ChangeAnimate(const std::string& anima, int playTimes);
    // Orders the effect at render queue rq, writing into the shared materials.
    void ChangeRanderQ(int rq);
    void Stop();
    void Resume();
    // Releases the data this effect loaded, then removes the armature and this object.
    void Destroy(const EventParam& obj);

    static std::string SkePath(const std::string& res) { return "DragonEffects/" + res + "_ske"; }
    static std::string TexPath(const std::string& res) { return "DragonEffects/" + res + "_tex"; }

    plat::Ref<plat::ArmatureComponent> armatureComponent;
    std::string resName;
    std::string nowState;
    int nowPlayTimes = -1;
    float playTimes = 0;

private:
    // What Create loaded, so Destroy releases that and nothing else.
    bool loadedSke_ = false;
    bool loadedTex_ = false;
};
