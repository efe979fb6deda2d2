#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "pvp/finals/YaZhuPanelBase.h"

namespace plat {
class UISprite;
} // namespace plat
class HeroIcon;
class HeroStarComponent;
class XueZhanBiWuVo;
class XueZhanModel;
struct StaticXueZhanYaZhuVo;

// The bet popup of one knockout bout (panel 1043): both sides with their line-ups, power and
// champion handicap, the countdown of the round's bet window and the three stakes. It also
// owns the weekly knockout schedule that every knockout screen and the hub's red dots read.
class XueZhanYaZhuPanel : public YaZhuPanelBase {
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

    void Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t rank, XueZhanModel* model);
    using BasePanel::Show;
    void Show(const EventParam&);
    void RadioChange(int value);

    plat::Ref<plat::GameObject> group, groupBuff0, groupBuff1, btnSupport0, btnSupport1;
    plat::Ref<plat::UILabel> txtZhanLi0, txtZhanLi1, txtBuff0, txtBuff1;
    plat::Ref<HeroStarComponent> heroStar1, heroStar2;
    std::vector<plat::Ref<HeroIcon>> heroIconMain1, heroIconMain2, heroIconSub1, heroIconSub2;
    std::vector<plat::Ref<plat::UISprite>> imgTb1, imgTb2;

    std::shared_ptr<XueZhanBiWuVo> xuezhanVo;
    int32_t rank = 0;
    XueZhanModel* nowXueZhanModel = nullptr; // owned by the player data, which outlives the popup
    const StaticXueZhanYaZhuVo* staticYaZhuVo = nullptr;

protected:
    plat::GameObject* SupportButton(int side) const override { return (side == 1 ? btnSupport0 : btnSupport1).Get(); }
    void Support(int side) override;
    const char* ClosedText() const override { return ""; }

private:
    void ShowBetState();
    void Confirm(const EventParam&);
    bool OwnBracket() const;
    int pendingSide_ = 0; // the side the open confirmation backs
};
