#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
class DropItem;
struct StaticJiZiDuiHuanVo;

// One exchange row: the words it costs against those held, its reward, the exchanges left.
class JiZiDuiHuanBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JiZiDuiHuanBar)
    static constexpr const char* kTemplate = "UI/JiZiPanel/JiZiDuiHuanBar";
    static constexpr float kIconX = -322;
    static constexpr float kIconPitch = 103;

    void Fields(plat::FieldVisitor& v) override;
    // The data is the row (`const StaticJiZiDuiHuanVo*`).
    void Create(const std::any& data) override;
    void Show();
    void ClickBtn(plat::GameObject* = nullptr);

    plat::Ref<plat::UILabel> txtCount;
    plat::Ref<plat::GameObject> btnDuiHuan, ObjRedPoint;
    const StaticJiZiDuiHuanVo* staticVo = nullptr;
    std::vector<plat::Ref<DropItem>> drops;
    plat::Ref<DropItem> rewardDrop;
    int32_t held[4] = {0, 0, 0, 0};
    int32_t count = 10;

protected:
    void Start() override;

private:
    // A refusal of the exchange lets its button take presses again.
    void OnResult(const EventParam&);

    BusListeners listeners_;
};
