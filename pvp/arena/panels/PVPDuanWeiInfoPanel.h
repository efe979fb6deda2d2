#pragma once
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;

// The arena tier list (panel 361): one tab per tier level, the tiers of the level shown with
// their season rewards, and a marker on the tab of the player's own tier.
class PVPDuanWeiInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(PVPDuanWeiInfoPanel)

    static constexpr const char* kCellPath = "UI/PVPPanel/DuanWeiCell";
    static constexpr int kTopLevel = 6;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void RadioChange(int level);
    void Show() override;

    plat::Ref<SelectGroup> radioGroup;
    plat::Ref<plat::GameObject> imgNow;
    plat::Ref<EndlessScrollView> myScroller;
    int nowType = kTopLevel;

private:
    void PlaceMarker();
};
