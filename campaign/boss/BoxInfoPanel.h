#pragma once
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/BoxInfoArgs.h"

namespace plat {
class Widget;
}
class DropItem;

// The reward box preview (panel 1011): the rewards of a reward string as icons in rows of three,
// centred in a frame sized to them.
class BoxInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(BoxInfoPanel)

    void Fields(plat::FieldVisitor& v) override;

    void Create(const std::string& drops);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const BoxInfoArgs& record);
    using BasePanel::Show;
    void Show(const EventParam& obj);

    std::string dropStr;
    std::vector<plat::Ref<DropItem>> drops;
    plat::Ref<plat::Widget> groupDrop;

protected:
    void OnDestroyed() override;
};
