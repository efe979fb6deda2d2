/*
 * Shows a floor's first-clear drops and enemies, and sends the challenge from its button. Create
 * may run again for another floor, since it hides and refills the same widgets. The daily limit,
 * the sending and the Attacking flag all belong to WuJinPanel, so this panel and the tower screen
 * share one state.
 */
#include "expedition/tower/WuJinInfo.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/tower/WuJinPanel.h"
#include "expedition/tower/WuJingModel.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/talent/TianFuModel.h"
#include "platform/runtime/Log.h"
#include "platform/text/Split.h"
#include "shop/activity/LaoQuVo.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticWuJinPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/rewards/DropItem.h"

namespace {
bool ToInt(const std::string& s, int64_t& out) {
    // from_chars reports failure through ec instead of throwing. The end check demands that the
    // whole text is a number, so 12a fails, and so does an empty text.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}
} // namespace

void WuJinInfo::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtLevel", txtLevel);
    v.Field("groupDrop", groupDrop);
    v.Field("btnTiaoZhan", btnTiaoZhan);
    v.Field("enemys", enemys);
}

void WuJinInfo::Start() {
    BasePanel::Start();
    BindClick(btnTiaoZhan.Get(), "BtnClick", &WuJinInfo::BtnClick);
    // A continuous challenge starting closes the detail, which would otherwise sit over its battles.
    listeners_.Add(GameEventTypeDefine::WuJinInfoDestroy, RefCallback(this, &WuJinInfo::Close));
}

void WuJinInfo::Close(const EventParam&) { ScreenKit::Close(PANEL_ID::WuJinInfoPanel); }

int64_t WuJinInfo::DropCount(int32_t type, int64_t count, int32_t coinPercent, int32_t addExp) {
    float percent = 0;
    if (type == 26)
        percent = static_cast<float>(coinPercent);
    else if (type == 14)
        percent = static_cast<float>(addExp);
    else
        return count;
    // The fraction is dropped: 101 with 50 percent gives 151.5 and shows as 151.
    return static_cast<int64_t>(std::floor((1.0f + percent / 100.0f) * static_cast<float>(count)));
}

void WuJinInfo::Create(const StaticWuJinVo* vo) {
    row = vo;
    if (!row) return;
    // The icons are made on the first call and reused later. If one cannot be made the list stays
    // shorter, so the code below goes by drops.size() and not by kDrops.
    if (drops.empty() && groupDrop.Get())
        for (int i = 0; i < kDrops; ++i) {
            plat::GameObject* go = PanelLoader::Instantiate("UI/PublicPanel/DropItem", groupDrop.Get());
            if (!go) break;
            go->SetLocalPosition({float(i * 120), 0, 0});
            drops.emplace_back(go->GetComponent<DropItem>());
        }
    ScreenKit::Text(txtLevel, std::to_string(row->level));
    // Everything is hidden first, or a floor with fewer drops would keep icons of the floor shown
    // before.
    for (auto& d : drops) ScreenKit::Show(d, false);
    const DataPool* pool = DataPool::instance;
    // Without a talent model the percent is 0, which adds nothing to the count.
    const int32_t coinPercent = pool && pool->tianfuModel ? pool->tianfuModel->wjbchanchu_percent : 0;
    const int32_t addExp = LaoQuVo::AddExp();
    size_t i = 0;
    for (const std::string& entry : plat::Split(row->firstDrop, "#")) {
        if (i >= drops.size()) break;
        const std::vector<std::string> parts = plat::Split(entry, "|");
        int64_t type = 0, count = 0;
        // An entry is type, id and count, and the id is passed on as text. A bad entry takes no
        // icon, because i only moves on after this check.
        if (parts.size() < 3 || !ToInt(parts[0], type) || !ToInt(parts[2], count)) {
            if (!entry.empty()) plat::Log::Error("WuJinInfo: floor " + std::to_string(row->level) + " drop that does not read skipped: " + entry);
            continue;
        }
        count = DropCount(int32_t(type), count, coinPercent, addExp);
        if (DropItem* item = drops[i++].Get()) {
            item->gameObject()->SetActive(true);
            item->Create(parts[0] + "|" + parts[1] + "|" + std::to_string(count));
        }
    }
    for (auto& e : enemys) ScreenKit::Show(e, false);
    // Stops at the shorter of the two lists, so extra enemies are not drawn and extra widgets stay
    // hidden.
    for (size_t k = 0; k < row->enemys.size() && k < enemys.size(); ++k) {
        const StaticHeroVo* hero = MazeUi::HeroRow(row->enemys[k].enemyHeroId);
        ScreenKit::Show(enemys[k], true);
        ScreenKit::HeroIcon(enemys[k], hero ? hero->icon : std::string());
    }
    const WuJingModel* m = WuJingModel::Current();
    ScreenKit::Show(btnTiaoZhan, m && row->level == m->level + 1);
}

void WuJinInfo::BtnClick(plat::GameObject*) {
    const WuJingModel* m = WuJingModel::Current();
    // Attacking stops a second tap from sending another challenge while the first is under way;
    // WuJinPanel::OnUpdateWuJing clears it.
    if (!m || WuJinPanel::DailyLimitReached() || WuJinPanel::Attacking) return;
    WuJinPanel::SendAttack(m->level);
    WuJinPanel::Attacking = true;
}
