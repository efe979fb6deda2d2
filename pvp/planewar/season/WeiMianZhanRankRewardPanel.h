#pragma once
#include <vector>

#include "ui/panels/BasePanel.h"

class DropItem;

// The season's rank rewards (panel 1183): eleven rank groups of up to four items.
class WeiMianZhanRankRewardPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanRankRewardPanel)
    static constexpr int kRanks[] = {1, 2, 3, 4, 11, 31, 51, 101, 301, 501, 1001};

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    std::vector<plat::Ref<DropItem>> itemObj1, itemObj2, itemObj3, itemObj4, itemObj5, itemObj6, itemObj7, itemObj8, itemObj9,
        itemObj10, itemObj11;
};
