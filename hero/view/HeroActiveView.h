#pragma once
#include <map>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {
class ArmatureComponent;
}

// A hero drawn from skeleton data and a texture atlas through the shared armature factory,
// with the same operations as the other hero views.
class HeroActiveView : public plat::Component {
public:
    PLAT_COMPONENT(HeroActiveView)

    static constexpr int kDisplayLayer = 5;
    static constexpr float kDataScale = 0.01f;
    static constexpr float kArmatureScale = 100;

    std::string nowState = "Idle";
    int nowPlayTimes = -1;
    std::string resName;
    plat::Ref<plat::ArmatureComponent> armature;
    int heroId = 0;
    int pifuId = 0;

    void Fields(plat::FieldVisitor& v) override;

    // gindex has no effect.
    void Create(int heroId, int gindex, int pifuId);
    // The same, with the resource named directly.
    void CreateTest(const std::string& resName);
    void ChangeAnimate(const std::string& anima, int playTimes);
    void ChangeRanderQ(int rq);
    void ChangePos(plat::Vec3 position);
    // Mirrors the figure.
    void ChangeScale();
    void Stop();
    void Resume();
    // Frees the factory data of the resource (once no other view still shows it), then goes.
    void Destroy();

    // Resource paths of the skeleton data and the texture atlas of a resource name.
    static std::string SkePath(const std::string& resName);
    static std::string TexPath(const std::string& resName);

protected:
    void OnDestroyed() override;

private:
    void Build();
    void Release();

    // The resource this view counts towards, so that one view's Destroy leaves the data of
    // another view of the same resource in the factory.
    std::string heldRes_;
    static std::map<std::string, int>& Holders();
};
