/*
 * Connects the assist heroes to the rest of the client through two entry points. One installs the
 * model factory and the route that updates the model and then replaces the snapshot in
 * RedPointReads. The other registers the screens by type and fills callbacks that answer other
 * layers from the current model. The callbacks look the model up on each call and answer false,
 * nullopt or null when there is none, so neither entry point needs a live model.
 */
#include "squad/assist/RegisterAssist.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "battle/lineup/BuZhenReads.h"
#include "core/DataPool.h"
#include "herocraft/artifact/ShenQiHooks.h"
#include "hub/reddot/RedPointReads.h"
#include "platform/templates/ComponentRegistry.h"
#include "pvp/lineup/PvpBuZhenHooks.h"
#include "squad/assist/ZhuZhanModel.h"
#include "squad/assist/ZhuZhanCell.h"
#include "squad/assist/ZhuZhanConfirmPanel.h"
#include "squad/assist/ZhuZhanHeroBar.h"
#include "squad/assist/ZhuZhanHeroCell.h"
#include "squad/assist/ZhuZhanHeroChoosePanel.h"
#include "squad/assist/ZhuZhanPanel.h"
#include "squad/assist/ZhuZhanSelectHeroBar.h"
#include "squad/assist/ZhuZhanSelectHeroPanel.h"
#include "squad/assist/ZhuZhanTaskPanel.h"
#include "squad/assist/ZhuZhanZhuanShuInfoPanel.h"
#include "squad/task/ZuDuiTaskPanel.h"
#include "squad/station/ZuDuiZongLanPanel.h"
#include "squad/station/ZuDuiZongLanCell.h"
#include "squad/station/ZuDuiRenMingPanel.h"
#include "squad/task/ZuDuiTaskBar.h"
#include "squad/task/ZuDuiTaskInfoPanel.h"
#include "squad/task/ZuDuiTaskHeroBar.h"
#include "squad/task/ZuDuiTaskHeroCell.h"

namespace {

// The hub's red dots read a copy of the assist records.
void CopyReads(const ZhuZhanModel& m) {
    auto r = std::make_shared<RedPointReads::ZhuZhan>();
    // This id is the template of the hero whose unlock task is running; the assist cells take -1
    // as none.
    r->id = m.id;
    r->task = {m.task.id, m.task.num, m.task.tip};
    // One cell per record, in the model's order. The slot indexes are copied unfiltered, so
    // entries of 0 for empty slots come along and positions are kept.
    for (const ZhuZhanVo& vo : m.zuzhanHeros)
        r->cells.push_back({vo.heroTemplateId, vo.taskProgress, {vo.posHeroIndexs.begin(), vo.posHeroIndexs.end()}, vo.heros});
    // Published last, once the copy is complete; the earlier snapshot lives on for whoever still
    // shares it.
    RedPointReads::Get().zhuzhan = std::move(r);
}

} // namespace

void RegisterAssistModels(DataPool& pool) {
    pool.factories.zhuzhanModel = [] { return MakeOwnedService<ZhuZhanModel>(); };
    pool.SetRoute(ZhuZhanModel::kPd, [](DataPool& p, const nlohmann::json& m) {
        // A message that comes in while no model exists is dropped, and the snapshot stays as it
        // was.
        if (!p.zhuzhanModel) return;
        p.zhuzhanModel->Update(m);
        CopyReads(*p.zhuzhanModel);
    });
}

// None of the callbacks set here captures anything, the registry included, so they stay valid
// after this call returns.
void RegisterAssist(plat::ComponentRegistry& r) {
    r.Register<ZhuZhanPanel>();
    r.Register<ZhuZhanCell>();
    r.Register<ZhuZhanConfirmPanel>();
    r.Register<ZhuZhanZhuanShuInfoPanel>();
    r.Register<ZhuZhanSelectHeroPanel>();
    r.Register<ZhuZhanSelectHeroBar>();
    r.Register<ZhuZhanHeroChoosePanel>();
    r.Register<ZhuZhanHeroBar>();
    r.Register<ZhuZhanHeroCell>();
    r.Register<ZhuZhanTaskPanel>();
    r.Register<ZuDuiZongLanPanel>();
    r.Register<ZuDuiZongLanCell>();
    r.Register<ZuDuiRenMingPanel>();
    r.Register<ZuDuiTaskPanel>();
    r.Register<ZuDuiTaskBar>();
    r.Register<ZuDuiTaskInfoPanel>();
    r.Register<ZuDuiTaskHeroBar>();
    r.Register<ZuDuiTaskHeroCell>();
    ShenQiHooks::hooks.hasAssistHero = [](int templateId) {
        const ZhuZhanModel* m = ZhuZhanModel::Current();
        // No model and no matching hero both read as false, so the caller cannot tell the two
        // apart.
        return m && !m->GetHerosVo(templateId).empty();
    };
    // The line-up's slot marks. Assisting heroes stand in no hero list: their record holds them.
    BuZhenReads::hooks.zuZhan = [](int32_t id) -> std::optional<BuZhenReads::ZuZhan> {
        const ZhuZhanModel* m = ZhuZhanModel::Current();
        const ZhuZhanVo* vo = m ? m->GetZuZhan(id) : nullptr;
        if (!vo) return std::nullopt;
        // The first list keeps each slot index, zeros included, while the second starts empty and
        // takes only heroes that are found. For indexes 12, 0, 15 the hero of 15 stands second in
        // the hero list, not third.
        BuZhenReads::ZuZhan out{{vo->posHeroIndexs.begin(), vo->posHeroIndexs.end()}, {}};
        for (int32_t index : vo->posHeroIndexs)
            if (auto h = index > 0 ? vo->GetHeroVo(index) : nullptr) out.heros.push_back(h);
        return out;
    };
    // The PvP line-up editors find the player's heroes lent out as assists in the same records.
    PvpBuZhenHooks::hooks.zhuZhanHero = [](int32_t heroIndex) -> std::shared_ptr<HeroVo> {
        const ZhuZhanModel* m = ZhuZhanModel::Current();
        return m ? m->GetHeroVo(heroIndex) : nullptr;
    };
}
