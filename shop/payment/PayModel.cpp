/*
 * Holds the payment state as the usable parts of the server's messages left it, and derives tips
 * and card rights from it. Update keeps a fixed order: Read overwrites the fields, UpdateTips
 * works out the flags from them and the tables, then the purchase report and PlaySound compare the
 * number of purchases with the earlier one. The card queries read the clock at each call, so a
 * right lapses without a new message, while the tips stay as last worked out.
 */
#include "shop/payment/PayModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "account/sdk/TalkingDataManager.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticDataPool.h"

namespace {

const StaticActivePool* Actives() {
    const StaticDataPool* t = StaticDataPool::instance;
    return t ? t->staticActivePool.get() : nullptr;
}

// Collects the keys that were missing or mistyped, for one log line per message.
class Reader {
public:
    explicit Reader(const nlohmann::json& msg) : msg_(msg) {}

    template <class T>
    void Scalar(const char* key, T& out) {
        auto it = msg_.find(key);
        bool ok = it != msg_.end();
        // A bool takes only a JSON true or false, so a 1 counts as unusable; an integer must also
        // fit T. On failure `out` keeps its value.
        if constexpr (std::is_same_v<T, bool>) {
            ok = ok && it->is_boolean();
            if (ok) out = it->template get<bool>();
        } else {
            ok = ok && it->is_number_integer() && Fits<T>(*it);
            if (ok) out = it->template get<T>();
        }
        if (!ok) bad_.push_back(key);
    }
    // The list, or none (logged) when the key is missing or is not a list of fitting integers.
    template <class T>
    std::optional<std::vector<T>> List(const char* key) {
        auto it = msg_.find(key);
        if (it != msg_.end() && it->is_array()) {
            // All or nothing: the list is built apart, so one bad element discards it whole and
            // the caller never gets a part.
            std::vector<T> out;
            bool ok = true;
            for (const auto& v : *it) {
                if (!v.is_number_integer() || !Fits<T>(v)) {
                    ok = false;
                    break;
                }
                out.push_back(v.template get<T>());
            }
            if (ok) return out;
        }
        bad_.push_back(key);
        return std::nullopt;
    }
    template <class Set>
    void AddTo(const char* key, Set& out) {
        // Only adds: a claim once known stays even if a later message leaves it out, unlike
        // `pays`, which each usable list replaces.
        if (auto list = List<int32_t>(key)) out.insert(list->begin(), list->end());
    }
    void Report() const {
        if (bad_.empty()) return;
        std::string keys;
        for (const char* k : bad_) keys += std::string(keys.empty() ? "" : ", ") + "\"" + k + "\"";
        plat::Log::Error("PayModel: pd 1054 without a usable " + keys + "; kept the old values");
    }

private:
    template <class T>
    static bool Fits(const nlohmann::json& v) {
        // Unsigned values are compared as such, because one above the int64_t maximum would turn
        // negative in the conversion below. For int32_t, 3000000000 exceeds 2147483647 and is
        // refused.
        if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(std::numeric_limits<T>::max());
        const int64_t n = v.get<int64_t>();
        return n >= int64_t(std::numeric_limits<T>::min()) && n <= int64_t(std::numeric_limits<T>::max());
    }

    // Neither the message nor the key texts are copied, so both must outlive the Reader.
    const nlohmann::json& msg_;
    std::vector<const char*> bad_;
};

int TotalDay(int64_t ms) { return MyDateTime(ms / 1000, 0)._totalDay; }

} // namespace

void PayModel::Update(const nlohmann::json& msg) {
    PATCH_HOOK("PayModel.Update", this);
    if (!msg.is_object()) {
        plat::Log::Error("PayModel: pd 1054 is not an object; skipped");
        return;
    }
    // Taken before Read replaces the list: 3 before and 4 after means a new purchase to report.
    const size_t paysBefore = pays.size();
    Read(msg);
    // Cleared ahead of the table check, so this tip is off after the early return; the other tips
    // keep their last values.
    yueKaTip = false;
    // Before the tables load nothing can be derived, and the message is not counted.
    if (!StaticDataPool::instance) return;
    UpdateTips();
    if (pays.size() > paysBefore && TalkingDataManager::instance) TalkingDataManager::instance->PaySuccess();
    PlaySound();
}

void PayModel::Read(const nlohmann::json& msg) {
    Reader r(msg);
    if (auto list = r.List<int32_t>("pays")) pays = std::move(*list);
    // This key may be absent or null without being logged; any other unusable value is reported
    // like the rest.
    if (auto it = msg.find("payTimes"); it != msg.end() && !it->is_null())
        if (auto list = r.List<int64_t>("payTimes")) payTimes = std::move(*list);
    r.Scalar("lastQianDao", lastQianDao);
    r.Scalar("lastQianDaoDay", lastQianDaoDay);
    r.AddTo("leijiXiaoFeiReward", leijiXiaoFeiReward);
    r.Scalar("rmb", rmb);
    r.Scalar("vipLevel", vipLevel);
    r.Scalar("zuanshi", zuanshi);
    r.Scalar("rewardShouChong", rewardShouChong);
    r.Scalar("yuekaEndTime", yuekaEndTime);
    r.Scalar("yuekaGet", yuekaGet);
    r.Scalar("jikaEndTime", jikaEndTime);
    r.Scalar("jikaGet", jikaGet);
    r.Scalar("zskaEndTime", zskaEndTime);
    r.Scalar("zskaGet", zskaGet);
    r.Scalar("isdanchong", isdanchong);
    r.Scalar("danchongGet", danchongGet);
    r.Scalar("qiandaoReward", qiandaoReward);
    r.Scalar("linkLoginTime", linkLoginTime);
    r.Scalar("linkLoginReward", linkLoginReward);
    r.Scalar("jijin", jijin);
    r.Scalar("jijinGet", jijinGet);
    r.AddTo("vipReward", vipReward);
    r.Scalar("share", share);
    r.Scalar("chengzhangjihua", chengzhangjihua);
    r.AddTo("chengzhangReward", chengzhangReward);
    r.AddTo("danChongReward", danChongReward);
    if (auto list = r.List<int32_t>("leijiChongReward")) {
        leijiChongReward = std::move(*list);
        std::sort(leijiChongReward.begin(), leijiChongReward.end(),
                  [](int32_t a, int32_t b) { return sortNumber(a, b) < 0; });
    }
    r.Report();
}

