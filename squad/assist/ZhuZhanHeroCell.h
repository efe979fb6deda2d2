#pragma once
#include <optional>

#include "squad/assist/ZhuZhanHeroChoosePanel.h"

class HeroIcon;

// One place of the slot picker; a click opens the placing confirmation.
class ZhuZhanHeroCell : public plat::Component {
public:
    PLAT_COMPONENT(ZhuZhanHeroCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::optional<ZhuZhanHeroChoosePanel::Entry>& obj);
    void Show();
    void BtnClick(plat::GameObject* btn);

    plat::Ref<HeroIcon> heroIcon;
    plat::Ref<plat::GameObject> zhuanshu;
    std::optional<ZhuZhanHeroChoosePanel::Entry> entry;
};
