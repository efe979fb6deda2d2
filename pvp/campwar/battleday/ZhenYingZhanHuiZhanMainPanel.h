#pragma once
#include <string>

#include "pvp/campwar/panels/ZhenYingZhanPanel.h"

// The battle-day hub: the base hub with the doors to the preparation map (before the day's
// start time) and to the live board (from it on).
class ZhenYingZhanHuiZhanMainPanel : public ZhenYingZhanPanel {
public:
    PLAT_COMPONENT(ZhenYingZhanHuiZhanMainPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void BtnClick(plat::GameObject* btn) override;
    void ShowView(const EventParam& = {}) override;
    void ShowRank(const EventParam& = {}) override;

    // The rank label of a player: signed up or not, and his rank on the camp-war board.
    static std::string RankText(bool baoming, int rank);
    // The own label, from the war data and the last camp-war ranking.
    static std::string MyRankText();

    plat::Ref<plat::GameObject> btnStart, btnZhunBei, zhunbeiPoint, battlePoint;
};
