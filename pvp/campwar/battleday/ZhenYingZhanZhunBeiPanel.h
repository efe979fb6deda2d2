#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class ZhenYingZhanZhunBeiJuDianCell;

// The preparation map of a battle day: both camps' strongholds on the two roads, the wins,
// each camp's share per road and the road choice, until the day's start time.
class ZhenYingZhanZhunBeiPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhenYingZhanZhunBeiPanel)
    using CellRef = plat::Ref<ZhenYingZhanZhunBeiJuDianCell>;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);

    // The layout's name for the ordered pair of camps; "group1_2" for any other pair.
    static std::string LayoutName(int32_t camp1, int32_t camp2);
    // The per-account, per-UTC+8-day key of the road notice.
    static std::string TipKey(int64_t nowMs);
    static std::string BuZhenKey();

    plat::Ref<plat::UIPanel> pn;
    plat::Ref<plat::UITexture> maxBg;
    static constexpr const char* kLayouts[12] = {"group1_2", "group1_3", "group1_4", "group2_1", "group2_3", "group2_4",
                                                 "group3_1", "group3_2", "group3_4", "group4_1", "group4_2", "group4_3"};
    std::array<plat::Ref<plat::GameObject>, 12> groups;
    plat::Ref<plat::GameObject> groupFlag0, groupFlag1, buZhenPt, btnBuZhen;
    plat::Ref<plat::UITexture> imgFlag0, imgFlag1, imgZhenYing0, imgZhenYing1, imgGuang0, imgGuang1;
    std::vector<CellRef> cells1_1, cells1_2, cells2_1, cells2_2;
    plat::Ref<plat::UILabel> txtWinNum0, txtWinNum1, txtTime;

    int64_t targetTime = 0;
    bool ifMove = true;

private:
    void PlaceCells(plat::GameObject* layout);
    BusListeners listeners_;
    bool done_ = false;
};
