/*
 * Keeps the line-ups from the latest push and answers queries about them. Update replaces the
 * whole state at once, while UpDateZhanLi compares the main line-up's total power with the stored
 * one and reports a rise. Queries turn a system into a line-up id and then into its slot list,
 * falling back to the main line-up. Entry 0 of buzhens shares its slot list with poses, so a
 * change through one is seen through the other.
 */
#include "battle/lineup/BuZhenVo.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/MsgReader.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/screen/ShownHero.h"
#include "platform/json/JsonGet.h"
#include "platform/runtime/Log.h"
#include "startup/config/AttributeVo.h"
#include "ui/panels/UIManager.h"

BuZhenVo::Hooks BuZhenVo::hooks;
// GetZhuXianHeros gathers heroes only from line-ups with these ids.
const std::vector<int32_t> BuZhenVo::zhuxianIndexes = {0, 6, 11, 12, 13, 14, 15, 16};

namespace {

HeroModel* Heroes() { return DataPool::instance ? DataPool::instance->heroModel.get() : nullptr; }

std::shared_ptr<HeroVo> Hero(int32_t index) {
    HeroModel* heroes = Heroes();
    return index > 0 && heroes ? heroes->GetHero(index) : nullptr;
}

// An index the hero model does not know is an empty slot in every query.
bool Known(int32_t index) { return Hero(index) != nullptr; }

bool PanelOpen(PANEL_ID id) { return UIManager::instance && UIManager::instance->GetPanelById(id); }

// The attribute rises a hero has waiting, in the order the power-rise panel lists them.
std::vector<AttributeVo> Rises(const HeroVo& h) {
    const std::pair<int32_t, int32_t> all[] = {
        {h.deltaliliang, 1},     {h.deltamingjie, 2},       {h.deltazhili, 3},         {h.deltatizi, 4},
        {h.deltaspeed, 5},       {h.deltarenxing, 38},      {h.deltahp, 6},            {h.deltaattack, 35},
        {h.deltadefance, 11},    {h.deltaskillAttack, 9},   {h.deltaskillDefence, 10}, {h.deltacri, 12},
        {h.deltashifalv, 26},    {h.deltacrikang, 37}};
    std::vector<AttributeVo> out;
    // Falls and unchanged attributes are left out: deltahp 120 with deltaspeed -5 gives the single
    // entry {6, 120}.
    for (const auto& [value, att] : all)
        if (value > 0) out.push_back({att, double(value)});
    return out;
}

} // namespace

BuZhenVo::BuZhenVo() : poses(std::make_shared<std::vector<int32_t>>(kSlots, 0)) {}

std::vector<int32_t> BuZhenVo::ReadSlots(const nlohmann::json& o, const char* key) {
    const nlohmann::json* list = plat::GetArray(o, key);
    if (!list) throw MessageError(std::string("field \"") + key + "\" missing or not a list");
    std::vector<int32_t> out(kSlots, 0);
    // The loop covers the whole list, so even an ignored seventh entry must be a 32-bit integer. A
    // short list such as [101, 102] becomes 101, 102, 0, 0, 0, 0.
    for (size_t i = 0; i < list->size(); ++i) {
        int32_t v = 0;
        if (!plat::AsInt32((*list)[i], v)) MsgReader::Fail(key, "a list of 32-bit integers");
        if (i < out.size()) out[i] = v;
    }
    if (list->size() != size_t(kSlots))
        plat::Log::Error("BuZhenVo: \"" + std::string(key) + "\" holds " + std::to_string(list->size()) +
                         " slots, not 6; missing slots count as empty, extra ones are ignored");
    return out;
}

void BuZhenVo::Update(const nlohmann::json& obj) {
    // Everything is read before anything is stored: a rejected push keeps the old state.
    const MsgReader r(obj);
    // "b" decides for all three fields: when it is present "a" and "c" are read as well, otherwise
    // the current name and indexes stay.
    const bool hasB = r.Has("b");
    std::string nextName = buzhenName;
    int32_t nextFuBen = nowFuBenIndex, nextWuJin = nowWuJinIndex;
    if (hasB) {
        nextFuBen = r.Int32("b");
        nextName = r.String("a");
        nextWuJin = r.Int32("c");
    }
    auto nextPoses = std::make_shared<std::vector<int32_t>>(ReadSlots(obj, "buzhen"));
    const nlohmann::json* arys = plat::GetArray(obj, "arys");
    if (!arys) throw MessageError("field \"arys\" missing or not a list");
    std::vector<BuZhenSubVo> nextSubs;
    nextSubs.reserve(arys->size() + 1);
    // The main line-up always goes in first under id 0. It takes a copy of the name but shares the
    // slot list that later becomes poses.
    nextSubs.emplace_back(0, nextName, nextPoses);
    std::vector<int32_t> nextAll;
    // Zeros are dropped but repeats are kept: main 5, 0, 7 and a saved 5, 9 give 5, 7, 5, 9.
    for (int32_t i : *nextPoses)
        if (i != 0) nextAll.push_back(i);
    for (const nlohmann::json& o : *arys) {
        nextSubs.emplace_back(o);
        for (int32_t i : *nextSubs.back().poses)
            if (i != 0) nextAll.push_back(i);
    }

    nowFuBenIndex = nextFuBen;
    nowWuJinIndex = nextWuJin;
    buzhenName = std::move(nextName);
    poses = std::move(nextPoses);
    buzhens = std::move(nextSubs);
    allIndex = std::move(nextAll);
    if (HeroModel* heroes = Heroes()) heroes->updateNoShangZhen = true;
}

