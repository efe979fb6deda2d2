/*
 * Shows the boss of the player's current adventure map with its figure, background, hit points and
 * drops, and leads on to the task panel. Start remembers the map and listens for adventure
 * messages, each of which runs Show again. Show redraws from the model and tables, or closes the
 * panel once the model has moved to another map. Missing rows are tolerated throughout and leave
 * the affected parts empty.
 */
#include "squad/panels/ZuDuiBOSSInfoPanel.h"

#include <set>

#include "core/Tools.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Log.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/panels/ZuDuiTaskPoint.h"
#include "squad/panels/ZuDuiZhanPanel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZuDuiBossPool.h"
#include "startup/config/TableCodec.h"
#include "ui/rewards/DropItem.h"
#include "core/DataPool.h"

namespace {

} // namespace

// Expects a number within one block of 32 maps. Neighbouring numbers can share a name, and the
// default covers 32 as well as any number outside the block.
std::string ZuDuiBOSSInfoPanel::GetMapName(int id) {
    switch (id) {
    case 1: return "血色荒野";
    case 2: return "蛮荒山川";
    case 3: case 4: return "淤泥沼泽";
    case 5: return "巨龙之谷";
    case 6: case 7: case 8: return "死亡沙漠";
    case 9: case 10: case 11: return "最终之地";
    case 12: return "烈焰山谷";
    case 13: case 14: case 15: case 16: case 17: return "黑暗森林";
    case 18: case 19: return "哀嚎海湾";
    case 20: return "海拉尔河";
    case 21: case 22: case 23: return "黄金草原";
    case 24: case 25: return "回音山脉";
    case 26: case 27: case 29: case 30: return "上古遗迹";
    case 28: return "冻土高原";
    case 31: return "永生高地";
    default: return "天使之城";
    }
}

const StaticZuDuiBossVo* ZuDuiBOSSInfoPanel::BossRow(int32_t mapId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticZuDuiBossVo* row = t && t->staticZuDuiBossPool ? t->staticZuDuiBossPool->GetStaticDataVo(mapId) : nullptr;
    // Remembers the maps already reported, as Show repeats this lookup on every adventure message.
    static std::set<int32_t> logged;
    if (!row && logged.insert(mapId).second) plat::Log::Error("XiaoDuiBoss: no row for map " + std::to_string(mapId));
    return row;
}

void ZuDuiBOSSInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtMapName", txtMapName);
    v.Field("txtHp", txtHp);
    v.Field("hpBar", hpBar);
    v.Field("bg", bg);
    v.Field("heroAnchor", heroAnchor);
    v.Field("btnTask", btnTask);
    v.Field("taskPt", taskPt);
    v.Field("dropItems", dropItems);
}

void ZuDuiBOSSInfoPanel::Start() {
    BasePanel::Start();
    BindClick(btnTask.Get(), "BtnClick", &ZuDuiBOSSInfoPanel::BtnClick);
    const ZuDuiModel* m = ZuDuiModel::Current();
    // Must be set before the first Show below, which compares it with the model's map and would
    // otherwise close the panel at once.
    lastMapId = m ? m->mapId : 0;
    listeners_.Add(ZuDuiModel::kTaskPd, RefCallback(this, &ZuDuiBOSSInfoPanel::Show));
    // Draws what the model holds now, without waiting for the next message.
    Show(EventParam());
}

