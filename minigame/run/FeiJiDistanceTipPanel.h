#pragma once
#include <memory>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
class FeiJiDragonEffect;

// The short cheer when a run passes the end of a level segment (1925); closes itself after
// 1.6 s.
class FeiJiDistanceTipPanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiDistanceTipPanel)
    static constexpr float kLife = 1.6f;

    void Fields(plat::FieldVisitor& v) override;
    void Create(float distance);

    plat::Ref<plat::UILabel> txtDis;
    plat::Ref<plat::GameObject> groupAnimContainer;
    std::shared_ptr<FeiJiDragonEffect> anim;

protected:
    void OnDestroyed() override;

private:
    void CloseTip(const EventParam&);
};
