#pragma once
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The short result of a campaign boss won while the full-screen battle is open: the level's name
// and its rewards in one line; it closes itself after `deleteTm` seconds.
class BattleSimpleResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(BattleSimpleResultPanel)

    static constexpr const char* kItemTemplate = "UI/PublicPanel/DropItem1";

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::GameObject> ts;
    plat::Ref<plat::UILabel> txt1;
    plat::Ref<plat::UILabel> txt2;
    float deleteTm = 1.0f;

protected:
    void Start() override;

private:
    void CloseSelf(const EventParam& = {});
};