void ZuDuiBOSSInfoPanel::Show(const EventParam&) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (!m) return;
    // A changed map is taken as the boss having fallen, so the panel closes before anything of the
    // next boss is drawn.
    if (m->mapId != lastMapId) {
        ScreenKit::Close(PANEL_ID::ZuDuiBOSSInfoPanel);
        ScreenKit::Tip("BOSS被击败");
        return;
    }
    staticVo = BossRow(m->mapId);
    const StaticHeroVo* hero = staticVo ? SquadUi::HeroRow(staticVo->templateId) : nullptr;
    ScreenKit::Text(txtName, hero ? hero->heroName : std::string());
    // Brings the running map id back into the block that GetMapName knows: at nowZuDuiNanDu 2, map
    // 35 becomes 35 - 64 + 32 = 3, and at 1 the id stays as it is.
    ScreenKit::Text(txtMapName, "BOSS:   " + GetMapName(m->mapId - 32 * ZuDuiZhanPanel::nowZuDuiNanDu + 32));
    if (plat::UITexture* t = bg.Get()) {
        const std::string name = HeroZhongZu::GetZhongZuBg(hero ? hero->zhongzu : 0);
        const AssetPtr pic = ResourceManager::GetBigPic(name);
        // If the picture cannot be obtained, the texture is set by its path under BigPic instead.
        t->SetTexture(pic ? pic->name : "BigPic/" + name);
    }
    const int32_t figure = hero ? hero->templeteId : 0;
    // A figure that still fits is kept, so a message that changes just the hit points does not
    // rebuild it.
    if (heroView.Get() && heroViewTemplate_ != figure) {
        heroView.Get()->Destroy();
        // Clearing the reference right away lets the creation step below run in this same call.
        heroView = {};
    }
    if (!heroView.Get() && figure != 0) {
        plat::GameObject* go = Tools::CreateSceneObject(kFigure, heroAnchor.Get(), {0, 0, 0}, {1, 1, 1});
        if (auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            view->Create(figure, -1, 0);
            view->ChangeRanderQ(3);
            heroView = plat::Ref<SpineHeroView>(view);
            // Recorded only after the view exists. If creation fails, heroView stays empty and the
            // next Show tries again.
            heroViewTemplate_ = figure;
        }
    }
    // With 250 of 1000 hit points the text reads 250/1000 and the bar fills to 0.25; without a row
    // the text ends in /0.
    const int32_t full = staticVo ? staticVo->hp : 0;
    ScreenKit::Text(txtHp, std::to_string(m->hp) + "/" + std::to_string(full));
    // Without a row, or with a row of no hit points, the bar stays empty rather than divide by 0.
    if (plat::UISprite* bar = hpBar.Get()) bar->SetFillAmount(full > 0 ? float(m->hp) / float(full) : 0.0f);
    // Counts the pieces of the drop text, and afterwards decides which icons are visible.
    size_t pieces = 0;
    if (staticVo)
        TableCodec::SplitEach(staticVo->drop, '#', [&](std::string_view piece) {
            // The index is taken before the checks, so an empty piece still uses up its place: in
            // "a##b", b belongs to icon 2, not 1.
            const size_t at = pieces++;
            if (piece.empty()) return;
            // Surplus drops are logged, not fatal, because the number of icons is fixed by the
            // dropItems binding.
            if (at >= dropItems.size()) {
                plat::Log::Info("ZuDuiBOSSInfoPanel: drop beyond the icons not shown: " + std::string(piece));
                return;
            }
            if (DropItem* d = dropItems[at].Get()) d->Create(std::string(piece), false);
        });
    // Icons the drops do not reach stay out of sight.
    for (size_t i = 0; i < dropItems.size(); ++i)
        if (DropItem* d = dropItems[i].Get()) d->gameObject()->SetActive(i < pieces);
    // The marker depends on server time and is worked out here, so it changes with the next Show
    // and not by itself.
    ScreenKit::Show(taskPt, ZuDuiTaskPoint::Lit(*m, DataPool::ServerNow()));
}

void ZuDuiBOSSInfoPanel::BtnClick(plat::GameObject*) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    // Having no model is treated like having no squad: the player gets the hint and the task panel
    // stays closed.
    if (!m || !m->InSquad()) return ScreenKit::Tip("请先创建或者加入一个小队！");
    ScreenKit::Open(PANEL_ID::ZuDuiTaskPanel);
}
