#pragma once
#include <string>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The short popup on the daily weakening of the level the player is stuck on; it closes itself.
class KaTuBuffPanel : public BasePanel {
public:
    PLAT_COMPONENT(KaTuBuffPanel)
    static constexpr float kShowTime = 3;

    void Fields(plat::FieldVisitor& v) override;
    static std::string Desc(int zhuanshen);
    void CloseSelf(const EventParam& obj = {});

    plat::Ref<plat::UILabel> txtBuff, txtDesc;

protected:
    void Start() override;
    void OnDestroyed() override;
};
