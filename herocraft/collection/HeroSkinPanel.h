#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "herocraft/collection/HeroSkinEntry.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/HeroSkinArgs.h"
#include "ui/widgets/SelectGroup.h"

class HeroSkinBar;

// The skins of one hero template (357): a carousel page per look, the default first, and a row
// of selector bars under it. Opened with the hero to dress, or with a bare record of the
// template when the player owns none.
class HeroSkinPanel : public BasePanel {
public:
    PLAT_COMPONENT(HeroSkinPanel)

    static constexpr const char* kCellPath = "UI/HeroTuJianPanel/HeroSkinCell";
    static constexpr const char* kBarPath = "UI/HeroTuJianPanel/HeroSkinBar";
    static constexpr int kBarWidth = 180;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(std::shared_ptr<HeroVo> hero);
    // A HeroSkinArgs: the hero screen's attribute tab opens the panel on the hero it shows.
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const HeroSkinArgs& record);
    using BasePanel::Show;
    void Show(const EventParam& obj1);
    void CallBackClickCircle(int index);
    void SpringOnFinished(const EventParam& obj = {});
    // The looks of the hero's template: 0, then its skin rows in table order.
    std::vector<HeroSkinEntry> Entries() const;

    std::shared_ptr<HeroVo> heroVo;
    int nowSelectIndex = 0;
    int BarSizeWH[2] = {180, 200};
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::GameObject> BarsGroup;
    plat::Ref<SelectGroup> selectGroup;
    std::vector<plat::Ref<HeroSkinBar>> bars;

protected:
    void OnDestroyed() override;

private:
    bool started_ = false;
};
