#pragma once
#include "core/BusListeners.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class WeiMianZhanRankingBar;

// The plane war's ranking across all servers (panel 1162), the player's own row pinned below
// with the selection score of the season so far.
class WeiMianZhanRankingPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanRankingPanel)
    static constexpr const char* kBarPath = "UI/WeiMianZhanPanel/WeiMianZhanRankingPanel/WeiMianZhanRankingBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // Always asks for `nowType`, whatever the argument.
    void ChangeRank(int rank);
    void ShowView(const EventParam& = {});

    int nowType = 12;
    plat::Ref<EndlessScrollView> barScroller;
    plat::Ref<WeiMianZhanRankingBar> rankingMe;

protected:
    void OnDestroyed() override;

private:
    bool waiting_ = false; // only the answer to this panel's own request is drawn
    BusListeners listeners_;
};
