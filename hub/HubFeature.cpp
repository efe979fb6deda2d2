#include "hub/HubFeature.h"

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "battle/lineup/BuZhenReads.h"
#include "battle/replay/BattleReplayHooks.h"
#include "campaign/boss/BossHuoDongModel.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/guide/GuideIconFlyPanelHooks.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/GameLevelHooks.h"
#include "campaign/level/XingShouJingYanModel.h"
#include "core/DataPool.h"
#include "core/FeatureRegistry.h"
#include "core/Opcodes.h"
#include "core/OwnedService.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/HeroRedPoints.h"
#include "hero/screen/HeroTitleHooks.h"
#include "hub/LianZhiIconTip.h"
#include "hub/LoginDaHuangDiEft.h"
#include "hub/MainBtnState.h"
#include "hub/MainDownAnimController.h"
#include "hub/MainDownPanel.h"
#include "hub/HubReads.h"
#include "hub/MainPanel.h"
#include "hub/MainPanelBtnFit.h"
#include "hub/MainSceneManager.h"
#include "hub/RoleResPanel.h"
#include "hub/TipsPointManager.h"
#include "hub/bag/BagHooks.h"
#include "hub/bag/BuyBoxInfoPanel.h"
#include "hub/bag/BuyPanel.h"
#include "hub/bag/PackageBar.h"
#include "hub/bag/PackageCell.h"
#include "hub/bag/PackageModel.h"
#include "hub/bag/PackagePanel.h"
#include "hub/bag/RewardString.h"
#include "hub/reddot/RedPointEnv.h"
#include "hub/reddot/RedPointFeeds.h"
#include "hub/reddot/RedPointFlag.h"
#include "hub/reddot/RedPointManager.h"
#include "hub/reddot/RedPointTool.h"
#include "hub/role/CityDropMenuBar.h"
#include "hub/role/CityDropMenuPanel.h"
#include "hub/role/HeadIconBar.h"
#include "hub/role/HeadIconCell.h"
#include "hub/role/HeadSelectPanel.h"
#include "hub/role/RenamePanel.h"
#include "hub/settings/MusicSelectBar.h"
#include "hub/settings/MusicSelectPanel.h"
#include "hub/settings/SetPanel.h"
#include "hub/title/ChengHaoModel.h"
#include "hub/title/TitleBar.h"
#include "hub/title/TitleLevelUpComponent.h"
#include "hub/title/TitlePanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/ConfigGameState.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/RewardHooks.h"

BagHooks BagHooks::hooks;

