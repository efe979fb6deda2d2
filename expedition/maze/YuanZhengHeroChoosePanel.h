#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class HeroVo;
class ShengJiSelectHeroNew;

// The maze roster choice (282): up to 18 heroes of distinct templates, the main role among
// them, picked from the hero grid into the top row and saved as request 278 operate 1.
class YuanZhengHeroChoosePanel : public BasePanel {
public:
    PLAT_COMPONENT(YuanZhengHeroChoosePanel)
    static constexpr const char* kBar = "UI/HeroPanel/shengjiPanel/ShengJiPackageHeroBar";
    static constexpr int kMax = 18;
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowGrid();
    void ShowTop(const EventParam& = {});
    void BtnClick(plat::GameObject* go);
    // The heroes the grid offers, in its order.
    static std::vector<HeroVo*> Offered();

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::GameObject> btnShengJi, btnXuanZe;
    std::vector<plat::Ref<ShengJiSelectHeroNew>> cells;

protected:
    void OnDestroyed() override;

private:
    void YiJian();
    void OnHeroesRemoved(const EventParam&);
    void Save();
    BusListeners listeners_;
};
