/*
 * Gathers the lookups and small drawing steps that the maze dialogs call. The lookups form a chain
 * from the data pool to model, line and event, and from the event's id to its table row. Each link
 * tests for null, so a missing pool or record comes back as nullptr or a default value.
 */
#include "expedition/maze/MazeUi.h"

#include <any>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "expedition/maze/YuanZhengModel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticYuanZhengBuffPool.h"
#include "startup/config/StaticYuanZhengEventPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

YuanZhengModel* MazeUi::Model() { return DataPool::instance ? DataPool::instance->yuanzhengModel.get() : nullptr; }

const YuanZhengLineVo* MazeUi::Line(int32_t line) {
    const YuanZhengModel* m = Model();
    return m ? m->GetLine(line) : nullptr;
}

const YuanZhengEventVo* MazeUi::Event(int32_t line, int32_t pos) {
    const YuanZhengLineVo* l = Line(line);
    return l ? l->GetEvent(pos) : nullptr;
}

const StaticYuanZhengEventVo* MazeUi::EventRow(int32_t evtId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticYuanZhengEventPool ? t->staticYuanZhengEventPool->GetStaticDataVo(evtId) : nullptr;
}

// The dialogs compare the result with positive types, so -1 falls through their branches.
int MazeUi::EventType(int32_t line, int32_t pos) {
    const YuanZhengEventVo* e = Event(line, pos);
    const StaticYuanZhengEventVo* row = e ? EventRow(e->evtId) : nullptr;
    return row ? row->type : -1;
}

const StaticYuanZhengBuffVo* MazeUi::BuffRow(int32_t eftId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticYuanZhengBuffPool ? t->staticYuanZhengBuffPool->GetStaticDataVo(eftId) : nullptr;
}

const StaticHeroVo* MazeUi::HeroRow(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

// The window is three positions wide and is pushed inward at the edges to stay within 1 to 5: 1
// gives {1, 3}, 3 gives {2, 4} and 5 gives {3, 5}.
std::pair<int, int> MazeUi::Reach(int p) {
    if (p <= 2) return {1, 3};
    if (p >= 4) return {3, 5};
    return {p - 1, p + 1};
}

bool MazeUi::IsOpen(PANEL_ID id) { return UIManager::instance && UIManager::instance->GetPanelById(id); }

void MazeUi::Grey(plat::GameObject* go, bool on) {
    if (go) AITool::SetImgGrey(go, on);
}

void MazeUi::Sprite(const plat::Ref<plat::UISprite>& s, const std::string& name) {
    if (plat::UISprite* sp = s.Get()) sp->SetSpriteName(name);
}

// Without a '#', find returns npos and substr keeps the whole text.
std::string MazeUi::FirstEntry(const std::string& content) { return content.substr(0, content.find('#')); }

int32_t MazeUi::EffectIdOf(const std::string& content) {
    const std::string entry = FirstEntry(content);
    const size_t bar = entry.find('|');
    if (bar == std::string::npos) return 0;
    // Takes the text between the first and second bar: "3|1007|1" has bars at 1 and 6, so four
    // characters from index 2 give 1007. Without a second bar the count is huge and substr stops
    // at the end of the entry.
    const std::string field = entry.substr(bar + 1, entry.find('|', bar + 1) - bar - 1);
    try {
        return std::stoi(field);
    } catch (const std::exception&) {
        return 0; // an effect entry that does not read shows no effect
    }
}

void MazeUi::RaiseBarUpdate() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::YuanZhengEventBarUpdate, {});
}

// hps is read at the same index as heroIndexs, so the two lists must stay parallel. In zhenrong a
// 0 marks an empty slot. Both conditions must hold: a full, living line-up gives no hint, nor does
// a bench with nobody alive.
bool MazeUi::BuZhenHint() {
    const YuanZhengModel* m = Model();
    if (!m) return false;
    bool benchAlive = false, slotHurt = false;
    for (size_t i = 0; i < m->heroIndexs.size(); ++i) {
        bool placed = false;
        for (int32_t z : m->zhenrong) placed = placed || z == m->heroIndexs[i];
        if (!placed && YuanZhengModel::At(m->hps, int(i)) > 0) benchAlive = true;
    }
    for (int32_t z : m->zhenrong) slotHurt = slotHurt || z == 0 || m->HpOf(z) == 0;
    return benchAlive && slotHurt;
}

void MazeUi::BuffPicture(const plat::Ref<plat::UITexture>& t, const std::string& icon) {
    plat::UITexture* tex = t.Get();
    if (!tex) return;
    AssetPtr pic = ResourceManager::GetPicRes("yuanzhengBuff/" + icon);
    tex->SetTexture(pic && pic->kind == plat::AssetKind::Texture ? pic->name : std::string());
}