namespace {

// An item reward shown as a bag entry of its own (never the bag's): the dialogs read entries.
std::shared_ptr<PackageVo> EntryOf(const std::string& drop) {
    auto vo = std::make_shared<PackageVo>();
    if (const auto r = RewardString::Parse(drop)) {
        vo->recordId = r->id;
        vo->num = r->num > 0 && r->num <= INT32_MAX ? int32_t(r->num) : 1;
    }
    return vo;
}

void FillDetail(plat::GameObject* panel, int panelId, const std::string& drop) {
    if (!panel) return;
    if (panelId == ToInt(PANEL_ID::BuyPanel)) {
        if (BuyPanel* p = panel->GetComponent<BuyPanel>()) {
            p->Create(EntryOf(drop));
            p->HideUse();
        }
    } else if (panelId == ToInt(PANEL_ID::BuyPanel2)) {
        if (BuyPanel* p = panel->GetComponent<BuyPanel>()) p->Create(drop);
    } else if (panelId == ToInt(PANEL_ID::BuyBoxInfoPanel)) {
        if (BuyBoxInfoPanel* p = panel->GetComponent<BuyBoxInfoPanel>()) p->Create(EntryOf(drop), false);
    }
}

void FillHeroScreenHooks() {
    using T = RedPointTool;
    auto& h = HeroRedPoints::hooks;
    h.zhuangBeiUp = [](const HeroVo& v) { return T::ZhuangBeiUp(v); };
    h.zhuangBeiStrength = [](const HeroVo& v) { return T::ZhuangBeiStrength(v); };
    h.skillLevelUp = [](const HeroVo& v) { return v.isMainRole ? T::MainRoleSkill(v) : T::SkillLevelUp(v); };
    h.danYao = [](const HeroVo& v) { return T::DanYao(v); };
    h.jiBan = [](const StaticHeroVo& s, const HeroVo& v) { return T::JiBan(s, v); };
    h.shengXingShengJie = [](const HeroVo& v) {
        const auto both = T::ShengXingShengJie(v);
        return both[0] || both[1];
    };
    h.skillZhuanJing = [](const HeroVo& v) {
        RedPointFeeds::ZhuanJing();
        return T::SkillZhuanJing(v);
    };
    h.jueXing = [](int id) { return T::JueXing(id); };
    h.shenQi = [](int id) { return T::ShenQi(id); };
    h.zhuZhanCell = [](int id) { return T::ZhuZhanCell(id); };
    auto flag = [](bool RedPointManager::*f) { return [f] { return RedPointManager::Instance()->*f; }; };
    h.tianFu = flag(&RedPointManager::blTianFu);
    h.mainRoleSkill = flag(&RedPointManager::blMainRoleSkill);
    h.zhuanSheng = flag(&RedPointManager::blZhuanSheng);
    h.mainShenQi = flag(&RedPointManager::blMainShenQi);
    h.mainDanYao = flag(&RedPointManager::blMainDanYao);
    h.leYuan = flag(&RedPointManager::blLeYuan);
}

// The line-up editor's slot cards sum up the same predicates; the assist slots are the squad
// feature's (squad/assist).
void FillLineUpHooks() {
    using T = RedPointTool;
    BuZhenReads& r = BuZhenReads::hooks;
    r.skillLevelUp = [](const HeroVo& h) { return T::SkillLevelUp(h); };
    r.danYao = [](const HeroVo& h) { return T::DanYao(h); };
    r.zhuangBeiUp = [](const HeroVo& h) { return T::ZhuangBeiUp(h); };
    r.zhuangBeiStrength = [](const HeroVo& h) { return T::ZhuangBeiStrength(h); };
    r.shengXingShengJie = [](const HeroVo& h) { return T::ShengXingShengJie(h); };
    r.jiBan = [](const StaticHeroVo& row, const HeroVo& h) { return T::JiBan(row, h); };
    r.shenQi = [](int32_t id) { return T::ShenQi(id); };
    r.zhuZhanCell = [](int32_t id) { return T::ZhuZhanCell(id); };
    r.mainRoleSkill = [] { return RedPointManager::Instance()->blMainRoleSkill; };
    r.mainDanYao = [] { return RedPointManager::Instance()->blMainDanYao; };
    r.mainZhuangBeiUp = [] { return RedPointManager::Instance()->blMainZhuangBeiUp; };
    r.mainZhuangBeiStrength = [] { return RedPointManager::Instance()->blMainZhuangBeiStrength; };
}

// A value of the wrong type or too wide for the field is left out; the field keeps its value.
template <class T>
void Take(const nlohmann::json& msg, const char* key, T& out) {
    auto it = msg.find(key);
    if (it == msg.end() || !it->is_number_integer()) return;
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) return;
    const int64_t v = it->get<int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return;
    out = T(v);
}

} // namespace

