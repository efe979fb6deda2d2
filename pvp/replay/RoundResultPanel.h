#pragma once
#include <memory>
#include <vector>

#include "battle/record/BattleHero.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class BattleModel;

// The popup after each battle of a best-of-three match: the round, both players and who won
// it. Closing it ends the viewer underneath, whose own close moves a replay chain on.
class RoundResultPanel : public BasePanel {
public:
    PLAT_COMPONENT_BASE(RoundResultPanel)
    static constexpr const char* kVictory = "33_VictoryAndSettlement";

    // Routes the battle layer's "ShowInfo" and "Create" calls on panel `id` to its popup,
    // keeping whatever other feature already filled the slot for the other screens.
    static void FillFromBattle(PANEL_ID id);
    // A player's head by hero template id; without a hero row the picture stays as it was.
    static void HeroHead(const plat::Ref<plat::UITexture>& tex, int32_t templateId);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    // The winning side's heroes: the damage button shows only when there are some.
    void ShowInfo(std::vector<BattleHero> heros);
    void Create(const BattleModel* record, int round);
    void BtnClick(plat::GameObject* btn);

    const BattleModel* battleModel = nullptr;
    int round = 1;
    std::vector<BattleHero> role;
    plat::Ref<plat::UILabel> txtRound, txtName1, txtName2, txtResult1, txtResult2;
    plat::Ref<plat::UITexture> icon1, icon2;
    plat::Ref<plat::UISprite> iconBg1, iconBg2;
    plat::Ref<plat::GameObject> btnInfo;

protected:
    // Called on destruction, just after the viewer was told to close.
    virtual void ViewerClosed() {}

private:
    // The record outlives the popup's drawing only through this copy.
    std::shared_ptr<BattleModel> kept_;
};
