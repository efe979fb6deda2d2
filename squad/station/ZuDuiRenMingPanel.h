/*
 * Declares the panel for one map's stationed hero, whose drawn state is rebuilt from the model by
 * Show.
 */
#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class HeroIcon;
struct StaticZuDuiBossVo;

// One map's stationed hero and bonus (1082).
class ZuDuiRenMingPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiRenMingPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const StaticZuDuiBossVo* bossVo);
    using BasePanel::Show;
    void Show(const EventParam&);
    void BtnClick(plat::GameObject* btn);

    // Borrowed, not owned: the row has to outlive its use here, since Show reads it again on later
    // events.
    const StaticZuDuiBossVo* bossVo = nullptr;
    int32_t mapId = 0;
    // 0 means that nobody is stationed.
    int32_t heroTemplateId = 0;
    plat::Ref<HeroIcon> heroIcon;
    plat::Ref<plat::GameObject> btnAdd;
    plat::Ref<plat::UILabel> txtAdd;

private:
    void OnPicked(const EventParam& e);
    BusListeners listeners_;
};
