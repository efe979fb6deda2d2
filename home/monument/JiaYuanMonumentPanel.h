/*
 * Declares the monument panel, whose message and click handlers share the current level's static
 * row and the flag of a sent summon.
 */
#pragma once
#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class WidgetAlign;
struct StaticJiaYuanFeiQiuVo;

// The monument (1101): its level and costs, the daily summon, the card summon, its player list.
class JiaYuanMonumentPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanMonumentPanel)
    static constexpr int32_t kCard = 4200008;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;
    void ShowView(const EventParam& = {});
    void ShowFeiQiu(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);

    // Points into the static table and is not owned here; ShowView refreshes it on each home
    // message, and null blocks the upgrade.
    const StaticJiaYuanFeiQiuVo* staticFeiQiuVo = nullptr;
    bool clickZhaoHuan = false;
    plat::Ref<plat::UILabel> txtLevel, txtExp, txtGold;
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<WidgetAlign> widgetAlign;
    plat::Ref<plat::GameObject> btnAnPai, btnLevelUp, btnZhaoHuan, btnInfo, btnKaPianZhaoHuan;

private:
    // Emptied in OnDestroyed, because the callbacks are bound to this panel.
    BusListeners listeners_;
};
