#pragma once
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

// The attribute bonus of the current reincarnation count (1036); closes without its row.
class ZhuanShengAttributePanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuanShengAttributePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    plat::Ref<plat::UILabel> txtZhuan, txtAtt;
};
