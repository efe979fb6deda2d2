#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "equip/model/EquipModel.h"
#include "support/PanelSceneTest.h"

class EquipModel;
struct ForgeHooks;
class EquipVo;
struct StaticEquipVo;

// The forge's scene with the equipment feature registered, hand-made equipment rows, a
// connected session, and the progress and reincarnation count the test sets. Confirm dialogs are
// recorded (the test presses their OK).
class ForgeTest : public testsupport::PanelSceneTest<> {
protected:
    ForgeTest();
    ~ForgeTest() override;

    EquipModel& model();
    StaticEquipVo& Row(int32_t id, int32_t wareType, int32_t color, int32_t set = 0, int32_t zhuangdeng = 1,
                       int32_t zhuanshen = 0);
    void Cost(int level, int ronglianzhi);
    // A piece in its full message form.
    static nlohmann::json Piece(int32_t index, int32_t templateId, bool locked = false);
    void Bag(const std::vector<nlohmann::json>& pieces) { Receive({{"pd", EquipModel::kPd}, {"a", 1}, {"b", pieces}}); }
    void Waiting(const std::vector<nlohmann::json>& pieces);
    void RongLian(int value);
    // Open, and not being destroyed.
    bool IsOpen(PANEL_ID id) const;
    // The forge's slots as the equipment feature's registration filled them (each test starts
    // from empty slots, as the registration runs once).
    static const ForgeHooks& Registered();

    int guaji = 0;
    int zhuanshen = 0;
    std::vector<std::shared_ptr<EquipVo>> detailOpened;
};
