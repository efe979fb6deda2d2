#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class HeroIcon;

// One map of the stationed-hero overview: its bonus and its stationed hero.
class ZuDuiZongLanCell : public plat::Component {
public:
    PLAT_COMPONENT(ZuDuiZongLanCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Show(int32_t nandu);
    void BtnClick(plat::GameObject* btn);
    int32_t AttLogic() const; // the bonus attribute of the map shown, 0 without a row

    int32_t id = 1;
    int32_t nowSelectMapNanDu = 1;
    int32_t mapId = 1;
    int32_t nowSelectMapId = 1;
    plat::Ref<plat::UILabel> txtAtt;
    plat::Ref<HeroIcon> heroIcon;
    plat::Ref<plat::GameObject> btnHero, btnAdd, objWeiKaiFangobjWeiKaiFang, bg;

private:
    void OnNanDu(const EventParam& e);
    void OnNowSelect(const EventParam& e);
    void OnPicked(const EventParam& e);
    void OnAdventure(const EventParam& e);
    BusListeners listeners_;
};
