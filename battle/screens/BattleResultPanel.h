#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/record/BattleHero.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
class Widget;
} // namespace plat
class BattleFourResultBar;
class DropItem;
class SelfCheckBox;

// The common result screen (panel 2001): the victory group with the rewards in rows of four, the
// experience and the first-reward showcase, or the defeat group with the growth shortcuts; the box
// that hides it for the rest of the day; closing itself in a continuous run. Closing flies the
// rewards to the player; its end closes the full-screen battle or lets the tower run go on.
class BattleResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(BattleResultPanel)

    void Fields(plat::FieldVisitor& v) override;
    void SuperAwake() override;
    void RemovePanel() override;
    void Remove() override;

    void Create(bool ifWin, int battleType);
    void ShowInfo(const std::vector<BattleHero>& role);
    void ShowView();
    void SendGuideTipPkt();
    void Select(int value);
    void SelectDisable();
    void BtnClick(plat::GameObject* go);
    void ShowEft();

    plat::Ref<plat::UILabel> txtExp;
    plat::Ref<plat::GameObject> groupWin, groupFail;
    plat::Ref<plat::GameObject> btnEquip, btnHero, btnMe, btnGongLve;
    bool ifWin = true;
    plat::Ref<plat::GameObject> btnQQ, btnQQ2;
    plat::Ref<plat::GameObject> btnInfo;
    plat::Ref<plat::UILabel> txtCountDown;
    plat::Ref<SelfCheckBox> groupCheck;
    plat::Ref<plat::GameObject> bg;
    plat::Ref<plat::Tween> twbg;
    plat::Ref<plat::Widget> rewardGroup;
    plat::Ref<plat::GameObject> groupBtm;
    plat::Ref<plat::GameObject> scroller;
    plat::Ref<plat::GameObject> xinshouEftGroup;
    plat::Ref<plat::GameObject> groupXinShouReward;
    plat::Ref<plat::UISprite> xinShouRewardIcon;
    plat::Ref<DropItem> xinShouRewardDrop;
    plat::Ref<plat::UILabel> txtDropTitle;
    plat::Ref<plat::UITexture> imgHead;
    plat::Ref<plat::UITexture> imgZhanDouShengLi;
    plat::Ref<plat::GameObject> eft;
    plat::Ref<plat::GameObject> expTs;

    std::vector<BattleHero> role;
    float tm = 0;
    int32_t battleType = 0;
    bool autoClose = false;
    bool boxXinShou = false;
    bool skip = false;
    std::vector<plat::Ref<BattleFourResultBar>> bars;
    int64_t exp = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void AllowDismiss(const EventParam& = {});
    void ShowShowcase(const std::string& entry, int index);
    void MarkItems();
    float Now() const;
};
