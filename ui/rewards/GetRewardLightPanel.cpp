/*
 * Fills rows of five icons from a merged reward list, then lets two timers finish the job:
 * FlyIcons sends the icons off and removes the rows, and CloseSelf destroys the panel. A single
 * high-colour hero from a shop purchase bypasses the rows and goes to the hero display instead.
 */
#include "ui/rewards/GetRewardLightPanel.h"

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/TimeLine.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/rewards/RewardText.h"

namespace {
constexpr int kShopBuyRequest = 32;
constexpr float kLife = 2.f;
} // namespace

void GetRewardLightPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("rewardGroup", rewardGroup);
    v.Field("flyTime", flyTime);
}

void GetRewardLightPanel::Create(const std::string& drop) {
    dropReward = drop;
    Draw();
}

void GetRewardLightPanel::Draw() {
    const auto entries = RewardText::Merge(dropReward);
    const int request = DataPool::instance ? DataPool::instance->tipData.requestId : 0;
    // The hero display replaces the rows only if the request is the shop purchase, the merged list
    // has exactly one entry and that entry is of type 8. A hero missing from the static pool, or
    // with colour below 6, falls through to the rows.
    if (request == kShopBuyRequest && entries.size() == 1 && entries[0].type == 8) {
        const StaticDataPool* t = StaticDataPool::instance;
        const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(entries[0].key) : nullptr;
        if (hero && hero->color >= 6) {
            // Returning here leaves no rows built and no timers set.
            if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::GetRewardLightPanel);
            if (RewardHooks::hooks.showGetHero) RewardHooks::hooks.showGetHero(entries[0].key);
            return;
        }
    }
    plat::GameObject* group = rewardGroup.Get() ? rewardGroup.Get()->gameObject() : gameObject();
    // Rounds up: 7 entries give 2 rows, the second with three empty texts; no entries give no
    // rows.
    const size_t count = (entries.size() + 4) / 5;
    for (size_t j = 0; j < count; ++j) {
        std::vector<std::string> texts(5);
        for (size_t k = 0; k < 5 && j * 5 + k < entries.size(); ++k) texts[k] = entries[j * 5 + k].ToString();
        plat::GameObject* row = PanelLoader::Instantiate("UI/PublicPanel/GetRewardLightBar", group);
        BattleResultBar* bar = row ? row->GetComponent<BattleResultBar>() : nullptr;
        if (!bar) continue;
        row->SetLocalPosition({290, -105.f * float(j), 0});
        bar->Create(texts, true);
        rows.emplace_back(bar);
    }
    if (auto* w = rewardGroup.Get()) w->SetHeight(int(count * 120));
    if (TimeLine* tl = TimeLine::GetInstance()) {
        // Must fire before the close event, since the icons start from rows that belong to this
        // panel; the default 0.3 s is well inside the 2 s life.
        tl->AddTimeEvent(TimeLineCall(this, &GetRewardLightPanel::FlyIcons), flyTime, {}, gameObject());
        TimeLineCall close(this, &GetRewardLightPanel::CloseSelf);
        tl->RemoveTimeEvent(close);
        tl->AddTimeEvent(close, kLife, {}, gameObject());
    }
}

void GetRewardLightPanel::FlyIcons(const EventParam&) {
    for (auto& ref : rows) {
        BattleResultBar* bar = ref.Get();
        if (!bar) continue;
        for (auto& item : bar->items)
            if (DropItem* d = item.Get(); d && d->gameObject()->activeSelf()) d->ShowFlyEft({50, -50, 0});
        bar->gameObject()->runtime()->Destroy(bar->gameObject());
    }
    // The rows were just destroyed, so their references are dropped as well.
    rows.clear();
    if (AudioManager::instance) AudioManager::instance->PlayYinXiao("4_ReceiveReward", nullptr, true);
}

void GetRewardLightPanel::CloseSelf(const EventParam&) {
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::GetRewardLightPanel);
}

void GetRewardLightPanel::Remove() {
    // Both timers were added with this object as owner, so one call cancels whichever is still
    // waiting.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(gameObject());
}
