#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class Widget;
} // namespace plat
class GameLevelBtnFit;

// The campaign screen's side buttons: the battle-speed switch and the buttons that come and go
// in the left column, the weakening and experience badges, the folding column, and the
// announcement of each newly unlocked battle speed when a level result screen closes.
class GameLevelBtnsView : public plat::Component {
public:
    PLAT_COMPONENT(GameLevelBtnsView)

    void Fields(plat::FieldVisitor& v) override;

    void BtnClick(plat::GameObject* button);
    void OnRoleInfo(const EventParam& obj = {});
    void OnEmail(const EventParam& = {}) { SortBtn1(); }
    void OnLianZhi(const EventParam& = {}) { SortBtn1(); }
    void ShowGongLveBtn(const EventParam& obj);
    void SortBtn1();
    void SortBtn2(const EventParam& obj = {});
    void PnClose(const EventParam& obj);
    // The highest speed allowed now, by rebirth row or idle level.
    static int MaxSpeed();
    // The forum page (its address is a setting) in the device's browser; only http and https.
    static void OpenForum();

    plat::Ref<plat::Widget> container;
    plat::Ref<plat::Widget> btnBattleSpeed, btnShiFaLv100, btnEmail, btnYaoJi;
    plat::Ref<plat::GameObject> btnKaTuBuff, btnExpBuff;
    plat::Ref<plat::GameObject> btnLunTan, btnActive15, btnXinShouJingYan, btnMengXinGongLve, btnShouChong;
    plat::Ref<plat::UILabel> txtBattleSpeed, txtExpBuff;
    plat::Ref<GameLevelBtnFit> btnFit;
    plat::Ref<plat::GameObject> shouChongPt, xinShouJingYanPt, active15Pt, btnpt;
    int lastLevel = 0;
    int maxSpeed = 1;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void Listen(bool on);
    bool listening_ = false;
};
