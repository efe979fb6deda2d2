/*
 * Lets the player spend a seed item to set which crop kind a field gets. Create stores the field
 * number and ShowView loads that field's config row and the four seed stacks, which BtnClick later
 * relies on. A click is checked against the row's reward entries and the owned stack before the
 * request goes out and the panel closes.
 */
#include "home/farm/JiaYuanFarmChooseSeedPanel.h"

#include <cstdlib>

#include "core/DataPool.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackageVo.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/text/Split.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanNongTianPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Gives null when the pool or its package model is missing, so callers need only one null test.
std::shared_ptr<PackageVo> Bag(int32_t id) {
    const DataPool* p = DataPool::instance;
    return p && p->packageModel ? p->packageModel->GetItemByTemplateId(id) : nullptr;
}

} // namespace

void JiaYuanFarmChooseSeedPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtNumZuanShi", txtNumZuanShi);
    v.Field("txtNumJiBan", txtNumJiBan);
    v.Field("txtNumShenQi", txtNumShenQi);
    v.Field("txtNumXueJing", txtNumXueJing);
    v.Field("btnZuanShi", btnZuanShi);
    v.Field("btnJiBan", btnJiBan);
    v.Field("btnShenQi", btnShenQi);
    v.Field("btnXueJing", btnXueJing);
}

void JiaYuanFarmChooseSeedPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnZuanShi, &btnJiBan, &btnShenQi, &btnXueJing})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanFarmChooseSeedPanel::BtnClick);
}

void JiaYuanFarmChooseSeedPanel::Create(int32_t field) {
    index = field;
    ShowView();
}

void JiaYuanFarmChooseSeedPanel::ShowView() {
    const JiaYuanModel* m = JiaYuanModel::Own();
    const StaticDataPool* t = StaticDataPool::instance;
    // The cast turns a negative index into a huge number, so one comparison rejects both ends of
    // the range and level falls back to 0.
    const int32_t level = m && size_t(index) < m->nongtianLevels.size() ? m->nongtianLevels[size_t(index)] : 0;
    staticNongTianVo = t && t->staticJiaYuanNongTianPool ? t->staticJiaYuanNongTianPool->GetStaticDataVo(level) : nullptr;
    packageVoZuanShi = Bag(4200003);
    packageVoJiBan = Bag(4200004);
    packageVoShenQi = Bag(4200005);
    packageVoXueJing = Bag(4200006);
    // A null stack is shown as "0" rather than left blank.
    const auto count = [](const std::shared_ptr<PackageVo>& p) { return p ? std::to_string(p->num) : std::string("0"); };
    ScreenKit::Text(txtNumZuanShi, count(packageVoZuanShi));
    ScreenKit::Text(txtNumJiBan, count(packageVoJiBan));
    ScreenKit::Text(txtNumShenQi, count(packageVoShenQi));
    ScreenKit::Text(txtNumXueJing, count(packageVoXueJing));
}

// Compares the whole first part as text, so kind 3 does not match an entry for 32. The first
// matching entry decides: with kind 3, "3|0|1|250" gives 250, while "3|0|1" has no fourth part and
// gives 0.
int32_t JiaYuanFarmChooseSeedPanel::GetGaiLv(int32_t kind, const std::vector<std::string>& entries) {
    for (const std::string& e : entries) {
        if (e.empty()) continue;
        const std::vector<std::string> parts = plat::Split(e, "|");
        if (parts[0] == std::to_string(kind)) return parts.size() >= 4 ? int32_t(std::strtol(parts[3].c_str(), nullptr, 10)) : 0;
    }
    return 0;
}

void JiaYuanFarmChooseSeedPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || !staticNongTianVo) return ScreenKit::Tip("当前农田等级不够");
    struct Seed {
        plat::GameObject* button;
        int32_t item, kind;
        // Points at the panel's member, so the click sees the stack found by the last ShowView.
        const std::shared_ptr<PackageVo>* owned;
    };
    const Seed seeds[] = {{btnZuanShi.Get(), 4200003, 3, &packageVoZuanShi},
                          {btnJiBan.Get(), 4200004, 18, &packageVoJiBan},
                          {btnShenQi.Get(), 4200005, 32, &packageVoShenQi},
                          {btnXueJing.Get(), 4200006, 19, &packageVoXueJing}};
    for (const Seed& s : seeds) {
        if (s.button != btn) continue;
        // Weight 0 and a missing entry are treated alike: this field's row cannot yield the kind.
        // This comes before the stack test, so the level tip wins when both fail.
        if (GetGaiLv(s.kind, plat::Split(staticNongTianVo->reward, "#")) == 0) return ScreenKit::Tip("当前农田等级不够");
        if (!*s.owned) return ScreenKit::Tip("种子不足");
        JiaYuanPacket p(JiaYuanPacket::USE_ITEM);
        p.buildType = 2;
        // For this request param carries the field number and index carries the item id, not the
        // field.
        p.param = index;
        p.index = s.item;
        p.Send();
        // Closes at once without waiting for the answer.
        ScreenKit::Close(PANEL_ID::JiaYuanFarmChooseSeedPanel);
        return;
    }
}
