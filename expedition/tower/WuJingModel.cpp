/*
 * Reads the tower message into the model that DataPool holds.
 */
#include "expedition/tower/WuJingModel.h"

#include "core/DataPool.h"
#include "core/MsgReader.h"

void WuJingModel::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    // Every key is read into a separate object first, so a throw midway leaves the current values
    // untouched.
    WuJingModel read;
    read.level = r.Int32("level");
    read.times = r.Int32("times");
    read.buyTimes = r.Int32("buyTimes");
    read.saodangTime = r.Int32("saodangTime");
    read.attackTime = r.Int32("attackTime");
    read.jianBuff = r.Int32("jianBuff");
    *this = read;
}

WuJingModel* WuJingModel::Current() { return DataPool::instance ? DataPool::instance->wuJingModel.get() : nullptr; }
