#pragma once
#include <cstdint>
#include <memory>

#include "core/CallBack.h"
#include "herocraft/bond/JiBanCell.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class HeroVo;
class NowHeroInfo;

// The bond panel (155) of one hero: the bond value against the next bond's cost, the four bond
// cells and the way to bond extraction.
class HeroJiBanPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroJiBanPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(HeroVo* hero);
    void ShowView(const EventParam& = {});
    void AddLaXiangLeveUpEft(int tpe);
    void BtnClick(plat::GameObject* btn);
    // The bond `bond` of that hero was asked for: its cost is reported as spent once the hero
    // push shows it open.
    void ArmSpendReport(int32_t heroIndex, int bond);
    // A bond was asked for and its spend is not reported yet.
    bool SpendArmed() const { return pending_.bond > 0; }

    plat::Ref<JiBanCell> cell1, cell2, cell3, cell4;
    plat::Ref<plat::UILabel> txtJiBan;
    plat::Ref<NowHeroInfo> nowHeroInfo;
    plat::Ref<plat::UITexture> bgTexture;
    plat::Ref<plat::GameObject> eftTrs, btnTiQu;

    std::shared_ptr<HeroVo> nowHero;

protected:
    void OnDestroyed() override;

private:
    void OnHeroes(const EventParam& obj);
    struct Spend {
        int32_t heroIndex = 0;
        int bond = 0;
        int32_t cost = 0;
    };
    Spend pending_;
    bool created_ = false;
    bool listening_ = false;
};
