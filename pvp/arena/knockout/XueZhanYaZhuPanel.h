#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "core/MyDateTime.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
class HeroIcon;
class HeroStarComponent;
class SelectGroup;
class SelectBtn;
class XueZhanBiWuVo;
class XueZhanModel;
struct StaticXueZhanYaZhuVo;

// The bet popup of one knockout bout (panel 1043): both sides with their line-ups, power and
// champion handicap, the countdown of the round's bet window and the three stakes. It also
// owns the weekly knockout schedule that every knockout screen and the hub's red dots read.
class XueZhanYaZhuPanel : public BasePanel {
public:
    PLAT_COMPONENT(XueZhanYaZhuPanel)

    // A moment of this week's knockout (Monday to Sunday, UTC+8) in ms: type 1 bets open, 2 bets
    // close, any other value the round's fights start. Rounds other than 32, 16, 8, 4, 2 give 0.
    static int64_t getTargetTime(int32_t index, int32_t type);
    static int64_t getTargetTime(int32_t index, int32_t type, int64_t now);
    // The round whose bets are open now (both ends strict), 0 when none.
    static int32_t GetNowYaZhuRound();
    static int32_t GetNowYaZhuRound(int64_t now);
    // The stake last chosen (0 price1, 1 price2, 2 price3); kept for the run of the client.
    static int lastChoose;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void DestroyAnimation() override;

    void Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t rank, XueZhanModel* model);
    void Show(const EventParam& = {});
    void BtnClick(plat::GameObject* obj);
    void RadioChange(int value);

    plat::Ref<plat::GameObject> group, groupBuff0, groupBuff1, btnSupport0, btnSupport1;
    plat::Ref<plat::UITexture> icon0, icon1;
    plat::Ref<plat::UILabel> txtName0, txtName1, txtZhanLi0, txtZhanLi1, txtBuff0, txtBuff1;
    plat::Ref<plat::UILabel> txtPrice0, txtPrice1, txtPrice2, txtCountDown, imgTimeBg;
    plat::Ref<HeroStarComponent> heroStar1, heroStar2;
    std::vector<plat::Ref<HeroIcon>> heroIconMain1, heroIconMain2, heroIconSub1, heroIconSub2;
    std::vector<plat::Ref<plat::UISprite>> imgTb1, imgTb2;
    plat::Ref<SelectGroup> radioGroup;
    plat::Ref<SelectBtn> s0, s1, s2;

    std::shared_ptr<XueZhanBiWuVo> xuezhanVo;
    int32_t rank = 0;
    XueZhanModel* nowXueZhanModel = nullptr; // owned by the player data, which outlives the popup
    const StaticXueZhanYaZhuVo* staticYaZhuVo = nullptr;
    int64_t targetStartSec = 0, targetEndSec = 0;
    MyDateTime tempTime{0, 0};
    bool ifUpdate = false;

protected:
    void OnDestroyed() override;

private:
    void ShowBetState();
    void Support(int side);
    void Confirm(const EventParam&);
    bool OwnBracket() const;
    int32_t Price(int k) const;
    SelectBtn* Stake(int k) const;
    BusListeners listeners_;
    int pendingSide_ = 0; // the side the open confirmation backs
};
