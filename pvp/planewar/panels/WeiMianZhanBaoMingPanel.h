#pragma once
#include <cstdint>
#include <string>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

// The plane war's hub: the player's plane, the season's phase with its countdown, the way to
// every screen of the mode and their dots. Opening it asks for the season anew.
class WeiMianZhanBaoMingPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanBaoMingPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void ShowView(const EventParam& = {});
    void ChangeGroupState(int i);
    // Picks the phase, sets its labels and groups; the end of its countdown (0: none).
    int64_t GetTargetTime();
    void UpdateTime();
    // The dots that follow the mails and the season (also on every mail message).
    void UpdateRedPoint(const EventParam&);
    // The re-line-up dot, once per opening.
    void UpdateRedPoint();
    void BtnClick(plat::GameObject* btn);
    // "2天03小时05分": minutes rounded up; a countdown that ran out reads zero.
    static std::string CountDown(int64_t remainMs);

    plat::Ref<plat::UILabel> txtTitle, txtDesc, txtTime, txtTarget;
    plat::Ref<plat::GameObject> imgHeadTianQi, imgHeadFeiLun, transEft;
    plat::Ref<plat::Widget> btnWidget;
    plat::Ref<plat::Widget> widgetChengHao, widgetMingRenTang, widgetShangCiZhanKuang, widgetVS, widgetHeroDetail,
        widgetWeiMianJiangLi;
    plat::Ref<plat::GameObject> btnChengHao, btnMingRenTang, btnShangCiZhanKuang, btnInfo, btnVS, btnHeroDetail,
        btnWeiMianJiangLi, btnBaoMing, btnXiuGai, btnXuanBa, btnJueSai, btnXiuGai1;
    plat::Ref<plat::GameObject> xiugaiPt, weiMianJiangLiPt, huiguPt, baomingPt, xuanbaPt, jueSaiPt;
    plat::Ref<plat::GameObject> groupBaoMing, groupXuanBa, groupJueSai, groupBaoMing0, groupXuanBa0, groupJueSai0;
    plat::Ref<plat::GameObject> imgMain, btnGroup, btmPot;

    int64_t targetTime = 0;

private:
    void Layout();
    void SetPhase(int group, const char* title, const char* desc);
    void MarkEveningLooked();
    BusListeners listeners_;
};
