#pragma once
#include <array>
#include <vector>

#include "core/CallBack.h"
#include "herocraft/collection/HeroTuJianIcon.h"
#include "herocraft/collection/TuJianGuanBonus.h"
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"
#include "ui/widgets/SelectGroup.h"

struct StaticEnemyInfoVo;

// The collection (160): every hero of the game by quality with a camp filter, the ordinary
// halls, the skin catalogue, the advanced halls (from the seventh reincarnation) and the
// enemies. Every tab is a recycling list, so only the rows in view exist.
class HeroTuJianPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroTuJianPanel)

    static constexpr const char* kGroupPath = "UI/HeroTuJianPanel/HeroTuJianCell";
    static constexpr const char* kIconRowPath = "UI/HeroTuJianPanel/HeroTuJianIconBar";
    static constexpr const char* kGuanPath = "UI/HeroTuJianPanel/TuJianGuanBar";
    static constexpr const char* kGaoJiPath = "UI/HeroTuJianPanel/TuJianGuanGaoJiBar";
    static constexpr const char* kPiFuPath = "UI/HeroTuJianPanel/HeroTuJianPiFuBar";
    static constexpr const char* kEnemyPath = "UI/HeroTuJianPanel/HeroTuJianEnemyBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ClosePanel() override;

    void radioChangeHandler(int evt);
    void OnZhongZuSelect(int index);
    void OnSelectDisable(int index);
    void ShowView();
    void SelectNormalHero(const EventParam& obj);
    void UpdateInfo(const EventParam& = {});
    void UpdateInfoGaoJi(const EventParam& = {});
    void UpdateRedpoint(const EventParam& = {});

    // The main role first, then the higher colour.
    static bool SortHeroByColor(const StaticHeroVo* s1, const StaticHeroVo* s2);
    // The skin catalogue's heroes, in that order.
    static std::vector<const StaticHeroVo*> PiFuHeroes();
    // Rows of four, the last padded; then one empty row more.
    static std::vector<std::array<const StaticHeroVo*, 4>> PiFuRows(const std::vector<const StaticHeroVo*>& heros);
    static std::vector<std::array<const StaticEnemyInfoVo*, 4>> EnemyRows();

    int nowType = 1;
    int nowZhongZu = -1;
    TuJianHeroList allHeros;
    TuJianGuanBonus bonus;

    plat::Ref<SelectGroup> radioGroup, zhongzuSelect;
    plat::Ref<EndlessScrollView> tujianScroller, myScroller, pifuScroller, enemyScroller;
    plat::Ref<plat::GameObject> groupZhongZu, groupInfo, groupInfoGaoJi, redpoint, redpointGaoJi;
    plat::Ref<plat::UILabel> txtLiLiang, txtMinJie, txtZhiLi, txtTiZhi, txtRenXing, txtZhanLi;
    plat::Ref<plat::UILabel> txtGongJi, txtFaGong, txtShengMing, txtWuFang, txtFaFang, txtSuDu, txtZhanLiGaoJi;

protected:
    void OnDestroyed() override;

private:
    void ShowTuJian();
    void ShowGuan(bool gaoJi);
    void ShowPiFu();
    void ShowEnemy();
    void GateGaoJi();
    std::vector<const HeroVo*> MainLineUp() const;
    bool started_ = false;
};
