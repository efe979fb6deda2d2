#pragma once
#include "pvp/replay/RoundResultPanel.h"

// The popup after each plane-war battle. Its close ends the viewer and moves the challenge or
// the replay chain on; the challenge listens for the popup's own close too.
class WeiMianZhanProcessResultPanel : public RoundResultPanel {
public:
    PLAT_COMPONENT(WeiMianZhanProcessResultPanel)

protected:
    void ViewerClosed() override;
};
