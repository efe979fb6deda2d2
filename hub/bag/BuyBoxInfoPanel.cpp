/*
 * Shows a chest, or another reward, in a dialog whose height follows the number of rewards inside.
 * A bag entry goes through `Create` to `ShowView`, which looks up the item's row, fills the reward
 * icons and sizes the backgrounds. A reward string takes the other `Create`, which writes only the
 * head of the dialog and never calls `ShowView`. Clicks on the stepper change `nowNum`, and the
 * use button hands that amount to `ItemUse` together with the entry and row kept from `ShowView`.
 */
#include "hub/bag/BuyBoxInfoPanel.h"

#include "core/ResourceType.h"
#include "hub/bag/BuyRewardText.h"
#include "hub/bag/ItemUse.h"
#include "hub/bag/RewardString.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

void BuyBoxInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtDesc", txtDesc);
    v.Field("icon", icon);
    v.Field("txtNum", txtNum);
    v.Field("txtUseNum", txtUseNum);
    v.Field("numGroup", numGroup);
    v.Field("btnMax", btnMax);
    v.Field("btnMin", btnMin);
    v.Field("btnSmall", btnSmall);
    v.Field("btnBig", btnBig);
    v.Field("btnUse", btnUse);
    v.Field("widgetIconBg", widgetIconBg);
    v.Field("widgetBg", widgetBg);
    v.Field("groupBtn", groupBtn);
    v.Field("icons", icons);
}

void BuyBoxInfoPanel::Start() {
    for (const auto* b : {&btnMax, &btnMin, &btnSmall, &btnBig, &btnUse})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &BuyBoxInfoPanel::BtnClick);
}

// The entry's count becomes the stepper's upper limit. A null entry is accepted, but `ShowView`
// then returns before drawing anything.
void BuyBoxInfoPanel::Create(const std::shared_ptr<PackageVo>& entry, bool showBtn) {
    packageVo = entry;
    showBtns = showBtn;
    maxNum = entry ? entry->num : 1;
    ShowView();
}

void BuyBoxInfoPanel::ShowView() {
    if (!packageVo) return;
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticItemVo* row =
        tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(packageVo->recordId) : nullptr;
    ScreenKit::Text(txtNum, std::to_string(maxNum));
    // The icon is asked for an amount of 1, as the owned count has its own label: item 4400001
    // becomes "5|4400001|1".
    if (DropItem* i = icon.Get()) i->Create("5|" + std::to_string(packageVo->recordId) + "|1");
    ScreenKit::Text(txtUseNum, "1");
    ScreenKit::Show(numGroup, false);
    if (row) {
        // A copy of the row is kept for the use button; the branch without a row resets it, so
        // `BtnClick` can't use an item with the previous item's data.
        staticVo = *row;
        ScreenKit::Text(txtDesc, row->desc);
        ScreenKit::Text(txtName, row->name);
        if (plat::UILabel* l = txtName.Get()) l->SetColor(AITool::GetHeroNameColor(row->color));
        ScreenKit::Show(btnUse, row->canUse);
        if (row->canUse) ScreenKit::Show(numGroup, true);
        // Must follow the `canUse` line, which would hide the button again. A home item whose row
        // says it can't be used gets the button but not the stepper.
        if (ItemUse::IsHomeItem(packageVo->recordId)) ScreenKit::Show(btnUse, true);
    } else {
        plat::Log::Error("BuyBoxInfoPanel: item " + std::to_string(packageVo->recordId) + " has no row in Config/item");
        staticVo.reset();
        ScreenKit::Show(btnUse, false);
    }

    const size_t n = row ? row->rewards.size() : 0;
    // Rounds up to full rows of four: 5 rewards give (5 + 3) / 4 = 2 rows, so 2 * 99 + 353 = 551.
    // With no rewards, or no row, only the head's 353 remains.
    const int iconBgHeight = int((n + 3) / 4) * kRowHeight + kHeadHeight;
    if (plat::Widget* w = widgetIconBg.Get()) w->SetHeight(iconBgHeight);
    // All cells are hidden first, so a chest with fewer rewards doesn't keep icons from the one
    // shown before.
    for (const auto& cell : icons)
        if (DropItem* d = cell.Get()) d->gameObject()->SetActive(false);
    for (size_t i = 0; i < n && i < icons.size(); ++i)
        if (DropItem* d = icons[i].Get()) {
            d->gameObject()->SetActive(true);
            d->Create(row->rewards[i]);
        }
    if (n > icons.size())
        plat::Log::Error("BuyBoxInfoPanel: item " + std::to_string(packageVo->recordId) + " holds " + std::to_string(n) +
                         " rewards; the dialog shows the first " + std::to_string(icons.size()));

    ScreenKit::Show(groupBtn, showBtns);
    // The buttons move up as the contents shrink: two rows (551) put them at y 0, one row (452) at
    // y 99. The outer background adds 176 below the contents with buttons and 51 without, so one
    // row gives 628 or 503.
    if (plat::GameObject* g = groupBtn.Get()) g->SetLocalPosition({0, float(551 - iconBgHeight), 0});
    if (plat::Widget* w = widgetBg.Get()) w->SetHeight(iconBgHeight + (showBtns ? 176 : 51));
}

// The use controls are hidden before the string is parsed, so they are gone even when it can't be
// read and the rest stays untouched.
void BuyBoxInfoPanel::Create(const std::string& itemStr) {
    ScreenKit::Show(btnUse, false);
    ScreenKit::Show(numGroup, false);
    const std::optional<RewardString> reward = RewardString::Parse(itemStr);
    if (!reward) {
        plat::Log::Error("BuyBoxInfoPanel: reward \"" + itemStr + "\" does not read as type|id|amount");
        return;
    }
    if (DropItem* i = icon.Get()) {
        i->Create(itemStr);
        // Has to come after the icon's `Create`, which is given the string, because the label
        // copies the text found on the icon instead of formatting the amount itself.
        if (i->txtNum) ScreenKit::Text(txtNum, i->txtNum->text());
    }
    bool missingRow = false;
    const BuyRewardText text = BuyRewardText::Of(reward->type, reward->id, &missingRow);
    if (missingRow) plat::Log::Error("BuyBoxInfoPanel: reward \"" + itemStr + "\" names no furniture row");
    // Name and description are optional; one that is absent leaves the label's present text.
    if (text.name) ScreenKit::Text(txtName, *text.name);
    if (text.desc) ScreenKit::Text(txtDesc, *text.desc);
    if (plat::UILabel* l = txtName.Get()) l->SetColor(AITool::GetHeroNameColor(ResourceType::GetResourceRare(reward->type)));
}

void BuyBoxInfoPanel::BtnClick(plat::GameObject* evt) {
    if (!evt) return;
    const std::string& name = evt->name();
    // A true result means the click belonged to the stepper, so only the number is redrawn and the
    // use check is skipped.
    if (ItemUse::Step(name, nowNum, maxNum)) {
        ScreenKit::Text(txtUseNum, std::to_string(nowNum));
        return;
    }
    if (name == "btnUse" && staticVo && packageVo) ItemUse::Use(intPanelId, packageVo, *staticVo, nowNum);
}
