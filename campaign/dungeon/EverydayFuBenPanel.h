#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The daily dungeons (panel 180): the six dungeons, today's first; a tap on an open one unfolds
// its difficulty row under it; a button sweeps everything open today.
class EverydayFuBenPanel : public BasePanel {
public:
    PLAT_COMPONENT(EverydayFuBenPanel)

    static constexpr const char* kBarPath = "UI/FuBenPanel/EverydayFuBenPanel/EveryDayFuBenBar";
    static constexpr const char* kDifficultPath = "UI/FuBenPanel/EverydayFuBenPanel/EveryDayFuBenDifficultBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& param = {});
    void UpdatePt(const EventParam& param = {});
    void OnBarClick(int type);
    void ClickBtn(plat::GameObject* button);
    void OnSaoDangConfirm(const EventParam& param);
    // Today's dungeon first, then the others ascending; all six ascending on weekday code 1 and on
    // codes that open nothing.
    static std::vector<int> TypeOrder(int week);

    plat::Ref<EndlessScrollView> myscroller;
    plat::Ref<plat::GameObject> btnSaoDang, imgTip;
    int nowType = -1;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
