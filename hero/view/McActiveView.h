#pragma once
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UISpriteAnimation.h"

class McAnimation;

// A hero drawn as sprite sequences from a frame-animation template ("Heros/" + resource name),
// with the same operations as the other hero views. Every sequence loops: play counts are kept
// but have no effect.
class McActiveView : public plat::Component {
public:
    PLAT_COMPONENT(McActiveView)

    static constexpr int kWalkFps = 15;
    static constexpr int kIdleFps = 16;

    std::string nowState = "Idle";
    int nowPlayTimes = -1;
    std::string resName;
    int heroId = 0;
    int pifuId = 0;
    plat::Ref<plat::UISpriteAnimation> nowAnimation;
    plat::Ref<McAnimation> mcAnimation;
    int renderQ = 0;

    void Fields(plat::FieldVisitor& v) override;

    // gindex has no effect.
    void Create(int heroId, int gindex, int pifuId);
    void ChangeAnimate(const std::string& anima, int playTimes);
    void ChangeRanderQ(int rq);
    void ChangePos(plat::Vec3 position);
    // Mirrors the figure once a sequence is shown.
    void ChangeScale();
    void Stop();
    void Resume();
    void Destroy();

private:
    plat::UISpriteAnimation* Pick(const std::string& anima) const;
    void SetDepth(plat::UISpriteAnimation* seq) const;
};
