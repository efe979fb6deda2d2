#pragma once
#include "platform/runtime/GameObject.h"

class HeroIcon;

// A recommended line-up of five fixed heroes; each icon's object is named by its template id.
class ZhenRongTuiJianBar : public plat::Component {
public:
    PLAT_COMPONENT(ZhenRongTuiJianBar)

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<HeroIcon> heroIcon0, heroIcon1, heroIcon2, heroIcon3, heroIcon4;

protected:
    void OnEnabled() override;
};
