#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

struct ShenQiVo;

// The bonus tiers of one artifact position (1030): one line per tier, lit when the artifact's
// components reach it.
class ShenQiShuXingPanel : public BasePanel {
public:
    PLAT_COMPONENT(ShenQiShuXingPanel)

    void Fields(plat::FieldVisitor& v) override;

    void CreateDesc(int32_t id, int32_t pos, const std::string& iconName);
    void Show() override;
    // "2个物理攻击属性达到40级：生命+5 " for a tier's requirement and bonuses.
    static std::string TierText(const std::string& need, int32_t count, const std::string& bonuses);

    plat::Ref<plat::GameObject> group;
    plat::Ref<plat::UISprite> icon;
    std::vector<plat::Ref<plat::UILabel>> adds;
    int32_t heroTemplatedId = 0;
    int32_t id = 0;
    int32_t pos = 0;
};