void BuZhenVo::UpDateZhanLi() {
    int64_t sum = 0;
    std::shared_ptr<HeroVo> risen;
    std::vector<AttributeVo> atts;
    for (int32_t index : *poses) {
        std::shared_ptr<HeroVo> h = Hero(index);
        if (!h) continue;
        sum += h->GetZhanLi();
        // Only the first hero in slot order with a waiting rise is remembered, together with its
        // attributes.
        if (!risen) {
            atts = Rises(*h);
            if (!atts.empty()) risen = h;
        }
    }
    // The sum is kept in 64 bits and clamped, so very large powers cannot wrap into a negative
    // total.
    const int32_t total = int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
    // A stored total of 0 means there is nothing to compare with, so the first calculation stays
    // silent. Later, 1000 to 1250 reports 250, while a fall only updates the stored value.
    if (zhanli != 0 && zhanli < total) {
        const int32_t rise = int32_t(std::min<int64_t>(int64_t(total) - zhanli, std::numeric_limits<int32_t>::max()));
        if (!PanelOpen(PANEL_ID::LevelUpAnimPanel)) {
            bool created = false;
            if (!PanelOpen(PANEL_ID::TaoZhuangTipPanel) && hooks.startTotalZhanLi) created = hooks.startTotalZhanLi(rise);
            if (PanelOpen(PANEL_ID::HeroPanel)) {
                if (std::shared_ptr<HeroVo> shown = ShownHero()) {
                    // The attribute list belongs to risen, so it is shown only when that same hero
                    // is on screen and the total animation was started.
                    if (created && shown == risen && hooks.createShuXing) hooks.createShuXing(atts);
                    // The shown hero's deltas are cleared even when no animation was created, so
                    // they are not counted again next time.
                    shown->ResetDelta();
                }
            }
        } else if (hooks.addTotal) {
            // With the level-up panel open, the rise goes to this hook and no animation of its own
            // is started.
            hooks.addTotal(rise);
        }
    }
    zhanli = total;
}

// Systems 0 and 6 go through the index chosen for them; any other system number is itself the
// line-up id, so 11 gives 11.
int BuZhenVo::GetSysIndex(int sysId) const {
    if (sysId == 6) return nowWuJinIndex;
    if (sysId == 0) return nowFuBenIndex;
    return sysId;
}

const std::vector<int32_t>& BuZhenVo::GetIndexZhenRong(int index) const {
    for (const BuZhenSubVo& b : buzhens)
        if (b.id == index) return *b.poses;
    // An unknown id yields the main line-up rather than an empty list. The result refers to the
    // model's own data, so do not keep it across an Update, which replaces the lists.
    return *poses;
}

const std::vector<int32_t>& BuZhenVo::GetZhenRong(int sysId) const {
    // System -1 means all line-ups joined together, so a position found in that list is not a slot
    // number.
    if (sysId == -1) return allIndex;
    return GetIndexZhenRong(GetSysIndex(sysId));
}

int BuZhenVo::GetHeroPos(int32_t heroIndex, int sysId) const {
    // Rejecting unknown heroes first also stops index 0 from matching an empty slot.
    if (!Known(heroIndex)) return -1;
    const std::vector<int32_t>& list = GetZhenRong(sysId);
    const auto it = std::find(list.begin(), list.end(), heroIndex);
    return it == list.end() ? -1 : int(it - list.begin());
}

int BuZhenVo::GetHeroNum() const {
    return int(std::count_if(poses->begin(), poses->end(), [](int32_t i) { return Known(i); }));
}

std::vector<int32_t> BuZhenVo::GetZhuXianHeros() const {
    std::vector<int32_t> out;
    for (const BuZhenSubVo& b : buzhens) {
        if (std::find(zhuxianIndexes.begin(), zhuxianIndexes.end(), b.id) == zhuxianIndexes.end()) continue;
        // Each hero is listed once, at its first appearance in line-up and slot order.
        for (int32_t i : *b.poses)
            if (Known(i) && std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
    }
    return out;
}

bool BuZhenVo::HadTemplateHero(int32_t heroTemplateId, int buzhenIndex) const {
    for (int32_t index : GetIndexZhenRong(buzhenIndex)) {
        // Compares templates, not hero indexes, so a different hero of the same template also
        // counts.
        std::shared_ptr<HeroVo> h = Hero(index);
        if (h && h->templateId == heroTemplateId) return true;
    }
    return false;
}

// Unlike GetIndexZhenRong this has no fallback: null tells callers such as BuZhenSave::MakeSure
// that the line-up does not exist yet. The pointer leads into buzhens and is invalid after the
// next Update.
BuZhenSubVo* BuZhenVo::GetSub(int32_t id) {
    for (BuZhenSubVo& b : buzhens)
        if (b.id == id) return &b;
    return nullptr;
}
