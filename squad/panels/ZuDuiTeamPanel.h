/*
 * Declares the hub, which redraws its screen from the model through Show and keeps the chosen tab
 * and the scroll choice as its own state.
 */
#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;

// The own squad's hub (1088): header, members or applications, and the squad's affairs by the
// player's role (leader, manager, member).
class ZuDuiTeamPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiTeamPanel)
    static constexpr const char* kApplyBar = "UI/ZuDuiZhanPanel/ZuDuiTeamApplyBar";
    // Storage key for the second of the last invitation; it carries no role name, so roles using
    // the same storage share the wait.
    static constexpr const char* kInviteKey = "lastInviteTm";
    // Appended to the role name, so each role has its own entry.
    static constexpr const char* kNoticeKey = "lastzuduigonggao";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;
    using BasePanel::Show;
    void Show(const EventParam&);
    void ChangeTab(int index);
    void BtnClick(plat::GameObject* btn);
    void InviteChannel();

    int nowType = 0;
    // True until the first ChangeTab ends, and during each later one.
    bool ifScroll = true;
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::UILabel> txtName, txtLeader, txtNum, txtDamage, txtApplyNum;
    plat::Ref<plat::GameObject> gonggaoPt, applyPt, tabApply, btnInvite, btnRename, btnShenHeSheZhi, btnInfo, btnWhy,
        btnGongGao, btnYiJianJuJue, btnQuit, btnCloseBtn, btnInviteFriend, btnInviteChannel;

private:
    BusListeners listeners_;
};
