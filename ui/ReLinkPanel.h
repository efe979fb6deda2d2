#pragma once
#include "ui/panels/BasePanel.h"

// The reconnect indicator. It has no behaviour of its own: the panel manager shows and removes
// it for the session.
class ReLinkPanel : public BasePanel {
public:
    PLAT_COMPONENT(ReLinkPanel)
};
