/*
 * Draws one place of the bag grid and reacts to a tap on it. Create stores the piece and the entry
 * and calls Show, which picks one of three drawings: bag entry, equipment or empty. Names, icons
 * and colours come from the static tables, while the amount and the strengthening level come from
 * the stored objects. BtnClick reads the same two pointers later, so they decide both what is seen
 * and what opens.
 */
#include "hub/bag/PackageCell.h"

#include <set>
#include <string>
#include <utility>

#include "hub/bag/BuyPanel.h"
#include "platform/runtime/Log.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/EquipInfoOneArgs.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Cells redraw on every bag message and scroll: a missing row is named once, not each time.
void LogMissingOnce(const char* table, int32_t id) {
    // Kept for the life of the process and shared by all cells. The table name is part of the key,
    // so an id missing from both tables is logged once for each.
    static std::set<std::pair<std::string, int32_t>> named;
    if (named.emplace(table, id).second)
        plat::Log::Error("PackageCell: " + std::to_string(id) + " has no row in " + table);
}

} // namespace

void PackageCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("icon", icon);
    v.Field("txtNum", txtNum);
    v.Field("txtLevel", txtLevel);
    v.Field("txtName", txtName);
    v.Field("txtJie", txtJie);
    v.Field("laxiangKuang", laxiangKuang);
    v.Field("equipBg", equipBg);
}

void PackageCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &PackageCell::BtnClick);
}

void PackageCell::Create(const std::shared_ptr<EquipVo>& equip, const std::shared_ptr<PackageVo>& package) {
    // The shared pointers are kept, not copies of the data, so a later tap hands on the same
    // object that was drawn.
    equipVo = equip;
    packageVo = package;
    Show();
}

void PackageCell::Show() {
    // A cell is drawn again with other contents, so each drawing must set or hide what the last
    // one left. ShowEmpty hides the background, so it is switched on again here.
    ScreenKit::Show(equipBg, true);
    if (plat::UITexture* t = icon.Get()) t->SetColor(plat::Color(1, 1, 1, 1));
    // If both pointers are set, the bag entry wins. BtnClick tests them in the same order, so a
    // tap opens what is drawn.
    if (packageVo) ShowItem(*packageVo);
    else if (equipVo) ShowEquip(*equipVo);
    else ShowEmpty();
}

void PackageCell::ShowItem(const PackageVo& entry) {
    ScreenKit::Show(txtNum, true);
    ScreenKit::Text(txtNum, std::to_string(entry.num));
    ScreenKit::Show(txtLevel, false);
    ScreenKit::Show(txtJie, false);
    ScreenKit::Show(laxiangKuang, false);
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticItemVo* row =
        tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(entry.recordId) : nullptr;
    if (!row) {
        // The amount still shows, so the player sees the entry is there.
        LogMissingOnce("Config/item", entry.recordId);
        ScreenKit::Text(txtName, "");
        return;
    }
    ScreenKit::Text(txtName, row->name);
    plat::UITexture* t = icon.Get();
    // The frame was hidden above and comes back just for ids that GetLaXiangIdList accepts. Their
    // icon is looked up with GetHeroIcon, the others with GetPublicIcon, so the two must be
    // switched together.
    if (DropItem::GetLaXiangIdList(entry.recordId)) {
        ScreenKit::Show(laxiangKuang, true);
        if (t) t->SetTexture(ScreenKit::TextureName(ResourceManager::GetHeroIcon(row->icon)));
    } else if (t) {
        t->SetTexture(ScreenKit::TextureName(ResourceManager::GetPublicIcon(row->icon)));
    }
    if (plat::UISprite* bg = equipBg.Get()) {
        bg->SetSpriteName(AITool::GetColorBg(row->color));
        bg->MakePixelPerfect();
    }
}

void PackageCell::ShowEquip(const EquipVo& piece) {
    ScreenKit::Show(laxiangKuang, false);
    ScreenKit::Show(txtNum, false);
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticEquipVo* row =
        tables && tables->staticEquipPool ? tables->staticEquipPool->GetStaticDataVo(piece.equipTemlateId) : nullptr;
    ScreenKit::Show(txtLevel, true);
    // The level comes from the piece itself and shows even without a table row: strengLevel 5
    // reads "+5". txtJie needs the row's zhuangdeng, so it is hidden when the row is missing.
    ScreenKit::Text(txtLevel, "+" + std::to_string(piece.strengLevel));
    if (!row) {
        LogMissingOnce("Config/Equip", piece.equipTemlateId);
        ScreenKit::Show(txtJie, false);
        ScreenKit::Text(txtName, "");
        return;
    }
    ScreenKit::Show(txtJie, true);
    ScreenKit::Text(txtJie, "R." + std::to_string(row->zhuangdeng));
    if (plat::UITexture* t = icon.Get()) t->SetTexture(ScreenKit::TextureName(ResourceManager::GetEquipIcon(row->icon)));
    ScreenKit::Text(txtName, row->name);
    if (plat::UISprite* bg = equipBg.Get()) {
        bg->SetSpriteName(AITool::GetEquipColorBg(*row));
        bg->MakePixelPerfect();
    }
}

void PackageCell::ShowEmpty() {
    // Undoes the background that Show has just switched on.
    ScreenKit::Show(equipBg, false);
    ScreenKit::Show(laxiangKuang, false);
    // The icon widget is never hidden in this class, so its texture has to be replaced, or the
    // picture of the former contents would remain.
    if (plat::UITexture* t = icon.Get()) t->SetTexture(ScreenKit::TextureName(ResourceManager::GetPicRes("kong")));
    ScreenKit::Text(txtName, "");
    ScreenKit::Text(txtLevel, "");
    ScreenKit::Show(txtNum, false);
    ScreenKit::Show(txtLevel, false);
    ScreenKit::Show(txtJie, false);
}

void PackageCell::BtnClick(plat::GameObject*) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    if (packageVo) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::BuyPanel);
        // The item dialog is opened by id and filled afterwards, so its component must be found on
        // the opened object before the entry can be handed over. The equipment detail below
        // receives its piece in the open call itself.
        BuyPanel* panel = go ? go->GetComponent<BuyPanel>() : nullptr;
        if (!panel) {
            plat::Log::Error("PackageCell: the item dialog (2003) could not be opened");
            return;
        }
        panel->Create(packageVo);
    } else if (equipVo) {
        if (!ScreenKit::Open(EquipInfoOneArgs{equipVo}))
            plat::Log::Error("PackageCell: the equipment detail (1050) could not be opened");
    }
}
