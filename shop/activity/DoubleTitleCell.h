#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class Widget;
} // namespace plat

// One open double-reward window in the list of panel 316; a tap opens its tip (320).
class DoubleTitleCell : public plat::Component {
public:
    PLAT_COMPONENT(DoubleTitleCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int type);
    void Click(plat::GameObject* = nullptr);

    plat::Ref<plat::UILabel> txtTitle;
    plat::Ref<plat::Widget> tsInfo, container;
    int type = -1;

protected:
    void Start() override;
};
