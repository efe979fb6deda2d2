#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "pvp/finals/YaZhuPanelBase.h"
#include "pvp/finals/YaZhuSquads.h"

class WeiMianZhanBiWuVo;
class WeiMianZhanModel;
struct StaticWeiMianZhanYaZhuVo;

// The bet popup of one finals bout (panel 1160): both sides' three teams, the stake, the bet
// window's countdown and the two support buttons. It also owns the one finals schedule that
// the hub, the board and the red dots read.
class WeiMianZhanYaZhuPanel : public YaZhuPanelBase {
public:
    PLAT_COMPONENT(WeiMianZhanYaZhuPanel)

    // When bets on a bout open and close, when its evening starts and when the bout itself
    // starts. Types: 1 bets open, 2 bets close, 3 evening start, 4 bout start; any other 0.
    // Of the current player data's model (0 without one).
    static int64_t GetYaZhuTime(int32_t rank, int32_t type);
    static int64_t GetYaZhuTime(const WeiMianZhanModel& m, int32_t rank, int32_t type);
    // The stake chosen last (0 price1, 1 price2, 2 price3); kept while the client runs.
    static int lastChoose;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // The bout by number: the model's record is looked up at each drawing, so merged updates
    // show and a replaced list never leaves the popup holding a dead record.
    void Create(int32_t rank);
    using BasePanel::Show;
    void Show(const EventParam&);
    void radioChangeHandler(int stake);
    // The whole seconds left as hours, minutes and seconds of two digits or more.
    static std::string CountDown(int64_t ms);

    WeiMianZhanBiWuVo* Bout() const;
    bool WindowOpen() const;

    int32_t rank = 0;
    const StaticWeiMianZhanYaZhuVo* staticWeiMianZhanYaZhuVo = nullptr;

    YaZhuSquads squads;
    plat::Ref<plat::UISprite> btnSupport0, btnSupport1;
    plat::Ref<plat::UILabel> txtSupport0, txtSupport1;
    std::vector<plat::Ref<plat::UISprite>> spriteLst;

protected:
    plat::GameObject* SupportButton(int side) const override;
    void Support(int side) override;
    void Bet(int side, int32_t stake) override;
    std::string TimeLeft(int64_t ms) override { return CountDown(ms); }

private:
    void ShowSupport(const WeiMianZhanBiWuVo& vo);
    // The bet sent and not yet seen on the bout: its tip and reports wait for the bout update.
    struct Pending {
        int side = 0;
        int32_t stake = 0;
        int32_t balance = 0; // after the stake
        std::string name;
        bool report = false; // only bets in diamonds or blood essence are reported
    } pending_;
};
