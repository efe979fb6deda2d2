#pragma once
#include <memory>

#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/EquipInfoArgs.h"

class EquipVo;
class EquipInfoOneCell;

// The read-only tip of one piece (chat links, rewards, shops, other players): the detail cell
// alone, with nobody wearing it.
class EquipInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(EquipInfoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<EquipVo> vo, bool itemShow);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const EquipInfoArgs& record);
    void ShowView();

    std::shared_ptr<EquipVo> equipVo;
    bool itemShow = true;
    plat::Ref<EquipInfoOneCell> cell;
    plat::Ref<plat::Widget> container;
};
