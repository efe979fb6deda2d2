#pragma once
#include <functional>
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/widgets/UILabel.h"

// A row naming a hero; a tap reports that hero's index.
class EquipNowWareBar : public plat::Component {
public:
    PLAT_COMPONENT(EquipNowWareBar)

    // The hero's display name; the hero feature, which owns the hero table, fills it.
    static std::function<std::string(int heroIndex)> heroName;

    void Fields(plat::FieldVisitor& v) override;
    void Create(int heroIndex, int saveIndex, const std::string& configName, CallBackFunctionWithInt cb);
    void Show();

    plat::Ref<plat::UILabel> txtName;
    int heroIndex = 0;
    int saveIndex = 0;
    std::string configName;
    CallBackFunctionWithInt cb;

protected:
    void Start() override;
};
