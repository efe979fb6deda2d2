#pragma once
#include "pvp/campwar/battleday/ZhenYingZhanHuiZhanListPanel.h"

class SelectGroup;

// The replay list (panel 1129): the day's fights split over two tabs by the server's `rank`
// flag, each row with its replay button. A tab change starts at the top of that tab's rows.
class ZhenYingZhanHuiZhanVideoPanel : public ZhenYingZhanHuiZhanListPanel {
public:
    PLAT_COMPONENT(ZhenYingZhanHuiZhanVideoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {}) override;
    void SelectChange(int index);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::GameObject> btnLog;
    int nowType = 0;
    bool ifScroll = false;

protected:
    void Start() override;
};
