#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class DropItem;
class SpineHeroView;
struct StaticZuDuiBossVo;

// The boss of the current map (1083): its figure, name, region, hit points and drops, and the
// way to the task board. It closes itself once the boss is beaten.
class ZuDuiBOSSInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiBOSSInfoPanel)
    static constexpr const char* kFigure = "UI/BattlePanel/SpineActiveView";

    // The region name of a map number within a difficulty.
    static std::string GetMapName(int id);
    // The boss row of a map; none (logged once per map) when the table lacks it.
    static const StaticZuDuiBossVo* BossRow(int32_t mapId);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    using BasePanel::Show;
    void Show(const EventParam&);
    void BtnClick(plat::GameObject* btn);

    int32_t lastMapId = 0;
    const StaticZuDuiBossVo* staticVo = nullptr;
    plat::Ref<SpineHeroView> heroView;
    plat::Ref<plat::UILabel> txtName, txtMapName, txtHp;
    plat::Ref<plat::UISprite> hpBar;
    plat::Ref<plat::UITexture> bg;
    plat::Ref<plat::GameObject> heroAnchor, btnTask, taskPt;
    std::vector<plat::Ref<DropItem>> dropItems;

private:
    int32_t heroViewTemplate_ = 0;
    BusListeners listeners_;
};
