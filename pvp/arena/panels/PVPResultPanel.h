#pragma once
#include <optional>
#include <string>
#include <vector>

#include "battle/record/BattleHero.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat

// The result of an arena battle (panel 1008), opened by the battle replay: the points and their
// change, the tier, win or defeat and the arena coins won.
class PVPResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(PVPResultPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // The attacking side's heroes (for the damage statistics) and, when the record is known,
    // whether the challenger won.
    void ShowInfo(const std::vector<BattleHero>& list, std::optional<bool> won = std::nullopt);
    void BtnClick(plat::GameObject* obj);
    // The back key presses OK: the replay under the result closes with it.
    void ClickCloseBg(plat::GameObject* goObj) override;
    // "1020(+20)", "988(-12)".
    static std::string JiFenText(int32_t now, int32_t before);

    std::vector<BattleHero> role;
    std::optional<bool> challengerWon;
    std::string dropReward;
    plat::Ref<plat::UILabel> txtJiFen, txtAdd, txtCoinNum, txtDuanWei;
    plat::Ref<plat::UITexture> imgRank;
    plat::Ref<plat::GameObject> btnOK, btnInfo, groupWin, groupFail;

private:
    void Draw();
};
