#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class DaTiRankingBar;
class EndlessScrollView;

// The quiz ranking (panel 1025): the shared leaderboard of kind 7 with the player's own row.
class DaTiRankingPanel : public BasePanel {
public:
    PLAT_COMPONENT(DaTiRankingPanel)

    static constexpr const char* kBarPath = "UI/DaTiPanel/DaTiRankingBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView(const EventParam& = {});

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<DaTiRankingBar> rankingMe;
    int nowType = 0;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
