#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SpineHeroView;
struct StaticZuDuiBossVo;
struct ZuDuiTaskVo;

// The bounty task board (1087): the boss of the current map, the player's damage, the tasks,
// and propose-all, dispatch-all and collect-all.
class ZuDuiTaskPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiTaskPanel)
    static constexpr const char* kBar = "UI/ZuDuiZhanPanel/ZuDuiTaskBar";
    static constexpr int32_t kDamageCap = 2700;
    static constexpr const char* kHitEft = "Effects/zudui/gongjiBoss";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;
    void ShowView(const EventParam& = {});
    void BoxBtnClcik(plat::GameObject* btn);
    static int SortTask(const ZuDuiTaskVo& vo0, const ZuDuiTaskVo& vo1, int64_t now);

    const StaticZuDuiBossVo* bossVo = nullptr;
    int32_t lastMapId = 0;
    int32_t lastHp = 0;
    plat::Ref<plat::GameObject> tsHero, topPoint, btmPoint, btnXuanZe, btnPaiQian, btnLingQu, redPoint;
    plat::Ref<plat::UILabel> txtMapName, txtProgress, txtName, txtTeamDamage;
    plat::Ref<plat::UISprite> imgProgress;
    plat::Ref<EndlessScrollView> scrollView;

private:
    plat::Ref<SpineHeroView> heroView_;
    plat::Ref<plat::GameObject> hitEft_;
    int32_t heroViewTemplate_ = 0;
    BusListeners listeners_;
};
