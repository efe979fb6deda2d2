#pragma once
#include "pvp/lineup/PvpBuZhenCell.h"

// A hero card of the camp-war editor's list. On the sign-up day a tap picks the hero, unless a
// hero of its template already stands in a squad; on other days taps do nothing.
class ZhenYingZhanBuZhenCell : public PvpBuZhenCell {
public:
    PLAT_COMPONENT(ZhenYingZhanBuZhenCell)

    void ClickSelf();

protected:
    void OnCreated() override;
};
