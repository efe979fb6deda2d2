/*
 * Holds stateless helpers that the battlefield screens call for storage keys, the server's
 * weekday, hero icons, number text, list refills and the gem row. Lookups go through global pools
 * that may be absent, and they then fall back to a plain value such as 0 or an empty string.
 */
#include "pvp/battlefield/panels/ZhanChangUi.h"

#include <charconv>
#include <cmath>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "pvp/battlefield/model/ZhanChangRecords.h"
#include "platform/widgets/UIPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace ZhanChangUi {

bool IsOpen(PANEL_ID id) { return UIManager::instance && UIManager::instance->GetPanelById(id); }

// Login "ann" on server 12 with the word "Tip" gives "ann12Tip", so accounts and servers keep
// separate marks; without a GameMain the bare word is the key.
std::string Key(const std::string& word) {
    const GameMain* game = GameMain::instance;
    return game ? game->loginName + std::to_string(game->serverVo.serverId) + word : word;
}

int Weekday() { return MyDateTime(DataPool::ServerNow() / 1000, 8).dayOfWeek(); }
bool Weekend() { return Weekday() >= 6; }

int32_t JueXingSkin(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticJueXingVo* row = t && t->staticJueXingPool ? t->staticJueXingPool->GetStaticDataVo(templateId) : nullptr;
    return row ? row->skinId : 0;
}

// The hero's own row is required even when awakened. An awakened hero without a skin row falls
// back to that row's icon.
std::string HeroIcon(const StaticHeroPool* pool, const ZhanChangHeroVo& hero) {
    const StaticHeroVo* row = pool ? pool->GetStaticDataVo(hero.templateId) : nullptr;
    if (!row) return {};
    const StaticDataPool* t = StaticDataPool::instance;
    if (hero.juexing && t && t->staticPiFuPool) {
        if (const StaticPiFuVo* skin = t->staticPiFuPool->GetStaticDataVo(JueXingSkin(hero.templateId), hero.templateId))
            return skin->icon;
    }
    return row->icon;
}

std::string ShortFloat(float v) {
    char buf[32];
    // Without a precision argument to_chars writes the shortest round-trip form, where
    // std::to_string would give "0.300000" for 0.3f.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

void Refill(EndlessScrollView* list, const char* bar, std::vector<std::any> rows) {
    if (!list) return;
    const plat::UIPanel* clip = list->panel.Get();
    // Taken before the rows are removed and applied after Init, so that the rebuild does not lose
    // the player's place.
    const plat::Vec2 offset = clip ? clip->clipOffset() : plat::Vec2{};
    list->Remove();
    for (std::any& row : rows) list->AddChild(bar, std::move(row));
    list->Init();
    list->MoveToOffset(offset);
}

// Hides all gems first, so a reused row keeps nothing from an earlier call. Progress {2, 0, 1}
// with results {win, loss, win} lights win[2], fail[0] and win[1], and returns losses 1 and
// lastWinGem 1. Losses are counted even beyond the loss gems; a win without a progress entry sets
// lastWinGem to -1.
Gems ShowGems(const std::vector<int32_t>& progressList, const std::vector<bool>& winLoseList,
              const std::vector<plat::Ref<plat::UISprite>>& win, const std::vector<plat::Ref<plat::UISprite>>& fail) {
    for (auto* list : {&win, &fail})
        for (auto& g : *list) ScreenKit::Show(g, false);
    Gems out;
    for (size_t i = 0; i < winLoseList.size(); ++i) {
        if (!winLoseList[i]) {
            if (size_t(out.losses) < fail.size()) ScreenKit::Show(fail[size_t(out.losses)], true);
            ++out.losses;
            continue;
        }
        const int gem = i < progressList.size() ? progressList[i] : -1;
        if (gem >= 0 && size_t(gem) < win.size()) ScreenKit::Show(win[size_t(gem)], true);
        out.lastWinGem = gem;
    }
    return out;
}

} // namespace ZhanChangUi
