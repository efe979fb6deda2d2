#pragma once
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenPosition;
class UILabel;
} // namespace plat
class GuideTipPanel;
class RewardTenCell;
class TweenController;

// The ten-pull result (panel 104): ten cards dealt one by one, highest grade first, stopping at
// each first-time hero until its pop-up is closed; then the blood-essence mark, the again button
// and closing by the background.
class ZhaoMuRewardTenPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhaoMuRewardTenPanel)

    static constexpr float kSkipDuration = 0.01f;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& drops, const std::vector<StaticHeroVo>& firstGet);
    void ShowNext();
    void OnPnClose(const EventParam& e);
    void BtnClick(plat::GameObject* btn);
    void ClickCloseBg(plat::GameObject* goObj) override;

    std::vector<plat::Ref<RewardTenCell>> items;
    std::vector<plat::Ref<plat::GameObject>> EftTrsList;
    plat::Ref<plat::TweenPosition> tp;
    plat::Ref<TweenController> tc;
    plat::Ref<plat::GameObject> btnAgain, btnSkip, groupSale, groupXueJing, groupXueJingUp, tsFly;
    plat::Ref<plat::UILabel> txtRmb, txtItemNum;
    plat::Ref<GuideTipPanel> guideTip116;

    std::string drop;
    std::vector<StaticHeroVo> firstGetHeros;
    std::vector<RewardTenCell*> order; // the cards in dealing order
    int nowIndex = 0;
    bool blClose = false;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool listening_ = false;
    void Listen(bool on);
};
