#pragma once
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/task/ZuDuiTaskState.h"
#include "ui/panels/BasePanel.h"

class DropItem;
class EndlessScrollView;
class HeroIcon;
class HeroVo;
struct StaticHeroVo;
struct StaticZuDuiTaskVo;

// The hero choice of one bounty task (1086): three places, the candidates five to a row, the
// one-click choice and the start.
class ZuDuiTaskInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiTaskInfoPanel)
    static constexpr const char* kBar = "UI/ZuDuiZhanPanel/ZuDuiTaskHeroBar";

    // A grid row: five places, the click callback and the chosen heroes.
    struct Row {
        std::vector<std::shared_ptr<HeroVo>> heroes;
        std::function<void(std::shared_ptr<HeroVo>)> cb;
        std::shared_ptr<std::vector<std::shared_ptr<HeroVo>>> nowSelectHeros;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;
    void Create(int32_t id);
    void ShowView(const EventParam& = {});
    void ShowHero();
    void ClickHero(std::shared_ptr<HeroVo> hero);
    int SortHero(const HeroVo& h1, const HeroVo& h2) const;
    // A hero's worth on a task: its rarity bonus, and the type bonus when its type is asked for.
    static int32_t HeroValue(const StaticZuDuiTaskVo* row, const std::vector<int32_t>& types, const StaticHeroVo* hero);
    // Orders the candidates as SortHero does, best first.
    static void SortCandidates(std::vector<std::shared_ptr<HeroVo>>& heroes, const StaticZuDuiTaskVo* row,
                               const std::vector<int32_t>& types, const ZuDuiTaskState::HeroRows& rows);
    void BtnClick(plat::GameObject* btn);
    // Rows of five places: at least five.
    static size_t GridRows(size_t candidates);

    ZuDuiTaskVo taskVo;
    const StaticZuDuiTaskVo* staticTaskVo = nullptr;
    std::vector<std::shared_ptr<HeroVo>> allHero;
    std::shared_ptr<std::vector<std::shared_ptr<HeroVo>>> nowSelectHeros = std::make_shared<std::vector<std::shared_ptr<HeroVo>>>();
    plat::Ref<plat::UILabel> txtName, txtMyDamage, txtMyDamage0, txtMyDamage1, txtAllDamage, txtTeamDamage;
    plat::Ref<DropItem> dropItem;
    std::vector<plat::Ref<plat::UISprite>> needTypes;
    std::vector<plat::Ref<plat::UILabel>> txtAdd;
    std::vector<plat::Ref<HeroIcon>> heros;
    plat::Ref<plat::GameObject> btnYiJian, btnPaiQuan, btnRule;
    plat::Ref<EndlessScrollView> scroller;

private:
    bool waiting_ = false;
    bool started_ = false;
    BusListeners listeners_;
};
