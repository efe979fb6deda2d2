/*
 * Shows one base-tree talent and works out what its prerequisites still cost. Create stores the
 * table row and Show draws it from the model, the points and the role's level. The prerequisite
 * list and its cost feed the colour of the opening label here, and TianFuInfoPanel walks the same
 * list when it raises a talent. A press opens that panel and hands it the row.
 */
#include "herocraft/talent/TianFuCell.h"

#include <string>
#include <unordered_set>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/talent/TianFuInfoPanel.h"
#include "herocraft/talent/TianFuModel.h"
#include "herocraft/talent/TianFuTables.h"
#include "herocraft/talent/TianFuUi.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {

// Lists the prerequisites below `id` in table order, each followed by its own: a talent needed
// along two paths is listed on both, and the raise walks it twice. Only a cycle in the table is
// cut, where a talent would list itself below itself.
void Walk(int32_t id, std::vector<int32_t>& out, std::unordered_set<int32_t>& path, int32_t roleLevel) {
    const StaticHeroTianFuVo* row = TianFuTables::TianFu(id);
    // The talent itself was already listed by the caller, so stopping here leaves out only what
    // lies below it.
    if (!row || row->qianzId.empty() || roleLevel < row->openLevel) return;
    path.insert(id);
    for (const int32_t q : row->qianzId) {
        if (path.count(q)) {
            plat::Log::Error("TianFuCell: talent " + std::to_string(q) + " leads back to itself through " +
                             std::to_string(id) + "; the chain stops there");
            continue;
        }
        out.push_back(q);
        Walk(q, out, path, roleLevel);
    }
    // The path holds just the talents between the start and this one. Taking the id off again lets
    // a second branch list it: if A needs B and C, and both need D, the list is B, D, C, D, and
    // read backwards D comes before both.
    path.erase(id);
}

} // namespace

// Appends without clearing, so the caller passes an empty list to get one chain alone. The talent
// itself is not in it.
void TianFuCell::GetTianFuList(int32_t id, std::vector<int32_t>& list) {
    std::unordered_set<int32_t> path;
    Walk(id, list, path, TianFuTables::RoleLevel());
}

int64_t TianFuCell::ChainCost(const std::vector<int32_t>& chain) {
    int64_t sum = 0;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const StaticHeroTianFuVo* row = TianFuTables::TianFu(*it);
        const int32_t* unit = row ? TianFuTables::Cost(*row, 0) : nullptr;
        // Only the missing levels count: a prerequisite at level 2 with a unit cost of 3 adds (5 -
        // 2) * 3 = 9. One listed twice is added twice, and one without a row or a cost adds
        // nothing.
        const int32_t levels = kTreeLevels - TianFuTables::OwnedLevel(*it);
        if (unit && levels > 0) sum += int64_t(levels) * *unit;
    }
    return sum;
}

void TianFuCell::Fields(plat::FieldVisitor& v) {
    v.Field("icon", icon);
    v.Field("imgType", imgType);
    v.Field("txtLevel", txtLevel);
    v.Field("txtOpen", txtOpen);
    v.Field("imgTip", imgTip);
}

// Create may run before this does; the flag keeps a cell that already has its talent from being
// hidden again.
void TianFuCell::OnCreated() {
    // Hidden until the panel gives it a talent.
    if (!created_) gameObject()->SetActive(false);
}

void TianFuCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &TianFuCell::BtnClick);
}

void TianFuCell::Create(int32_t id) {
    created_ = true;
    gameObject()->SetActive(id != -1);
    if (id == -1) return;
    staticVo = TianFuTables::TianFu(id);
    if (!staticVo) plat::Log::Error("TianFuCell: no talent row " + std::to_string(id));
    Show();
}

void TianFuCell::Show() {
    if (!staticVo) return;
    const StaticHeroTianFuVo& row = *staticVo;
    std::string suffix;
    if (row.type == 4) {
        ScreenKit::Show(imgType, true);
    } else {
        ScreenKit::Show(imgType, false);
        const StaticSkillVo* skill = TianFuTables::Skill(row.openSkillId);
        // A talent without a skill row is treated as kind 0. The icon name gets a suffix only when
        // there is no kind sprite to show and the kind is 0.
        const int kind = skill ? skill->chufaType : 0;
        if (const std::string sprite = TianFuUi::KindSprite(kind, row.type); !sprite.empty()) {
            ScreenKit::Show(imgType, true);
            if (plat::UISprite* s = imgType.Get()) s->SetSpriteName(sprite);
        } else if (kind == 0) {
            suffix = TianFuUi::Suffix(row.type);
        }
    }
    TianFuUi::SkillIcon(icon, row.icon + suffix);
    if (plat::UITexture* t = icon.Get()) t->SetDimensions(85, 85);

    const TianFuModel* m = TianFuTables::Model();
    const TianFuVo* vo = m ? m->GetTianFuVo(row.id) : nullptr;
    const int32_t points = TianFuTables::Points();
    // The cost at level 0 stands for every level of a base-tree talent, here as in ChainCost.
    const int32_t* unit = TianFuTables::Cost(row, 0);
    bool tip = false;
    if (vo && vo->skillLevel > 0) {
        ScreenKit::Text(txtLevel, std::to_string(vo->skillLevel) + "/" + std::to_string(kTreeLevels));
        ScreenKit::Show(txtLevel, true);
        ScreenKit::Show(txtOpen, false);
        TianFuUi::Dark(icon, false);
        TianFuUi::Dark(imgType, false);
        // Hints at a raise while the talent is below level 5 and the points pay for one more
        // level.
        tip = vo->skillLevel < kTreeLevels && unit && points >= *unit;
    } else {
        TianFuUi::Dark(icon, true);
        TianFuUi::Dark(imgType, true);
        ScreenKit::Show(txtOpen, true);
        ScreenKit::Show(txtLevel, false);
        // A talent not yet raised must also be open to the role: its prerequisites are left to the
        // model, its opening level is checked here.
        tip = m && m->CanOpenTianFu(row.id) && unit && points >= *unit &&
              TianFuTables::MainRoleLevel() >= row.openHeroLevel;
    }
    ScreenKit::Show(imgTip, tip);
    ScreenKit::Text(txtOpen, std::to_string(row.openHeroLevel) + "级开放");
    // Has to come after the branches above, which may have shown the label; an opening level of 0
    // leaves nothing to announce.
    if (row.openHeroLevel == 0) ScreenKit::Show(txtOpen, false);
    std::vector<int32_t> chain;
    GetTianFuList(row.id, chain);
    // What it takes to get this talent's next level from here: the whole chain plus one level of
    // its own. With 9 owed on the chain and a unit cost of 3, 12 points are enough and 11 are not.
    const int64_t need = ChainCost(chain) + (unit ? *unit : 0);
    const bool red = points < need || TianFuTables::MainRoleLevel() < row.openHeroLevel;
    if (plat::UILabel* l = txtOpen.Get()) l->SetColor(AITool::GetRareColor(red ? 6 : 2));
}

void TianFuCell::BtnClick(plat::GameObject*) {
    if (!staticVo) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::TianFuInfoPanel);
    // The panel draws nothing until it has a row, so the row is handed over as soon as it is open.
    if (auto* info = go ? go->GetComponent<TianFuInfoPanel>() : nullptr) info->Create(staticVo);
    if (EventCenter* ev = EventCenter::instance) ev->CallEvent(GameEventTypeDefine::ClickEquipItem, EventParam(5));
}
