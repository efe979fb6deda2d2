/*
 * Declares the state and handlers of a line-up screen that works at two levels: group objects are
 * dragged through onDragStart, onDrag and onDragEnd, single icons through the two
 * WeiMianZhanTiaoZhanCellIcon handlers. State kept per group sits in arrays of three, and the icon
 * being handled has its own pair of fields. The role comes in through Create and stays shared with
 * whoever passed it.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "core/MyDictionary.h"
#include "pvp/planewar/selection/WeiMianZhanTeams.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

#include "hero/model/HeroVo.h"
class WeiMianZhanRoleVo;
class WeiMianZhanTiaoZhanCellIcon;

// The player's three teams beside the opponent's before a challenge: a whole team or one hero
// is dragged onto another to exchange them; saving sends the line-up.
class WeiMianZhanTiaoZhanZhengRongChangePanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanTiaoZhanZhengRongChangePanel)
    using Icons = std::vector<plat::Ref<WeiMianZhanTiaoZhanCellIcon>>;
    static constexpr int kPressDepth = 50;

    ~WeiMianZhanTiaoZhanZhengRongChangePanel() override;
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    void Create(std::shared_ptr<WeiMianZhanRoleVo> role);
    // The default argument lets the same method be an event handler and a plain call without data.
    void ShowView(const EventParam& = {});
    void onDragStart(plat::GameObject* group);
    void onDrag(plat::GameObject* group, plat::Vec2 delta);
    void onDragEnd(plat::GameObject* group);
    void BuZhenGroupMove(plat::GameObject* dropped);
    // Static, so it can touch no panel state: it works on the two dictionaries passed by
    // reference. Their heroes sit behind shared_ptr, so moving entries copies no HeroVo.
    static void ExchangeRankData(MyDictionary<int, std::shared_ptr<HeroVo>>& a, MyDictionary<int, std::shared_ptr<HeroVo>>& b);
    void BuZhenMove(const EventParam& icon);
    void BuZhenShangZhen(const EventParam& hero);
    void IconClick(const EventParam& icon);
    void WeiMianZhanTiaoZhanCellIconDragStart(const EventParam& icon);
    void WeiMianZhanTiaoZhanCellIconDragEnd(const EventParam& icon);
    void BtnClick(plat::GameObject* btn);
    void ConfirmSave();

    std::shared_ptr<WeiMianZhanRoleVo> weiMianZhanRoleVo;
    plat::Ref<plat::GameObject> sprGroup1, sprGroup2, sprGroup3;
    std::vector<plat::Ref<plat::GameObject>> groupLst;
    Icons herosMyLst1, herosMyLst2, herosMyLst3;
    Icons herosEnemyLst1, herosEnemyLst2, herosEnemyLst3;
    plat::Ref<plat::GameObject> parentTrans;
    plat::Ref<plat::GameObject> guangquana1, guangquanb1, guangquanc1, guangquana2, guangquanb2, guangquanc2;
    std::array<plat::Vec3, 3> initPosGroup{}, targetPointGroup{};
    std::array<bool, 3> ifMv{};
    std::array<std::vector<plat::Ref<plat::Widget>>, 3> widgets;
    float groupDis = 150;
    plat::Ref<WeiMianZhanTiaoZhanCellIcon> currentCellIcon;
    // A raw pointer that owns nothing; it is valid only as long as the owner of that hero lives.
    HeroVo* currentHeroVo = nullptr;
    plat::Ref<plat::GameObject> btnSave;

private:
    int GroupOf(plat::GameObject* group) const;
    Icons& Mine(int k);
    Icons& Theirs(int k);
    bool IsMine(const WeiMianZhanTiaoZhanCellIcon* icon);
    void HideHalos();
    void Darken(bool grey);
    BusListeners listeners_;
    // Sole owner of these heroes: clearing or refilling the vector destroys them and leaves raw
    // pointers to them dangling.
    std::vector<std::unique_ptr<HeroVo>> enemy_;
    bool started_ = false;
};
