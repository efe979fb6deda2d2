/*
 * Shows the reward string held in tipData.param2, which must be set before Start runs: the raw
 * string feeds the item icon, and its first part picks the pet's story. Equipment gets one of two
 * stories, depending on whether its level falls in the band EquipBand derives from the main hero's
 * level. The pet's figure comes from the player's own home model at its current pet level.
 */
#include "home/pet/JiaYuanPetResultPanel.h"

#include <algorithm>
#include <cstdlib>

#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "home/model/JiaYuanModel.h"
#include "home/pet/JiaYuanPetPanel.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/text/Split.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Accepts text that is a number to its last character: "18" passes, "18x" and "" fail. out is
// written even on failure, so check the result before using it.
bool ToInt(const std::string& s, long& out) {
    char* end = nullptr;
    out = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && *end == '\0';
}

} // namespace

void JiaYuanPetResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("dropItem", dropItem);
    v.Field("txtDesc", txtDesc);
    v.Field("tsPet", tsPet);
}

JiaYuanPetResultPanel::Band JiaYuanPetResultPanel::EquipBand() {
    const DataPool* pool = DataPool::instance;
    const std::shared_ptr<HeroVo> main = pool && pool->heroModel ? pool->heroModel->GetMainRole() : nullptr;
    if (!main) return {};
    const int32_t level = main->level;
    // Level 23 gives 5 * (20 / 5) = 20 to 5 * (30 / 5) = 30, and levels 23 to 27 share that band.
    // Level 1 gives -2 / 5 = 0, raised to 1, up to 5.
    Band b;
    b.low = std::max(1, 5 * ((level - 3) / 5)); // the division truncates toward zero
    b.high = std::min(200, 5 * ((level + 7) / 5));
    return b;
}

std::string JiaYuanPetResultPanel::StoryOf(const std::string& reward) {
    const std::vector<std::string> parts = plat::Split(reward, "|");
    long type = 0;
    if (!ToInt(parts[0], type)) return {};
    switch (type) {
    case 1: return "主人，她们老是一边摸我一边送我金币，很烦人。不过我觉得你可能会喜欢，下次一起去吧？";
    case 3: return "主人，今天我碰到一个面目可憎的猪人族，他想把我抓走卖掉！我就抢了他的钱包逃走了！你要帮我报仇呀！";
    case 18: return "主人，我对我的朋友可温柔了，都是因为你教育的好呢！";
    case 19: return "主人，我做了一个梦，有个很温柔的声音一直在和我说话，真地很温柔呢……她是谁？我们能帮助她吗？";
    case 32: return "这些红红的东西是啥？我看着亮晶晶的，就都给主人你带回来了。如果你不喜欢的话，以后我就不捡这些红石头啦";
    // Equipment has no fixed story; it goes on to the level check below the switch.
    case 6: break;
    default: return {};
    }
    long id = 0;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticEquipVo* equip = parts.size() > 1 && ToInt(parts[1], id) && t && t->staticEquipPool
                                     ? t->staticEquipPool->GetStaticDataVo(int32_t(id))
                                     : nullptr;
    if (!equip) return {}; // an equipment the tables do not know: the template's text stays
    const Band band = EquipBand();
    // Both ends belong to the band: for 20 to 30, equipment of 20 or 30 gets the second story, 19
    // or 31 the first.
    if (equip->zhuangdeng < band.low || equip->zhuangdeng > band.high)
        return "老是呆在家里很无聊，我喜欢四处探险的感觉，。但我也会经常回来看你的，别担心我，主人";
    return "隔壁的老王叔叔对我可好啦，每次都会送我好东西呢";
}

void JiaYuanPetResultPanel::Start() {
    BasePanel::Start();
    if (AudioManager::instance) AudioManager::instance->PlayYinXiao("28_Obtain", nullptr, true);
    const JiaYuanModel* m = JiaYuanModel::Own();
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticJiaYuanChongWuVo* row =
        m && t && t->staticJiaYuanChongWuPool ? t->staticJiaYuanChongWuPool->GetStaticDataVo(m->chongwuLevel) : nullptr;
    if (row) JiaYuanPetPanel::MakePetView(tsPet.Get(), *row);
    const std::string reward = DataPool::instance ? DataPool::instance->tipData.param2 : std::string();
    if (const std::string story = StoryOf(reward); !story.empty()) ScreenKit::Text(txtDesc, story);
    if (DropItem* icon = dropItem.Get()) icon->Create(reward);
}
