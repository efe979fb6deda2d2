#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "equip/model/EquipModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "support/FakeEquipHeroes.h"

// The feature's factories and routes, added once for the whole test binary.
void EnsureEquipRegistered();

using FakeHeroes = testsupport::FakeEquipHeroes;

// The equipment feature on a player-data root of its own, tables made by hand, the bus
// recording the events the tests watch, and a hand-filled hero source.
class EquipTest : public ::testing::Test {
protected:
    EquipTest();
    ~EquipTest() override;

    StaticEquipVo& Row(int32_t id, int32_t wareType, int32_t color = 1, int32_t set = 0, int32_t zhuangdeng = 1);
    // Steps by piece count, each one attribute.
    StaticEquipTaoZhuangVo& Set(int32_t id, const std::string& name, const std::map<int, std::pair<int32_t, double>>& steps);

public:
    // A piece in its full message form; atts as (id, value) pairs.
    static nlohmann::json Piece(int32_t index, int32_t templateId, const std::vector<std::pair<int32_t, double>>& atts,
                                int32_t streng = 0);

protected:
    // Through the router, as a server message.
    void Message(const nlohmann::json& msg);
    void Watch(int id);

    EquipModel& model() { return *pool->equipModel; }

    EventCenter bus;
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    std::unique_ptr<DataPool> pool;
    FakeHeroes heroes;
    std::vector<int> events;
    std::vector<EventParam> args;
};
