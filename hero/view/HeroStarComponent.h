#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class UISprite;
class UITexture;
} // namespace plat

// The reincarnation badge beside a player: one picture per count with its effect; counts of 1
// and 2 replay the effect every 5 s.
class HeroStarComponent : public plat::Component {
public:
    PLAT_COMPONENT(HeroStarComponent)

    static constexpr float kReplaySeconds = 5;

    void Fields(plat::FieldVisitor& v) override;

    // Below 1 shows nothing.
    void Create(int starNum);

    int depth = 32;
    plat::Ref<plat::UITexture> tex;
    plat::Ref<plat::UISprite> eft;

protected:
    void OnDestroyed() override;

private:
    void Replay(const EventParam& path);
    void MakeEffect(const std::string& path);
};
