#pragma once
#include <cstdint>

#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/ShenQiInfoArgs.h"

struct StaticShenQiVo;

// The artifact information popup (1031): name and the two descriptions of a table row.
class ShenQiInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(ShenQiInfoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticShenQiVo& row);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const ShenQiInfoArgs& record);

    plat::Ref<plat::UILabel> txtDesc1, txtDesc2, txtTitle;
    const StaticShenQiVo* staticShenQiVo = nullptr;
    int32_t heroTemplateId = 0;
};
