#pragma once
#include <cstdint>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;
struct StaticLaXiangVo;

// The wax museum board (1336): wax coins, the six totals every active figure gives all
// partners, the grid of figures three to a row, the lottery and dungeon buttons with their
// dots, and from the seventh reincarnation on the tabs to the super museum. Every pd 1092 and
// 1004 rebuilds it.
class LaXiangGuanPanel : public BasePanel {
public:
    PLAT_COMPONENT(LaXiangGuanPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    using BasePanel::Show;
    void Show(const EventParam&);
    void UpdateDataGroup();
    void UpdatePt(const EventParam& = {});
    void ChangePage(int page);
    // Selects the tab of the page shown, without opening or closing anything.
    void ShowPage(int page);
    void HuiClick(int page);
    void ClickBtn(plat::GameObject* btn);

    // The board's order: known and activatable first, then active, then the rest; each group
    // by descending template id.
    static std::vector<const StaticLaXiangVo*> SortLaXiang(std::vector<const StaticLaXiangVo*> rows);

    plat::Ref<plat::UILabel> txtCoin, txtWuGong, txtFaGong, txtWuFang, txtFaFang, txtSuDu, txtShengMing;
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::Widget> scrollBg;
    plat::Ref<plat::GameObject> imgPtLaXiang, imgPtFuben, imgPtTask;
    plat::Ref<plat::GameObject> btnChouJiang, btnKaoYan, btnRenWu, btnClose, btnClose2;
    plat::Ref<plat::GameObject> topPoint, btmPoint, btnS2;
    plat::Ref<SelectGroup> radioGroup;
    float wugong = 0, fagong = 0, wufang = 0, fafang = 0, sudu = 0, shengming = 0;

    static constexpr const char* kBarTemplate = "UI/LaXiangGuanPanel/LaXiangBar";

protected:
    void OnDestroyed() override;

private:
    void Layout();
    void Refresh(const EventParam& = {});
    BusListeners listeners_;
};
