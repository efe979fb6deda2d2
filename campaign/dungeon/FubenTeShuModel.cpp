/*
 * Holds the last special dungeon message and totals it over the types the player has unlocked. The
 * getters by type are the single mapping from numbers 1 to 3 to the named fields, and the totals
 * are built on them. Unlocking is not stored but asked of DailyHooks at each call, so the totals
 * can change without a new message.
 */
#include "campaign/dungeon/FubenTeShuModel.h"

#include <nlohmann/json.hpp>

#include "campaign/dungeon/DailyHooks.h"
#include "core/MsgReader.h"

void FubenTeShuModel::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    // Read into a local copy first, so a failed read leaves the old state untouched.
    FubenTeShuModel m;
    m.jgLevel = r.Int32("jgLevel");
    m.jgTimes = r.Int32("jgTimes");
    m.buyjgTimes = r.Int32("buyjgTimes");
    m.wlLevel = r.Int32("wlLevel");
    m.wlTimes = r.Int32("wlTimes");
    m.buywlTimes = r.Int32("buywlTimes");
    m.sqLevel = r.Int32("sqLevel");
    m.sqTimes = r.Int32("sqTimes");
    m.buysqTimes = r.Int32("buysqTimes");
    *this = m;
}

int32_t FubenTeShuModel::getLevelByType(int type) const {
    return type == 1 ? jgLevel : type == 2 ? wlLevel : type == 3 ? sqLevel : 0;
}

int32_t FubenTeShuModel::getTimesByType(int type) const {
    return type == 1 ? jgTimes : type == 2 ? wlTimes : type == 3 ? sqTimes : 0;
}

int32_t FubenTeShuModel::getBuyTimesByType(int type) const {
    return type == 1 ? buyjgTimes : type == 2 ? buywlTimes : type == 3 ? buysqTimes : 0;
}

// Any type other than 1 and 2 gets the threshold of type 3.
int FubenTeShuModel::UnlockLevel(int type) { return type == 1 ? 80 : type == 2 ? 750 : 1000; }

bool FubenTeShuModel::Unlocked(int type) { return DailyHooks::Passed(UnlockLevel(type)); }

int32_t FubenTeShuModel::getTodayTime() const {
    int32_t n = 0;
    // With types 1 and 2 unlocked, attempts of 2, 1 and 3 total 3.
    for (int t = 1; t <= 3; ++t)
        if (Unlocked(t)) n += getTimesByType(t);
    return n;
}

int32_t FubenTeShuModel::getLevel() const {
    int32_t n = 0;
    for (int t = 1; t <= 3; ++t)
        if (Unlocked(t)) n += getLevelByType(t);
    return n;
}

bool FubenTeShuModel::CanSaoDang() const {
    for (int t = 1; t <= 3; ++t)
        if (getTimesByType(t) >= 1 && getLevelByType(t) > 0) return true;
    return false;
}
