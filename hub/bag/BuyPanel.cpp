/*
 * Shows one item or reward and lets the player use it or go on to refining. Bag entries and
 * `BuyArgs` records both end in `ShowView`, which looks up the item's row and decides which
 * controls appear. A reward string bypasses that and takes its texts from `BuyRewardText` and its
 * color from the resource type. Since `ShowView` may turn the use controls on, hiding them only
 * works after `Create`. Using a quiz box also leaves its id and count in two statics for the
 * reward display to collect.
 */
#include "hub/bag/BuyPanel.h"

#include "core/ResourceType.h"
#include "hub/bag/BuyRewardText.h"
#include "hub/bag/ItemUse.h"
#include "hub/bag/RewardString.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

// Static, so the values outlive the dialog that set them. A type of 0 means no box is waiting; the
// `takeDatiBox` hook returns the pair and sets both back to 0.
int32_t BuyPanel::datiboxType = 0;
int32_t BuyPanel::datiboxNum = 0;

void BuyPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("imgColor", imgColor);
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
    v.Field("btnLianZhi", btnLianZhi);
    v.Field("btnUse", btnUse);
}

void BuyPanel::Start() {
    for (const auto* b : {&btnMax, &btnMin, &btnSmall, &btnBig, &btnLianZhi, &btnUse})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &BuyPanel::BtnClick);
}

// The entry's count caps the stepper. With a null entry `ShowView` returns at once and the dialog
// keeps what it showed.
void BuyPanel::Create(const std::shared_ptr<PackageVo>& entry) {
    packageVo = entry;
    maxNum = entry ? entry->num : 1;
    ShowView();
}

// Builds a stand-alone entry of one item, so the bag's own entries are not involved.
void BuyPanel::OnRecord(const BuyArgs& record) {
    auto entry = std::make_shared<PackageVo>();
    entry->recordId = record.itemId;
    entry->num = 1;
    Create(entry);
    // The order matters: `Create` may show the use controls, `HideUse` takes them away, and only
    // then can the number group be brought back on request. The refining button is not affected
    // and still follows the item's row.
    HideUse();
    if (record.keepNumGroup) ScreenKit::Show(numGroup, true);
}

void BuyPanel::ShowView() {
    if (!packageVo) return;
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticItemVo* row =
        tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(packageVo->recordId) : nullptr;
    ScreenKit::Text(txtNum, std::to_string(maxNum));
    // The icon always gets an amount of 1; the real count is in `txtNum`.
    if (DropItem* i = icon.Get()) i->Create("5|" + std::to_string(packageVo->recordId) + "|1");
    ScreenKit::Text(txtUseNum, "1");
    ScreenKit::Show(numGroup, false);
    if (!row) {
        // Nothing to use or refine without the row; the template's texts stay.
        plat::Log::Error("BuyPanel: item " + std::to_string(packageVo->recordId) + " has no row in Config/item");
        // Dropping the old row makes `BtnClick` ignore the use button until an item with a row is
        // shown.
        staticVo.reset();
        ScreenKit::Show(btnUse, false);
        ScreenKit::Show(btnLianZhi, false);
        return;
    }
    staticVo = *row;
    ScreenKit::Text(txtDesc, row->desc);
    ScreenKit::Text(txtName, row->name);
    if (plat::UILabel* l = txtName.Get()) l->SetColor(AITool::GetHeroNameColor(row->color));
    // The frame sprite is picked by the row's color number, so color 3 gives "wupin_3".
    if (plat::UISprite* s = imgColor.Get()) s->SetSpriteName("wupin_" + std::to_string(row->color));
    ScreenKit::Show(btnUse, row->canUse);
    if (row->canUse) ScreenKit::Show(numGroup, true);
    // Only items of subtype 2 offer refining.
    ScreenKit::Show(btnLianZhi, row->subType == 2);
    // Comes last to override `canUse`: a home item keeps its use button even if the row denies it,
    // though the stepper then stays hidden.
    if (ItemUse::IsHomeItem(packageVo->recordId)) ScreenKit::Show(btnUse, true);
}

// Hides every control before parsing, so an unreadable string leaves no button behind, only the
// earlier texts.
void BuyPanel::Create(const std::string& itemStr) {
    ScreenKit::Show(btnLianZhi, false);
    ScreenKit::Show(btnUse, false);
    ScreenKit::Show(numGroup, false);
    const std::optional<RewardString> reward = RewardString::Parse(itemStr);
    if (!reward) {
        plat::Log::Error("BuyPanel: reward \"" + itemStr + "\" does not read as type|id|amount");
        return;
    }
    DropItem* i = icon.Get();
    if (i) {
        i->Create(itemStr);
        // Copies the icon's own amount text, so it must run after the icon's `Create`.
        if (i->txtNum) ScreenKit::Text(txtNum, i->txtNum->text());
    }
    bool missingRow = false;
    const BuyRewardText text = BuyRewardText::Of(reward->type, reward->id, &missingRow);
    if (missingRow) plat::Log::Error("BuyPanel: reward \"" + itemStr + "\" names no furniture row");
    if (text.name) ScreenKit::Text(txtName, *text.name);
    if (text.desc) ScreenKit::Text(txtDesc, *text.desc);
    // A reward string has no item row here, so one rarity, taken from the resource type, colors
    // both the name and the frame.
    const int rare = ResourceType::GetResourceRare(reward->type);
    if (plat::UILabel* l = txtName.Get()) l->SetColor(AITool::GetHeroNameColor(rare));
    if (plat::UISprite* s = imgColor.Get()) s->SetSpriteName("wupin_" + std::to_string(rare));
}

void BuyPanel::HideUse() {
    ScreenKit::Show(btnUse, false);
    ScreenKit::Show(numGroup, false);
}

void BuyPanel::BtnClick(plat::GameObject* evt) {
    if (!evt) return;
    const std::string& name = evt->name();
    if (ItemUse::Step(name, nowNum, maxNum)) {
        ScreenKit::Text(txtUseNum, std::to_string(nowNum));
        return;
    }
    UIManager* ui = UIManager::instance;
    if (name == "btnLianZhi") {
        if (!ui) return;
        // The dialog closes itself before the refining screen opens, so the two don't stack. If
        // that screen fails to open, the dialog is already gone and only the log tells.
        ui->DestroyInt(intPanelId);
        if (!ScreenKit::Open(PANEL_ID::LianZhiPanel)) plat::Log::Error("BuyPanel: the refining screen (165) could not be opened");
        return;
    }
    if (name != "btnUse" || !staticVo || !packageVo) return;
    // The id is read before the use, so the check below doesn't depend on the entry's state
    // afterwards.
    const int32_t itemId = packageVo->recordId;
    const ItemUse::Outcome done = ItemUse::Use(intPanelId, packageVo, *staticVo, nowNum);
    // Recorded only when something was sent, and with the sent count rather than the chosen one: 3
    // gold boxes sent leave 4400001 and 3. Other items don't touch a pair still waiting.
    if (done.sent > 0 && (itemId == kDaTiBoxGold || itemId == kDaTiBoxSilver)) {
        datiboxType = itemId;
        datiboxNum = done.sent;
    }
}
