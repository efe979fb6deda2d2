#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "ui/lists/EndlessScrollerBar.h"

class YuanZhengHeroCell;

// A row of four roster heroes of the revival list, with a check mark on the chosen one.
class YuanZhengReviveHeroBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(YuanZhengReviveHeroBar)
    struct Row {
        std::array<int32_t, 4> indexes{};
        std::function<void(int32_t)> func;
    };
    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show();
    void HeroClick(int k);

    Row data;
    plat::Ref<YuanZhengHeroCell> hero0, hero1, hero2, hero3;
    plat::Ref<plat::GameObject> gou1, gou2, gou3, gou4;

protected:
    void Start() override;

private:
    static void TapArea(plat::GameObject* cell);
};
