#pragma once
#include <cstdint>
#include <vector>

#include "ui/panels/BasePanel.h"

// What the run's events have paid out (291): one icon per kind of reward, five to a row.
class YuanZhengRewardPanel : public BasePanel {
public:
    PLAT_COMPONENT(YuanZhengRewardPanel)
    void Fields(plat::FieldVisitor& v) override;
    void Show() override;

    struct Entry {
        int32_t type = 0, key = 0;
        int64_t count = 0; // a sum of 32-bit counts, so that two large ones cannot wrap
    };
    // The merged rewards of lines 1 to nowLine, in order of first appearance.
    static std::vector<Entry> Gather();

    plat::Ref<plat::GameObject> group;
};
