#pragma once
#include <cstdint>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/TweenWidth.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class SelectGroup;
class SpineHeroView;
struct LaXiangVo;
struct StaticHeroVo;
struct StaticLaXiangCostVo;
struct StaticLaXiangVo;

// One wax figure (1342): its hero, copies held and three tabs (level, break-through, bonuses).
// It activates, levels, breaks through and locks the figure through request 263 and redraws on
// every pd 1092. A break-through tap starts a chain: one step per server answer, each after its
// bar animation, until the copies run out, the last stage is reached, the tab changes or the
// screen closes.
class LaXiangInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(LaXiangInfoPanel)

    static constexpr int kFullWidth = 432;
    static constexpr float kTweenTime = 0.3f;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const StaticLaXiangVo& row);
    using BasePanel::Show;
    void Show(const EventParam&);
    void radioChangeHandler(int tab);
    void ClickBtn(plat::GameObject* btn);
    void RoundSendPkt(const EventParam& = {});
    void StopQiangHua();
    void SpecialShowZhanLiAni();
    void AddLaXiangLeveUpEft();

    plat::Ref<plat::UISprite> imgColor, imgProgress, imgAdd, imgSuo;
    plat::Ref<plat::UITexture> bg;
    plat::Ref<plat::UILabel> txtName, txtLevel, txtLaXiangNum, txtNext, txtTuPoAdd, txtCostJinBi, txtCostJiBan, txtJie, txtAdd;
    plat::Ref<plat::GameObject> s0, s1, s2, groupLevel, groupTuPo, groupAdd, imgJihuo, btnQiangHua, groupCost, btnLevelUp;
    plat::Ref<plat::GameObject> tsHero, lveUpTrs, imgPt0, imgPt1, tupoObj, groupEft;
    plat::Ref<SelectGroup> radioGroup;
    std::vector<plat::Ref<plat::UILabel>> txtStar6, txtJie6;
    plat::Ref<plat::TweenWidth> tw;

    plat::Ref<SpineHeroView> heroView;
    std::vector<plat::Color> star6Color, jie6Color;
    const StaticLaXiangVo* staticVo = nullptr;
    const StaticLaXiangCostVo* staticCostVo = nullptr;
    const StaticHeroVo* staticHeroVo = nullptr;
    const LaXiangVo* laxiangVo = nullptr;
    int32_t maxCost = 1;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Records move when the model appends one, so handlers look theirs up again.
    void RefreshRecord();
    void ShowActive(const LaXiangVo& vo);
    void ShowSteps(const LaXiangVo& vo);
    void ClickLevelUp();
    void ClickQiangHua();
    // The bar grows to the next step; its finish sends the step (and, first time, arms the chain).
    void TweenStep(bool armChain);
    BusListeners listeners_;
    CallBackFunctionWithObject roundListener_;
    bool roundListening_ = false;
};
