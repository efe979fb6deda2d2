#pragma once
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

class SelfCheckBox;

// Which qualities the hundred-times appraisal smelts by itself; stored per role on OK.
class RongLianSetPanel : public BasePanel {
public:
    PLAT_COMPONENT(RongLianSetPanel)

    static constexpr const char* kKeyPrefix = "ronglian100Selected";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(CallFunction cb);
    void BtnClick(plat::GameObject* btn);
    // Opens the panel through the manager with that callback; none when it does not open.
    static RongLianSetPanel* Open(CallFunction cb);
    static std::string Key();

    std::vector<plat::Ref<SelfCheckBox>> boxes;
    plat::Ref<plat::GameObject> btnOK;
    CallFunction cbOK;
};
