#pragma once
#include "core/BusListeners.h"
#include "platform/runtime/Component.h"

namespace plat {
class UISprite;
}
class FeiJiBattleRole;
struct StaticFeiJiItemVo;

// The icon at the top edge that announces a pickup still above the screen; it follows the
// pickup sideways and goes when the pickup has fallen to 640 or the run ends.
class FeiJiItemWarning : public plat::Component {
public:
    PLAT_COMPONENT(FeiJiItemWarning)
    static constexpr float kShowAbove = 640;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticFeiJiItemVo& row, FeiJiBattleRole* item);
    void CreateEnemy(const StaticFeiJiItemVo& row, FeiJiBattleRole* enemy);
    void DestroyRes(const EventParam& = {});
    void OnFrame();

    plat::Ref<plat::UISprite> icon;
    plat::Ref<FeiJiBattleRole> item;

protected:
    void OnDestroyed() override;

private:
    void Follow(const std::string& sprite, FeiJiBattleRole* role);
    void Stop();
    BusListeners listeners_;
};
