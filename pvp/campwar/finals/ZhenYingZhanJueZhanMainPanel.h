#pragma once
#include <cstdint>

#include "pvp/campwar/panels/ZhenYingZhanPanel.h"

// The finals hub of days 5 to 9: the base hub with the door to the finals board, the squad
// line-up for finalists and the battle and shop dots. It owns the finals schedule that the
// board, the bet popup and the main screen's dot read.
class ZhenYingZhanJueZhanMainPanel : public ZhenYingZhanPanel {
public:
    PLAT_COMPONENT(ZhenYingZhanJueZhanMainPanel)
    static constexpr int64_t kBoutMs = 300000;

    // A moment of a finals bout (server ms) from the war's start: type 1 bets open, 2 bets
    // close, 3 its evening starts, 4 the bout starts; any other type 0. Ranks 25 and above
    // fight on day 6, 6 to 24 on day 7, the rest on day 8, each evening from its highest rank.
    static int64_t GetYaZhuTime(int32_t rank, int32_t type);
    static int64_t GetYaZhuTime(int64_t warStart, int32_t rank, int32_t type);
    // Bets are open on the bout now: open < now < close.
    static bool InBetWindow(int32_t rank, int64_t now);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void BtnClick(plat::GameObject* btn) override;
    void ShowRoleVo(const EventParam& = {}) override;
    void ShowRank(const EventParam& = {}) override;
    void ShowBiWu(const EventParam& = {});

    plat::Ref<plat::GameObject> btnBuZhen, btnStart, battlePoint, shopPoint;

private:
    bool ShopAffordable() const;
    bool betOpen_ = false; // some bout takes bets now and holds no stake of the player
};
