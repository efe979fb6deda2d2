#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class DropItem;
struct StaticWuJinVo;

// A floor's detail (366): its enemies and first-clear drops, and the challenge of the next floor.
class WuJinInfo : public BasePanel {
public:
    PLAT_COMPONENT(WuJinInfo)
    static constexpr int kDrops = 4;
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const StaticWuJinVo* vo);
    void BtnClick(plat::GameObject* go);
    // A first-clear count as shown: tower coins (26) with the talent percent, experience (14)
    // with the returning-player bonus, in single precision.
    static int64_t DropCount(int32_t type, int64_t count, int32_t coinPercent, int32_t addExp);

    const StaticWuJinVo* row = nullptr;
    plat::Ref<plat::UILabel> txtLevel;
    plat::Ref<plat::GameObject> groupDrop, btnTiaoZhan;
    std::vector<plat::Ref<plat::UITexture>> enemys;
    std::vector<plat::Ref<DropItem>> drops;

private:
    void Close(const EventParam&);
    BusListeners listeners_;
};
