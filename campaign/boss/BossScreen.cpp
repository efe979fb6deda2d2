/*
 * Holds the stateless helpers that the boss screens share. Some turn HP, seconds and reward
 * strings into display values; others open a panel and then hand its component the data. The
 * reward box follows one rule in both ShowBox and ClickBox: claimed comes first, then three
 * challenges made, then not yet earned.
 */
#include "campaign/boss/BossScreen.h"

#include <algorithm>

#include "campaign/boss/BossBattleDamagePanel.h"
#include "campaign/boss/BossInfoPanel.h"
#include "campaign/boss/BossMeInfo.h"
#include "campaign/boss/BoxInfoPanel.h"
#include "campaign/dungeon/DailyHooks.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticBossBattlePool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/BuZhenArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"
#include "core/DataPool.h"

float BossScreen::Fill(int64_t nowHp, int64_t full) {
    if (full <= 0) return 0.f;
    return std::clamp(float(nowHp) / float(full), 0.f, 1.f);
}

std::string BossScreen::Percent(int64_t nowHp, int64_t full) {
    if (full <= 0) return "0%";
    // 128-bit so that a boss of more than 92 quadrillion HP cannot overflow.
    const auto p = static_cast<int64_t>(static_cast<__int128>(nowHp) * 100 / full);
    return std::to_string(p) + "%";
}

// For example, 90061 seconds is 1 day with 3661 left over, which splits into 1 hour, 1 minute and
// 1 second.
std::string BossScreen::Countdown(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    const int64_t days = seconds / 86400;
    const int rest = int(seconds % 86400);
    return std::to_string(days) + "日" + AITool::SetNumTo2Lenth(rest / 3600) + "时" +
           AITool::SetNumTo2Lenth(rest / 60 % 60) + "分" + AITool::SetNumTo2Lenth(rest % 60) + "秒";
}

// Entries are separated by "#" and the count follows the second "|": "1|100|5" becomes
// "1|100|10#". An entry with fewer than two bars is copied unchanged, and a count that cannot be
// parsed becomes 0.
std::string BossScreen::Doubled(const std::string& rewards) {
    std::string out;
    size_t from = 0;
    // Using <= lets the last entry end at the string's end; from then moves to size + 1 and ends
    // the loop.
    while (from <= rewards.size()) {
        size_t at = rewards.find('#', from);
        if (at == std::string::npos) at = rewards.size();
        const std::string entry = rewards.substr(from, at - from);
        from = at + 1;
        if (entry.empty()) continue;
        const size_t a = entry.find('|');
        const size_t b = a == std::string::npos ? a : entry.find('|', a + 1);
        long long count = 0;
        try {
            count = b == std::string::npos ? 0 : std::stoll(entry.substr(b + 1));
        } catch (const std::exception&) {
            count = 0;
        }
        if (b == std::string::npos) {
            out += entry + "#";
            continue;
        }
        out += entry.substr(0, b + 1) + std::to_string(count * 2) + "#";
    }
    return out;
}

void BossScreen::ClickBox(const BossMeInfo& me, const StaticBossBattleVo* row, bool doubles,
                          const std::function<void()>& claim) {
    // Tested before the challenge count, which can still be 3 or more after claiming; the other
    // order would call `claim` again. With neither condition met and no row, the click does
    // nothing.
    if (me.todayReward) {
        ScreenKit::Tip("今日已领取");
    } else if (me.todayAttackTimes >= 3) {
        claim();
    } else if (row) {
        OpenBoxPreview(doubles && DailyHooks::DoubleSystem(8) ? Doubled(row->rewardLow) : row->rewardLow);
    }
}

void BossScreen::ShowBox(const BossMeInfo& me, plat::UISprite* imgBox, plat::GameObject* eftTrans) {
    // Both objects are reset first, so the result does not depend on what an earlier call left.
    // When the box is ready, the glow object replaces the image.
    if (imgBox) imgBox->gameObject()->SetActive(true);
    if (eftTrans) eftTrans->SetActive(false);
    if (me.todayReward) {
        if (imgBox) imgBox->SetColor(plat::Color(0, 0, 0, 1));
        return;
    }
    if (imgBox) imgBox->SetColor(plat::Color(1, 1, 1, 1));
    if (me.todayAttackTimes >= 3) {
        if (eftTrans) eftTrans->SetActive(true);
        if (imgBox) imgBox->gameObject()->SetActive(false);
    }
}

void BossScreen::OpenDamage(const BossMeInfo& me, const std::string& mode) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::BossBattleDamagePanel);
    if (auto* p = go ? go->GetComponent<BossBattleDamagePanel>() : nullptr) p->CreateInfo(me.DamageHeroes(mode));
}

void BossScreen::OpenBoxPreview(const std::string& rewards) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::BoxInfoPanel);
    if (auto* p = go ? go->GetComponent<BoxInfoPanel>() : nullptr) p->Create(rewards);
}

// The panel is opened first because Create and the button belong to its component; if either the
// panel or the component is missing, nothing is filled.
void BossScreen::OpenInfo(const StaticBossBattleVo* row, bool hideRule) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::BossInfoPanel);
    auto* p = go ? go->GetComponent<BossInfoPanel>() : nullptr;
    if (!p) return;
    p->Create(row);
    if (hideRule)
        if (plat::GameObject* b = p->btnRule.Get()) b->SetActive(false);
}

void BossScreen::OpenBuZhen(int sysId) {
    ScreenKit::Open(BuZhenArgs{sysId});
}

// Null when the static tables or the hero pool are not there, so callers must check.
const StaticHeroVo* BossScreen::Hero(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

SpineHeroView* BossScreen::MakeView(plat::GameObject* parent, int32_t templateId, int renderQ) {
    if (!parent) return nullptr;
    // Counts down so that the remaining indices stay valid even if a child leaves the list as it
    // is destroyed.
    for (size_t i = parent->childCount(); i-- > 0;)
        if (plat::GameObject* c = parent->GetChild(i); c && c->runtime()) c->runtime()->Destroy(c);
    plat::GameObject* go = PanelLoader::Instantiate("UI/BattlePanel/SpineActiveView", parent);
    if (!go) return nullptr;
    go->SetLocalPosition({0, 0, 0});
    go->SetLocalScale({1, 1, 1});
    auto* view = go->GetComponent<SpineHeroView>();
    if (view) {
        view->Create(templateId, -1, 0);
        view->ChangeRanderQ(renderQ);
    }
    return view;
}

// The timestamp moves only when a refresh is due, so polling every frame does not postpone it.
// Starting from 0, the first call is due once the server clock reads at least kRefreshMs.
bool BossScreen::RefreshDue(int64_t& lastUpdate) {
    const int64_t now = DataPool::ServerNow();
    if (now - lastUpdate < kRefreshMs) return false;
    lastUpdate = now;
    return true;
}
