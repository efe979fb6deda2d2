#pragma once

#include "core/CallBack.h"
#include "startup/config/StaticGuideTipPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenPosition;
class UILabel;
class UISprite;
} // namespace plat

// The fly-in (3013): an icon with a text flies from the middle of the screen to the bottom tab a
// new tip belongs to, or to the fixed anchor of the battle-speed notices; the panel closes after
// `destroyDelay`.
class GuideIconFlyPanel : public BasePanel {
public:
    PLAT_COMPONENT(GuideIconFlyPanel)

    void Fields(plat::FieldVisitor& v) override;

    void Create(const StaticGuideTipVo& guideTipVo);
    void DestroyPanel(const EventParam& = {});
    void FlyToAnchor(const EventParam& = {});

    plat::Ref<plat::UISprite> imgIcon;
    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::TweenPosition> twp;
    float destroyDelay = 1.5f;
    plat::Ref<plat::GameObject> tsPos6;
    StaticGuideTipVo guideTipVo;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void FlyTo(plat::Vec3 localTarget);
    plat::Vec3 LocalOf(plat::Vec3 world) const;
};