void RegisterHubFeature(FeaturePhase phase) {
    switch (phase) {
    case FeaturePhase::Components: {
        plat::ComponentRegistry& registry = plat::ComponentRegistry::Global();
        // The main scene's panel manager and the main screen.
        registry.Register<MainSceneManager>();
        registry.Register<MainPanel>();
        registry.Register<LianZhiIconTip>();
        registry.Register<MainBtnState>();
        registry.Register<MainPanelBtnFit>();
        registry.Register<MainDownPanel>();
        registry.Register<MainDownAnimController>();
        registry.Register<RoleResPanel>();
        registry.Register<TipsPointManager>();
        registry.Register<LoginDaHuangDiEft>();
        // Rewards other than items fly to the icon of the bottom-bar button that leads to them.
        RewardHooks::hooks.bottomBarIcon = [](int slot, const plat::GameObject* space) -> std::optional<plat::Vec3> {
            const MainDownPanel* bar = MainDownPanel::instance;
            if (!bar || slot < 0 || size_t(slot) >= bar->anims.size()) return std::nullopt;
            const MainDownAnimController* tab = bar->anims[size_t(slot)].Get();
            if (!tab) return std::nullopt;
            return tab->GetIconLocalPos(space);
        };
        // A campaign replay is heard only on the bar's campaign tab.
        BattleReplayHooks::hooks.mainDownPage = [] {
            const MainDownPanel* bar = MainDownPanel::instance;
            return bar ? bar->GetNowPage() : 0;
        };
        // The guide's fly-ins land on the bottom bar's tab icons (tab 1 is the first).
        GuideIconFlyPanelHooks::hooks.tabIcon = [](int tab) -> plat::GameObject* {
            MainDownPanel* bar = MainDownPanel::instance;
            if (!bar || tab < 1 || size_t(tab) > bar->anims.size() || !bar->anims[size_t(tab - 1)]) return nullptr;
            return bar->anims[size_t(tab - 1)]->gameObject();
        };

        // The bag, its dialogs, and the item icon's detail dialogs.
        registry.Register<PackageCell>();
        registry.Register<PackageBar>();
        registry.Register<PackagePanel>();
        registry.Register<BuyPanel>();
        registry.Register<BuyBoxInfoPanel>();
        // The icon's detail dialogs that are the bag's; any other id goes to the filler there was.
        RewardHooks& rewards = RewardHooks::hooks;
        rewards.fillDetail = [before = rewards.fillDetail.Current()](plat::GameObject* panel, int panelId, const std::string& drop) {
            if (panelId == ToInt(PANEL_ID::BuyPanel) || panelId == ToInt(PANEL_ID::BuyPanel2) ||
                panelId == ToInt(PANEL_ID::BuyBoxInfoPanel))
                FillDetail(panel, panelId, drop);
            else if (before)
                before(panel, panelId, drop);
        };
        rewards.takeDatiBox = [] {
            const std::pair<int, int> box{BuyPanel::datiboxType, BuyPanel::datiboxNum};
            BuyPanel::datiboxType = 0;
            BuyPanel::datiboxNum = 0;
            return box;
        };
        UIManager::hooks.datiboxType = [] { return int(BuyPanel::datiboxType); };
        // The campaign's quick battle counts its vouchers in the bag.
        GameLevelHooks::hooks.itemNum = [](int32_t templateId) {
            const DataPool* pool = DataPool::instance;
            auto item = pool && pool->packageModel ? pool->packageModel->GetItemByTemplateId(templateId) : nullptr;
            return item ? int(item->num) : 0;
        };

        // Titles, the settings panel, the head picker, rename and the city menu.
        registry.Register<TitlePanel>();
        registry.Register<TitleBar>();
        registry.Register<TitleLevelUpComponent>();
        registry.Register<SetPanel>();
        registry.Register<MusicSelectPanel>();
        registry.Register<MusicSelectBar>();
        registry.Register<RenamePanel>();
        registry.Register<HeadSelectPanel>();
        registry.Register<HeadIconBar>();
        registry.Register<HeadIconCell>();
        registry.Register<CityDropMenuPanel>();
        registry.Register<CityDropMenuBar>();
        // The achievement list shows the title-bound achievements of the titles the player owns.
        ConfigGameState::Get().ownsChengHao = [](int titleId) {
            const ChengHaoModel* m = DataPool::instance ? DataPool::instance->chenghaoModel.get() : nullptr;
            return m && m->Owns(titleId);
        };
        // The hero screen shows the main role's worn title.
        HeroTitleHooks::hooks.nowUseId = [] {
            const ChengHaoModel* m = DataPool::instance ? DataPool::instance->chenghaoModel.get() : nullptr;
            return m ? m->nowUseId : 0;
        };
        HeroTitleHooks::hooks.getLevel = [](int32_t id) {
            const ChengHaoModel* m = DataPool::instance ? DataPool::instance->chenghaoModel.get() : nullptr;
            return m ? m->GetLevel(id) : 0;
        };
        HeroTitleHooks::hooks.startBadge = [](plat::GameObject* badge, int32_t id, int pivot, int32_t level, int32_t depth) {
            if (auto* c = badge ? badge->GetComponent<TitleLevelUpComponent>() : nullptr) c->Create(id, pivot, level, depth);
        };

        // The red dots: the hero screen and the line-up editor ask their predicates, the
        // campaign's screens their flags.
        FillHeroScreenHooks();
        FillLineUpHooks();
        GameLevelHooks::hooks.redPoint = &RedPointFlag;
        DailyHooks::hooks.redPoint = &RedPointFlag;
        break;
    }
    case FeaturePhase::DataPool: {
        DataPool& pool = FeatureDataPool();
        // What the hub reads of the others starts empty at every login. It keeps its copy of the
        // campaign's progress and the rebirths from pd 1008 and 1105, after whatever the pool's
        // own routes do; a value of the wrong type is skipped.
        pool.AddRoute(1000, [](DataPool&, const nlohmann::json&) { HubReads::Get() = HubReads(); });
        pool.AddRoute(1008, [](DataPool& p, const nlohmann::json& msg) {
            if (!msg.is_object()) return;
            HubReads& hub = HubReads::Get();
            // The campaign model reads the message; the hub keeps a copy of what it shows.
            if (const FubenModel* f = p.fubenModel.get()) {
                hub.guajiLevel = f->guajiLevel;
                hub.lastGuaJiTime = f->lastGuaJiTime;
                return;
            }
            Take(msg, "guajiLevel", hub.guajiLevel);
            Take(msg, "lastGuaJiTime", hub.lastGuaJiTime);
        });
        // The boss-killer title prompt is asked once per boss event, keyed by the event's start.
        pool.AddRoute(BossHuoDongModel::kBossPd, [](DataPool& p, const nlohmann::json&) {
            if (p.bossHuoDongModel) HubReads::Get().bossHuoDongStartTime = p.bossHuoDongModel->startTime;
        });
        pool.AddRoute(1105, [](DataPool&, const nlohmann::json& msg) {
            if (msg.is_object()) Take(msg, "zhuanshen", HubReads::Get().zhuanshen);
        });
        // Without the campaign (a client of the hub alone) the open-system gates read the same
        // copy of the progress.
        if (!pool.hooks.guajiLevel.Current()) pool.hooks.guajiLevel = [] { return HubReads::Get().guajiLevel; };
        if (!pool.hooks.zhuanshen.Current()) pool.hooks.zhuanshen = [] { return HubReads::Get().zhuanshen; };
        // The power label and the line-up checks read the main line-up once the line-up model
        // has taken its push: the line-up registers before the hub, so these routes run after
        // its own.
        for (int pd : {Opcodes::RESPONSE_BUZHEN, Opcodes::RESPONSE_ROLE_HERO_INFO, Opcodes::RESPONSE_TIANFU})
            pool.AddRoute(pd, [](DataPool& p, const nlohmann::json&) { HubReads::CopyLineUp(p); });

        // The bag's model. It is remade by every reset, so the route finds it anew each time.
        pool.factories.packageModel = [] { return MakeOwnedService<PackageModel>(); };
        pool.SetRoute(PackageModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            if (p.packageModel) p.packageModel->Update(msg);
        });

        // The titles' model, remade by every reset as well.
        pool.factories.chenghaoModel = [] { return MakeOwnedService<ChengHaoModel>(); };
        pool.SetRoute(ChengHaoModel::kPd, [](DataPool& p, const nlohmann::json& msg) {
            if (!p.chenghaoModel) return;
            p.chenghaoModel->Update(msg);
            // The main screen's prompts and the battlefield's red dot read the titles owned.
            HubReads& hub = HubReads::Get();
            hub.chIds = std::make_shared<std::vector<int32_t>>(p.chenghaoModel->chIds);
            hub.nowUseChengHao = p.chenghaoModel->nowUseId;
        });

        // The red dots start at the end of the start-up data and are cleared on a reset.
        pool.hooks.redPointInit = [] { RedPointManager::Instance()->Init(); };
        pool.hooks.redPointDestroy = [] { RedPointManager::Instance()->Destroy(); };
        // The dots read the claimed newbie rewards the campaign keeps (its route runs first).
        pool.AddRoute(XingShouJingYanModel::kPd, [](DataPool& p, const nlohmann::json&) {
            if (p.xingshouJingYanModel)
                HubReads::Get().xinShouHadGetRewards = std::make_shared<std::vector<int32_t>>(p.xingshouJingYanModel->hadGetRewards);
        });
        break;
    }
    }
}
