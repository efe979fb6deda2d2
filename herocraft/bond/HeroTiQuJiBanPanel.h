#pragma once
#include <cstdint>
#include <vector>

#include "core/CallBack.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"

class HeroVo;

// Bond extraction (1055): spare heroes dismantled into bond value. Up to 15 picked by hand or
// put in automatically, or every idle C to A hero in one go.
class HeroTiQuJiBanPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroTiQuJiBanPanel)

    static constexpr int kLimit = 15;
    static constexpr int kMinRows = 5;
    static constexpr size_t kBatch = 100;
    static constexpr const char* kBarPath = "UI/HeroPanel/shengjiPanel/ShengJiPackageHeroBar";

    // Colour, rank and star low to high, then the higher template id first.
    static bool SortHero2(const HeroVo* h1, const HeroVo* h2);
    // Idle heroes that may be dismantled here, sorted: never the panel's hero, the main role,
    // the experience hero, heroes on exploration or ranked 806-range heroes (the latter listed
    // on the test platform).
    static std::vector<HeroVo*> Candidates(const HeroVo* nowHero, bool listing);
    // The bond value the selection gives, with the talent bonus.
    static int32_t Gain(const std::vector<HeroVo*>& heros, int percent);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(HeroVo* hero);
    void ShowView(const EventParam& = {});
    void SelectHero(const EventParam& = {});
    void LianHuaSucccess(const EventParam& obj);
    void OnClick(plat::GameObject* btn);
    void ConfirmOk();
    void FangRu();
    void YiJian();

    plat::Ref<plat::UILabel> txtJiBan, txtAdd;
    plat::Ref<plat::GameObject> btnShengJi, btnFangRu, btnYiJian;
    plat::Ref<EndlessScrollView> myscroller;
    std::vector<plat::Ref<ShengJiSelectHero>> cells;

    int32_t nowHeroIndex = 0;
    bool ifRareS = false;
    bool showEft = false;
    // An extraction is on its way; the answer (or a refusal) clears it.
    bool waiting = false;

protected:
    void OnDestroyed() override;

private:
    HeroVo* NowHero() const;
    void OnRefused(const EventParam&);
    bool created_ = false;
    bool listening_ = false;
};
