#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"

class ZhenYingData;

// One stronghold of a camp on a road, drawn for the preparation map (deploy button, arrow,
// share of the camp on the road) or for the live board (ground, building or ruin only).
class ZhenYingZhanZhunBeiJuDianCell : public plat::Component {
public:
    PLAT_COMPONENT(ZhenYingZhanZhunBeiJuDianCell)
    static constexpr int kAttacked = 1, kTaken = 2, kAhead = 3;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int32_t camp, int32_t road, int32_t state, bool ifZhunBei);
    void BtnClick(plat::GameObject* btn);

    // The state of stronghold `index` when the enemy has `enemyWins` wins on its road.
    static int State(int index, int enemyWins);
    // The camp's share on the road; empty when the camp is neither of the war's two.
    static std::string Share(const ZhenYingData& d, int32_t camp, int32_t road);
    using Row = std::vector<plat::Ref<ZhenYingZhanZhunBeiJuDianCell>>;
    // How many battles `camp` has won on a road.
    static int Wins(const std::vector<int32_t>& roadWinCamp, int32_t camp);
    // Both camps' strongholds on both roads (rows named road, side), each row against the
    // other camp's wins on its road.
    static void CreateRoads(const ZhenYingData& d, const Row& cells1_1, const Row& cells1_2, const Row& cells2_1,
                            const Row& cells2_2, bool ifZhunBei);

    plat::Ref<plat::UITexture> imgDI, imgHouse, objFlag, objXX;
    plat::Ref<plat::GameObject> btnBuShu, objJianTou, heroViewParent;
    plat::Ref<plat::UILabel> txtPercent;
    int index = 0;
    int32_t camp = 0, road = 1;
    int state = kAhead;
    bool ifZhunBei = true;

private:
    void SetPictures(const char* ground, bool liveFlag);
    void ApplyState();
};
