#pragma once
#include <vector>

#include "ui/panels/BasePanel.h"

class WeiMianZhanVSBar;

// Today's warriors of both planes side by side: 天启 on the left, 费伦 on the right.
class WeiMianZhanVSPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanVSPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    std::vector<plat::Ref<WeiMianZhanVSBar>> bar1, bar2;
};
