#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/record/BattleHero.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class BattleModel;

// The end of a blood-arena battle (panel 1047): both sides, who won, and either the race's
// points and rewards or the knockout stage reached. With automatic continue on it closes itself
// after 3 s; closing it always closes the replay and tells the arena screen once.
class XueZhanResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(XueZhanResultPanel)

    // "+N" or "N" after the points: a loss reads "(-12)".
    static std::string JiFenText(int32_t jifen, int32_t before);
    // The stage a knockout replay of round `type` reached; empty for any other round.
    static std::string StageName(int32_t type);
    struct Coins {
        int64_t jinBi = 0, jjb = 0;
    };
    static Coins SumDrops(const std::string& drops);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void Create(const BattleModel& record);
    void ShowInfo(const std::vector<BattleHero>& heroes);
    void BtnClick(plat::GameObject* obj);

    plat::Ref<plat::UITexture> icon1, icon2;
    plat::Ref<plat::UILabel> txtName1, txtName2, txtResult1, txtResult2, txtWord, txtWordRight, txtLabel32, txtJiFen,
        txtTime, txtJinBi, txtJJB, imgCountDown;
    plat::Ref<plat::GameObject> rewardGroup, group32, btnInfo;

    std::shared_ptr<BattleModel> battleModel;
    int type = 0;
    std::string dropReward;
    std::vector<BattleHero> role;
    bool ifUpdate = false;
    float tm = 0;

protected:
    void OnDestroyed() override;

private:
    void Show() override;
    bool raised_ = false;
};
