#pragma once
#include <cstdint>
#include <functional>

#include "platform/widgets/UITexture.h"
#include "platform/runtime/Component.h"

struct StaticHeroVo;

// One head in the head picker: a hero's icon, or a skin's when the skin table names that hero
// row. Only an owned head can be chosen.
class HeadIconCell : public plat::Component {
public:
    PLAT_COMPONENT(HeadIconCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticHeroVo* obj);
    void Show();
    void BtnClick(plat::GameObject* evt);

    const StaticHeroVo* heroVo = nullptr; // a row of the hero table
    plat::Ref<plat::UITexture> imgIcon;
    bool haveHero = false;

protected:
    void Start() override;
};
