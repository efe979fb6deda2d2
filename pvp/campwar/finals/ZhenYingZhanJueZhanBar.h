#pragma once
#include <cstdint>
#include <string>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class ZhenYingBiWuVo;

// One bout of the finals board: both players, the result flags or the undecided look, the
// support button while bets are open, the countdown to the bout and, once decided, its video.
class ZhenYingZhanJueZhanBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZhenYingZhanJueZhanBar)

    void Fields(plat::FieldVisitor& v) override;
    // The board's bout number.
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* obj) override;
    void ShowView();
    // The label of a bout: a level band for ranks 33 and above, else the place.
    static std::string RankText(int32_t rank);
    // Minutes (hours folded in) and seconds of the whole seconds left: "64:59".
    static std::string CountDown(int64_t ms);

    ZhenYingBiWuVo* biWuVo = nullptr; // the model's bout; looked up again at every Create
    int64_t startTime = 0, endTime = 0, gameStartTime = 0, battleStartTime = 0;

    plat::Ref<plat::UILabel> txtName1, txtName11, txtName2, txtName22, txtRank, txtWinJiFen, txtCountDown;
    plat::Ref<plat::UITexture> icon1, icon11, icon2, icon22;
    plat::Ref<plat::UISprite> imgFlag1, imgFlag2, btnZhiChi;
    plat::Ref<plat::GameObject> group1, group2, dianzanPoint, btnVideo;

protected:
    void Start() override;
    void Update() override;
};
