#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// What the artifact list (298) and the awakening list (299) share: a strip of rows, a grid of
// hero cells five to a row between two markers, and a vertical strip of race filter tabs whose
// tab nearest the selection marker is the filter. After the first state message every grid
// rebuild keeps its scroll position.
class ShenQiFilterPanel : public BasePanel {
public:
    PLAT_COMPONENT(ShenQiFilterPanel)

    void Fields(plat::FieldVisitor& v) override;

    void ShowPosBar();
    void SpringOnFinished(int32_t pos);
    void OnClicpMove();
    void ChangeSelect(const EventParam& y);
    void UpdateHero(const EventParam& = {});
    void ShowHero(const EventParam& = {});
    // A hero row's race matches the filter (-1 all).
    static bool Matches(int32_t heroTemplateId, int32_t pos);

    plat::Ref<EndlessScrollView> scroller, huobanScroller, tabScrollView;
    plat::Ref<plat::GameObject> tsSelect, topPoint, btmPoint, centerGroup;
    int32_t nowSortPos = -1;
    float nowPos_y = 0;
    bool moveToTop = true;

protected:
    // Fits the grid between the markers; `bg` (optional) takes the height + 90.
    void Layout(float centerX, plat::UISprite* bg);
    // The tab strip's clip moves choose the filter (after the strip's own step).
    void HookTabs();
    // Adds the grid's rows for nowSortPos.
    virtual void FillGrid() {}
    BusListeners listeners_;

private:
    bool buildingTabs_ = false;
};
