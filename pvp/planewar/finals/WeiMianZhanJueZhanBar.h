#pragma once
#include <cstdint>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class WeiMianZhanBiWuVo;

// One bout of the finals board: both sides, the result flags and, this season, the support
// button while bets are open and the countdown from the evening's start to the bout's.
class WeiMianZhanJueZhanBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WeiMianZhanJueZhanBar)

    void Fields(plat::FieldVisitor& v) override;
    // The board's (bout number, this-season flag).
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* obj) override;
    void ShowView();
    // Minutes (hours folded in) and seconds of the whole seconds left: "99:59".
    static std::string CountDown(int64_t ms);

    WeiMianZhanBiWuVo* biWuVo = nullptr; // owned by the model or the hall-of-fame record
    int32_t rank = 0;
    bool ifBenJie = true;
    int64_t startTime = 0, endTime = 0, gameStartTime = 0, battleStartTime = 0;

    plat::Ref<plat::UILabel> txtRank, txtName1, txtName2, txtCountDown;
    plat::Ref<plat::UITexture> icon1, icon2;
    plat::Ref<plat::GameObject> objLunKong1, objLunKong2, dianzanPoint, btnVideo;
    plat::Ref<plat::UISprite> imgFlag1, imgFlag2, btnZhiChi;

protected:
    void Start() override;
    void Update() override;
};
