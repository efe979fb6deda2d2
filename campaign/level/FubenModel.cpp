/*
 * Applies the server's campaign progress and decides whether an idle wave can replay the last
 * fight. Update fills the progress fields and patches the level table. TakeBattleModel stores a
 * finished idle record with the level and line-up of that moment, CanRepeat compares these with
 * the present ones, and SendGuaJi uses the answer to choose the request and, for a repeat, to
 * queue the stored record itself.
 */
#include "campaign/level/FubenModel.h"

#include <nlohmann/json.hpp>

#include <string>

#include "battle/lineup/BuZhenVo.h"
#include "battle/record/BattleModel.h"
#include "battle/record/BattleTypeDefine.h"
#include "campaign/level/FuBenPacket.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/MsgReader.h"
#include "core/Opcodes.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/TableCells.h"

void FubenModel::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    // Read everything first, so a bad message leaves the model as it was.
    const int32_t open = r.Int32("openLevel");
    const int32_t kill = r.Int32("killJingYingNum");
    const int32_t level = r.Int32("guajiLevel");
    const int32_t saodang = r.Int32("saodangNum");
    const int32_t attack = r.Int32("attackTime");
    const int32_t buff = r.Int32("jianBuff");
    const int64_t last = r.Int64("lastGuaJiTime");
    openLevel = open;
    killJingYingNum = kill;
    guajiLevel = level;
    saodangNum = saodang;
    attackTime = attack;
    jianBuff = buff;
    lastGuaJiTime = last;

    auto levels = msg.find("levels");
    // The rows are optional: a message without them is complete, and the progress fields above are
    // already applied by then.
    if (levels == msg.end() || !levels->is_array()) return;
    StaticDataPool* tables = StaticDataPool::instance;
    StaticGameLevelPool* pool = tables ? tables->staticGameLevelPool.get() : nullptr;
    if (!pool) {
        plat::Log::Error("pd 1008: no level table; " + std::to_string(levels->size()) + " server rows not applied");
        return;
    }
    std::vector<std::string_view> cells;
    for (const nlohmann::json& text : *levels) {
        if (!text.is_string()) {
            plat::Log::Error("pd 1008: a level row that is not text skipped");
            continue;
        }
        const std::string& line = text.get_ref<const std::string&>();
        TableCodec::Split(line, ',', cells);
        // The try block is inside the loop, so one bad row does not keep the rows after it from
        // being applied.
        try {
            pool->UpdateStaticGameLevelVo(StaticGameLevelVo(TableCells(cells)));
        } catch (const TableCellError& e) {
            plat::Log::Error("pd 1008: level row \"" + line + "\", column " + std::to_string(e.column) + ": " + e.what() +
                             "; row skipped");
        }
    }
}

std::vector<int32_t> FubenModel::CampaignLineUp() {
    DataPool* pool = DataPool::instance;
    if (!pool || !pool->buzhenVo) return {};
    return pool->buzhenVo->GetZhenRong(0);
}

void FubenModel::TakeBattleModel(const std::shared_ptr<BattleModel>& record) {
    if (!record || record->battleType != BattleTypeDefine::FUBEN || record->operate != 1) return;
    // Level and line-up are noted when the record is handed out, so a later change of either makes
    // CanRepeat fail.
    lastLevel = guajiLevel;
    lastBuZhen = CampaignLineUp();
    lastBattleModel = record;
}

bool FubenModel::CanRepeat() const {
    if (!lastBattleModel || guajiLevel != lastLevel) return false;
    const std::vector<int32_t> now = CampaignLineUp();
    // The comparison goes place by place, so the same members in another order do not match: {3,
    // 7} against a stored {7, 3} gives false.
    for (size_t i = 0; i < now.size(); ++i)
        if (i >= lastBuZhen.size() || lastBuZhen[i] != now[i]) return false;
    return true;
}

void FubenModel::SendGuaJi(const StaticGameLevelVo& wave) {
    // Evaluated once, because the operation code sent and the local replay below must agree.
    const bool repeat = CanRepeat();
    FuBenPacket pkt(wave.id, repeat ? FuBenPacket::Operate_JIADA : FuBenPacket::Operate_GuaJi, wave.danci);
    if (GameMain::instance) GameMain::instance->Send(pkt);
    if (!repeat) return;
    // The record has to be in the queue before the event is raised, so that a listener reading the
    // queue at once finds it.
    if (DataPool* pool = DataPool::instance) pool->battleModels.push_back(lastBattleModel);
    if (EventCenter::instance) EventCenter::instance->CallEvent(Opcodes::RESPONSE_BATTLE_RESULT, {});
}
