/*
 * Shows one leading player as a spine figure with labels, and opens the detail panel on a click.
 * Create stores the shared RankVo and calls Show, which picks the visible measure from the static
 * RankingPanel::nowRankType, fills the labels and rebuilds the figure. The board kind is not kept
 * in the cell, so nowRankType must be set before Create, and a change of board needs another Show.
 */
#include "shop/ranking/RankTopCell.h"

#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "shop/ranking/RankRowUi.h"
#include "shop/ranking/RankTopInfoPanel.h"
#include "shop/ranking/RankVo.h"
#include "shop/ranking/RankingBossBar.h"
#include "shop/ranking/RankingPanel.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void RankTopCell::Fields(plat::FieldVisitor& v) {
    v.Field("heroGroup", heroGroup);
    v.Field("txtName", txtName);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("mapGroup", mapGroup);
    v.Field("txtMap", txtMap);
    v.Field("txtMapLevel", txtMapLevel);
    v.Field("txtWuJinLevel", txtWuJinLevel);
    v.Field("txtLv", txtLv);
    v.Field("groupPVP", groupPVP);
    v.Field("imgRank", imgRank);
    v.Field("imgRankName", imgRankName);
    v.Field("txtPVPJiFen", txtPVPJiFen);
    v.Field("groupBoss", groupBoss);
    v.Field("nowDamage", nowDamage);
    v.Field("allDamage", allDamage);
    v.Field("xxs", xxs);
}

void RankTopCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &RankTopCell::BtnClick);
}

void RankTopCell::Create(std::shared_ptr<RankVo> vo) {
    rankVo = std::move(vo);
    Show();
}

void RankTopCell::BtnClick(plat::GameObject*) {
    // Open can give null, and the component lookup can too, so both are tested. A click before
    // Create passes a null rankVo, for which RankTopInfoPanel::Show draws no row.
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::RankTopInfoPanel);
    if (RankTopInfoPanel* panel = go ? go->GetComponent<RankTopInfoPanel>() : nullptr) panel->Create(rankVo);
}

void RankTopCell::Show() {
    if (!rankVo) return;
    const RankVo& vo = *rankVo;
    const int kind = RankingPanel::nowRankType;
    // Kinds 3 and 8 both show the power figure; the other measures below belong to one kind each.
    if (txtZhanLi) txtZhanLi->gameObject()->SetActive(kind == 3 || kind == 8);
    ScreenKit::Show(mapGroup, kind == 1);
    if (txtWuJinLevel) txtWuJinLevel->gameObject()->SetActive(kind == 2);
    ScreenKit::Show(groupPVP, kind == 4);
    ScreenKit::Show(groupBoss, kind == 5);

    if (txtName) {
        txtName->SetSupportEncoding(false);
        txtName->SetText(vo.roleName);
    }
    ScreenKit::Text(txtLv, "Lv." + std::to_string(vo.level));
    // From here on the measures are filled whatever the kind is; the visibility set above decides
    // which of them the player sees.
    RankRowUi::DrawMap(txtMap.Get(), txtMapLevel.Get(), vo.openLevel);
    ScreenKit::Text(txtZhanLi, std::to_string(vo.mainRoleZhanli));
    ScreenKit::Text(txtWuJinLevel, std::to_string(vo.wujingLevel) + "关");
    // Here the labels say what they show: the current damage and the total.
    ScreenKit::Text(nowDamage, RankingBossBar::ZipNum(vo.bossNowDamage));
    ScreenKit::Text(allDamage, RankingBossBar::ZipNum(vo.bossTotalDamage));
    // Lights the first zhuanshen marks: with 2, indexes 0 and 1 are shown and the rest hidden. The
    // signed cast makes a negative count hide them all, where an unsigned comparison would show
    // them all.
    for (size_t i = 0; i < xxs.size(); ++i) ScreenKit::Show(xxs[i], int64_t(i) < vo.zhuanshen);
    ShowFigure();
    RankRowUi::DrawArenaTier(imgRank.Get(), imgRankName.Get(), txtPVPJiFen.Get(), vo.jjJifen);
}

int RankTopCell::FigureDepth() const {
    const UIManager* ui = UIManager::instance;
    const plat::GameObject* screen = ui ? ui->GetPanelById(PANEL_ID::RankingPanel) : nullptr;
    // The figure goes two above the panel it belongs to, so a ranking screen at depth 10 gives 12.
    // The cell's own parent panel is used only when that screen or its UIPanel is not found.
    if (const plat::UIPanel* p = screen ? screen->GetComponent<plat::UIPanel>() : nullptr) return p->depth() + 2;
    plat::Log::Info("RankTopCell: the ranking screen is not open; the figure takes the cell's own panel depth");
    const plat::UIPanel* own = gameObject()->GetComponentInParent<plat::UIPanel>();
    return (own ? own->depth() : 0) + 2;
}

void RankTopCell::ShowFigure() {
    // Show can run many times on one cell, so the previous figure is destroyed first or the
    // figures would pile up under heroGroup. Clearing heroView as well leaves no reference to the
    // old one if loading fails below.
    if (SpineHeroView* old = heroView.Get()) old->gameObject()->runtime()->Destroy(old->gameObject());
    heroView = {};
    plat::GameObject* parent = heroGroup.Get();
    plat::GameObject* go = parent ? PanelLoader::Instantiate(kFigurePath, parent) : nullptr;
    SpineHeroView* view = go ? go->GetComponent<SpineHeroView>() : nullptr;
    if (!view) {
        // A cell without a heroGroup has no place for a figure, so that case stays silent; only a
        // failed load is logged.
        if (parent) plat::Log::Error("RankTopCell: no hero figure from " + std::string(kFigurePath));
        return;
    }
    go->SetLocalPosition({0, 0, 0});
    go->SetLocalScale({1, 1, 1});
    // rankVo is not tested here: Show, the one caller, has already returned if it is null.
    view->Create(rankVo->templateId, -1, 0);
    view->ChangeRanderQ(FigureDepth());
    heroView = plat::Ref<SpineHeroView>(view);
}
