#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
}
class HeroIcon;
struct StaticBoxShowVo;

// One hero of the recruitment pool with its chance as the table writes it.
class BoxShowCell : public plat::Component {
public:
    PLAT_COMPONENT(BoxShowCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticBoxShowVo* data);

    const StaticBoxShowVo* staticBoxShowVo = nullptr;
    plat::Ref<HeroIcon> heroIcon;
    plat::Ref<plat::UILabel> imgName, txtRate;
};
