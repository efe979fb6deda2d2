#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The special dungeons (panel 228): the three themed dungeons; a tap on an unlocked one unfolds
// its difficulty row; a button sweeps all three.
class SpecialFuBenPanel : public BasePanel {
public:
    PLAT_COMPONENT(SpecialFuBenPanel)

    static constexpr const char* kBarPath = "UI/FuBenPanel/SpecialFuBenPanel/SpecialFuBenBar";
    static constexpr const char* kDifficultPath = "UI/FuBenPanel/SpecialFuBenPanel/SpecialFubenDifficultBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& param = {});
    void UpdatePt(const EventParam& param = {});
    void OnBarClick(int type);
    void ClickBtn(plat::GameObject* button);
    void OnSaoDangConfirm(const EventParam& param);

    plat::Ref<EndlessScrollView> myscroller;
    plat::Ref<plat::GameObject> btnSaoDang, imgTip;
    int nowType = -1;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
