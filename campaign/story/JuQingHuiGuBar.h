#pragma once
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
struct StaticGuanKaJuQingVo;
struct StaticMiaoShuVo;

// One level range of the story review: its description, and a replay of the stories of the
// levels of the range already passed.
class JuQingHuiGuBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JuQingHuiGuBar)

    static constexpr const char* kTemplate = "UI/JuQingPanel/JuQingHuiGuPanel/JuQingHuiGuBar";

    void Fields(plat::FieldVisitor& v) override;
    // Data: the range's const StaticMiaoShuVo*.
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    plat::Ref<plat::GameObject> btnJuQing;
    plat::Ref<plat::UILabel> txtInfo, txtTitle;
    const StaticMiaoShuVo* staticVo = nullptr;
    std::vector<const StaticGuanKaJuQingVo*> guanQiaVo;

protected:
    void Start() override;
};
