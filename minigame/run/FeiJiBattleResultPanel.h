#pragma once
#include <optional>

#include "core/BusListeners.h"
#include "minigame/data/FeiJiRankRoleVo.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenScale;
class UILabel;
class UISprite;
class UITexture;
} // namespace plat

// The end of a run (1922): distance, the gold it earns and a ranking hint; leaving submits the
// run, and the server's next role update accepts it, ends the run and starts the box chain.
class FeiJiBattleResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiBattleResultPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(float distance, int fuelTime, int addSpeedTime);
    void ShowView();
    void OnBtnClick(plat::GameObject* control);
    // The back key presses the leave button, its only way out: the run goes out once.
    void ClickCloseBg(plat::GameObject* goObj) override;
    // The first other player, walking the ranking from its end, who flew farther than `distance`.
    static const FeiJiRankRoleVo* Farther(float distance);

    plat::Ref<plat::GameObject> Group0Container, GroupContainer;
    plat::Ref<plat::UILabel> txtDistance, txtGold, txtName;
    plat::Ref<plat::GameObject> btnLeave, btnShare;
    plat::Ref<plat::UISprite> txtShare, imgDi;
    plat::Ref<plat::UITexture> texIcon;
    plat::Ref<plat::TweenScale> twScale0;

    float distance = 0;
    int fuelTime = 0;
    int addSpeedTime = 0;
    std::optional<FeiJiRankRoleVo> lastRankVo;
    // 2009 has gone out: only a role update after it accepts the result.
    bool submitted = false;
    bool accepted = false;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void ShowTexts();
    void PopSettle(const EventParam&);
    void OnRank(const EventParam&);
    void OnRoleUpdate(const EventParam&);
    void Listen();
    BusListeners listeners_;
    bool listening_ = false;
};