void PayModel::UpdateTips() {
    // Compares day numbers, not moments: a card ending later today gives 0 and no tip, though
    // Active still counts it as running. One ending tomorrow gives 1.
    yueKaTip = TotalDay(yuekaEndTime) - TotalDay(DataPool::ServerNow()) >= 1 && !yuekaGet;
    meiriTip = danchongGet;
    qiandaoTip = !qiandaoReward;
    liandengTip = !linkLoginReward;
    jijinTip = jijin && !jijinGet;
    // Starts from the four flags above; the table checks below can only raise it. yueKaTip does
    // not feed it.
    activeTip = meiriTip || qiandaoTip || liandengTip || jijinTip;
    // Reset before the table check, so a missing table leaves none of them lit from the last
    // message.
    chengzhangTip = danchongTip = leichongTip = false;
    const StaticActivePool* actives = Actives();
    if (!actives) return;
    if (chengzhangjihua) {
        const int32_t level = DataPool::instance ? DataPool::instance->roleVo.level : 0;
        for (const StaticActiveVo* row : actives->GetStaticQianDaoVo(5, 1)) {
            if (row->param.size() < 2) continue;
            // The level is also the key its claim is stored under. At level 30 with 10 and 20
            // claimed, a row for 30 lights the tip and one for 40 does not.
            const int32_t need = row->param[1];
            if (!chengzhangReward.count(need) && level >= need) {
                chengzhangTip = activeTip = true;
                break;
            }
        }
    }
    // A single-recharge row names the product whose purchase unlocks it.
    for (const StaticActiveVo* row : actives->GetStaticDataVoByType(6)) {
        if (!danChongReward.count(row->week) && HadSamePay(row->week) > 0) {
            danchongTip = activeTip = true;
            break;
        }
    }
    // The rows the recharge screen shows for the current tier.
    for (const StaticActiveVo* row : actives->GetStaticLeiChongVo(rmb, GetLeiChongDangCi())) {
        // The same test as the recharge screen's dot; changing one alone would make the two
        // disagree.
        if (!LeiChongClaimed(row->week) && rmb >= row->week) {
            leichongTip = activeTip = true;
            break;
        }
    }
}

void PayModel::PlaySound() {
    ++count;
    const int32_t n = int32_t(pays.size());
    // The login's message only learns what was bought before.
    if (count > 1 && n > countLast && AudioManager::instance) {
        // The list is longer than an earlier one here, so it has a last entry. Products 1 to 3 get
        // the card sound, others the recharge sound.
        const int32_t last = pays.back();
        AudioManager::instance->PlayYinXiao(last >= 1 && last <= 3 ? "38_CardOpenSuccess" : "37_RechargeSuccess", nullptr,
                                            true);
    }
    // Stored even when no sound played, so purchases already counted do not ring with a later
    // message.
    countLast = n;
}

// The end moment itself already counts as expired.
bool PayModel::Active(int64_t endTime) { return DataPool::ServerNow() < endTime; }

// The rights nest: zska opens all three discounts, jika this one and the next, yueka this one
// only.
bool PayModel::Shop9Zhe() const { return Active(yuekaEndTime) || Active(jikaEndTime) || Active(zskaEndTime); }

bool PayModel::EquipStreng9Zhe() const { return Active(jikaEndTime) || Active(zskaEndTime); }

bool PayModel::ShiLian9Zhe() const { return Active(zskaEndTime); }

// Counts repeats: with pays 11, 12, 11 the product 11 gives 2.
int32_t PayModel::HadSamePay(int32_t id) const { return int32_t(std::count(pays.begin(), pays.end(), id)); }

bool PayModel::CanRewardShouChong() const { return !rewardShouChong && !pays.empty(); }

bool PayModel::LeiChongClaimed(int32_t week) const {
    return std::find(leijiChongReward.begin(), leijiChongReward.end(), week) != leijiChongReward.end();
}

// The tier follows the number of claims, not the amount paid: 0 to 14 claims give tier 1, and 15
// give 15 / 15 + 1 = 2.
int32_t PayModel::GetLeiChongDangCi() const {
    if (leijiChongReward.empty()) return 1;
    const StaticActivePool* actives = Actives();
    const auto rows = actives ? actives->GetStaticDataVoByType(7) : std::vector<const StaticActiveVo*>{};
    if (rows.empty()) {
        plat::Log::Error("PayModel: no cumulative-recharge row of type 7; tier 1");
        return 1;
    }
    // The last row's tier serves as the cap, so the table must end with its highest tier. With a
    // cap of 4, 60 claims give q = 4 and the tier stays 4.
    const int32_t max = rows.back()->dangci;
    // This 15 has to match LeiChongCell::kTierClaims, which decides when a claim moves the list to
    // the top.
    const int32_t q = int32_t(leijiChongReward.size()) / 15;
    return q < max ? q + 1 : max;
}
