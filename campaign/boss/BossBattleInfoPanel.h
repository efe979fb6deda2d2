#pragma once
#include "platform/runtime/Component.h"

// The world boss rules page (panel 1018); its text is the template's.
class BossBattleInfoPanel : public plat::Component {
public:
    PLAT_COMPONENT(BossBattleInfoPanel)
};
