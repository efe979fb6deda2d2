#include "support/HookReset.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

#include "account/realname/FangChenMiHelper.h"
#include "account/register/AccountFormHooks.h"
#include "account/role/CreateRolePanelHooks.h"
#include "battle/lineup/BuZhenPanelHooks.h"
#include "battle/lineup/BuZhenReads.h"
#include "battle/lineup/BuZhenVo.h"
#include "battle/replay/BattlePanel.h"
#include "battle/replay/BattleReplayHooks.h"
#include "campaign/dungeon/DailyHooks.h"
#include "campaign/guide/GuideIconFlyPanelHooks.h"
#include "campaign/level/ChatMaxPanelHooks.h"
#include "campaign/level/GameLevelHooks.h"
#include "core/FeatureRegistry.h"
#include "equip/cells/EquipBodyCell.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/info/EquipPanelUi.h"
#include "equip/model/EquipHeroSource.h"
#include "hero/attr/HeroAttrHooks.h"
#include "hero/equiptab/HeroEquipUi.h"
#include "hero/model/HeroLineUps.h"
#include "hero/screen/HeroPanel.h"
#include "hero/screen/HeroRedPoints.h"
#include "hero/screen/HeroTitleHooks.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/artifact/ShenQiHooks.h"
#include "herocraft/rebirth/RebirthHooks.h"
#include "herocraft/recruit/RecruitReads.h"
#include "hub/MainPanelHooks.h"
#include "hub/bag/BagHooks.h"
#include "pvp/lineup/PvpBuZhenHooks.h"
#include "shop/activity/ActiveTotalHooks.h"
#include "shop/store/ShopHooks.h"
#include "social/chat/ChatHooks.h"
#include "social/friend/FriendHooks.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/RewardHooks.h"

namespace testsupport {

namespace {

// The folders with an entry in the client's order, by name only: naming their functions here
// would link every layer's entry into every test binary.
constexpr std::string_view kClientOrder[] = {
#define CLIENT_FEATURE(folder, Name) #folder,
#include "ClientFeatureList.inc"
#undef CLIENT_FEATURE
};

// One static record: a step that empties it, and one that takes a copy and hands back the step
// that puts the copy back.
struct Record {
    std::function<void()> empty;
    std::function<std::function<void()>()> take;
};

template <class T>
Record Of(T& record) {
    return {[&record] { record = T{}; },
            [&record] { return std::function<void()>([&record, copy = record] { record = copy; }); }};
}

const std::vector<Record>& Records() {
    static const std::vector<Record> all = {
        Of(UIManager::hooks), Of(RewardHooks::hooks), Of(GuideTipPanel::checkRule), Of(GuideTipPanel::sendTip),
        Of(GuideTipPanel::flyIn), Of(FangChenMiHelper::hooks), Of(AccountFormHooks::Get()),
        Of(CreateRolePanelHooks::hooks), Of(EquipPanelUi::hooks), Of(EquipBodyCell::hooks), Of(ForgeHooks::hooks),
        Of(EquipHeroSource::current), Of(HeroAttrHooks::hooks), Of(HeroEquipHooks::hooks), Of(HeroLineUps::current),
        Of(HeroPanel::equipTab), Of(HeroRedPoints::hooks), Of(HeroTitleHooks::hooks), Of(BuZhenPanelHooks::hooks),
        Of(BuZhenReads::hooks), Of(BuZhenVo::hooks), Of(BattlePanel::resultHooks), Of(BattleReplayHooks::hooks),
        Of(DailyHooks::hooks), Of(GuideIconFlyPanelHooks::hooks), Of(ChatMaxPanelHooks::hooks),
        Of(GameLevelHooks::hooks), Of(MainPanelHooks::hooks), Of(BagHooks::hooks), Of(HeroCraftHooks::hooks),
        Of(ShenQiHooks::hooks), Of(RebirthHooks::hooks), Of(RecruitReads::reads), Of(ActiveTotalHooks::hooks),
        Of(ShopHooks::hooks), Of(ChatHooks::hooks), Of(FriendHooks::hooks), Of(PvpBuZhenHooks::hooks),
    };
    return all;
}

// The client features registered so far, in the client's order; a test's own entries (not in the
// client's list) are left out.
std::vector<FeatureEntry> RegisteredInClientOrder() {
    const auto rank = [](const FeatureEntry& f) {
        return std::distance(std::begin(kClientOrder), std::find(std::begin(kClientOrder), std::end(kClientOrder), f.name));
    };
    std::vector<FeatureEntry> all = RegisteredFeatures();
    std::erase_if(all, [&](const FeatureEntry& f) { return rank(f) == std::ssize(kClientOrder); });
    std::stable_sort(all.begin(), all.end(), [&](const FeatureEntry& a, const FeatureEntry& b) { return rank(a) < rank(b); });
    return all;
}

} // namespace

void ResetHooks() {
    // What the registrations fill is taken once per set of features: their Components phases run
    // again only when a feature joined since.
    static std::vector<FeatureEntry> filledBy;
    static std::vector<std::function<void()>> filled;
    const std::vector<FeatureEntry> features = RegisteredInClientOrder();
    const auto same = [](const FeatureEntry& a, const FeatureEntry& b) { return a.reg == b.reg; };
    if (filled.empty() || !std::equal(features.begin(), features.end(), filledBy.begin(), filledBy.end(), same)) {
        for (const Record& r : Records()) r.empty();
        for (const FeatureEntry& f : features) f.reg(FeaturePhase::Components);
        filled.clear();
        for (const Record& r : Records()) filled.push_back(r.take());
        filledBy = features;
    }
    for (const std::function<void()>& put : filled) put();
}

} // namespace testsupport
