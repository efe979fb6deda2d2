#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

namespace plat {
class UILabel;
class Widget;
} // namespace plat

// The activity hub behind the daily panel's third tab: a centred row of recharge entries over a
// grid of activity buttons, three to a row, each with its red dot. It redraws only while its
// tab is shown; entering the tab recomputes everything.
class ActiveTotalPanel : public plat::Component {
public:
    PLAT_COMPONENT(ActiveTotalPanel)
    using Btn = plat::Ref<plat::GameObject>;

    void Fields(plat::FieldVisitor& v) override;
    void EnterPanel(const std::string& = {});
    void UpdateBtnState(const EventParam& = {});
    void BtnClick(plat::GameObject* button);
    // The camp-war button: locked below the campaign's 3-200, then sign-up, melee and final
    // panels by the time since the war began.
    void ZhenYingZhanClick();

    void UpdateShouChongPt(const EventParam& = {});
    void UpdateYueKaPt(const EventParam& = {});
    void UpdateChongZhiPt(const EventParam& = {});
    void UpdateDaTiHuoDongPt(const EventParam& = {});
    void UpdateQianDaoPt(const EventParam& = {});
    void UpdateActive15Pt(const EventParam& = {});
    void UpdateXinShouJingYanPt(const EventParam& = {});
    void UpdateActive7Pt(const EventParam& = {});
    void UpdateBossHuoDongPt(const EventParam& = {});
    void UpdateShuangMianBossPt(const EventParam& = {});
    void UpdateLaoQuRewardPt(const EventParam& = {});
    void UpdateZhenYingZhanPt(const EventParam& = {});
    void UpdateMoNiZhanPt(const EventParam& = {});
    void UpdateJiZiPt(const EventParam& = {});
    void UpdateFriendPt(const EventParam& = {});
    void UpdateEmailPt(const EventParam& = {});
    void UpdateKuangYeZhanChangPt(const EventParam& = {});
    void UpdateFeiJiPt(const EventParam& = {});

    plat::Ref<plat::Widget> widgetContainer;
    Btn btnShouChong, btnYueKa, btnChongZhi;
    Btn btnGongGao, btnXueJingUp, btnLaXiangDuiHuan, btnDoubleSystem, btnQianDao, btnActive15, btnDaTiHuoDong,
        btnActive7, btnBossHuoDong, btnXinShouJingYan, btnLaoQuReward, btnZhenYingZhan, btnMoNiZhan, btnJiZi,
        btnShuangMianBoss, btnKuangYeZhanChang, btnGongLve, btnTaoZhuangDuiHuan, btnFeiJi;
    Btn btnPackage, btnRank, btnFriend, btnEmail;
    Btn ptShouChong, ptYueKa, ptChongZhi, ptDaTiHuoDong, ptQianDao, ptActive15, ptXinShouJingYan, ptActive7,
        ptBossHuoDong, ptShuangMianBoss, ptLaoQuReward, ptZhenYingZhan, ptMoNiZhan, ptJiZi, ptFriend, ptEmail,
        ptKuangYeZhanChang, ptFeiJi;
    plat::Ref<plat::UILabel> txtZhenYingZhan;
    Btn Container1, Container2, Container3;
    plat::Vec3 firstObjPos;
    float leftRightDis = 100, upDownDis = 100;
    float ContainerHeight = 0;
    std::vector<Btn> activeBtnLst;
    int row = 0, column = 0;
    float height = 0;

protected:
    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void Show();
    void SetContainerHeight();
    BusListeners listeners_;
};
