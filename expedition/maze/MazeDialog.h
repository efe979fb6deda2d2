#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

struct YuanZhengLineVo;
struct YuanZhengEventVo;

// The base of the maze's event dialogs: each is given its node (position and line) and looks
// the records up again at every draw, since every pd 1106 replaces a line's events.
class MazeDialog : public BasePanel {
public:
    PLAT_COMPONENT(MazeDialog)

    // Opens the dialog by id and hands it the node; false when it did not open.
    static bool Open(PANEL_ID id, int32_t pos, int32_t line);

    virtual void Create(int32_t p, int32_t l);
    virtual void Draw() {}

    const YuanZhengLineVo* lineVo() const;
    const YuanZhengEventVo* eventVo() const;
    int Type() const;
    bool LineOver() const;

    int32_t pos = 0;
    int32_t line = 0;

protected:
    BusListeners listeners_;
};
