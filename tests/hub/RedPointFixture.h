#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hub/HubReads.h"
#include "support/PanelSceneTest.h"

// The line-up as a plain list of six hero indexes (1 the main role).
class FixedLineUps : public HeroLineUps {
public:
    std::vector<int32_t> places = std::vector<int32_t>(6, 0);
    int GetHeroPos(int32_t heroIndex, int) const override {
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i] == heroIndex && heroIndex != 0) return int(i);
        return -1;
    }
    std::vector<int32_t> GetZhenRong(int) const override { return places; }
    std::vector<int32_t> GetIndexZhenRong(int) const override { return places; }
    std::vector<int32_t> GetZhuXianHeros() const override {
        std::vector<int32_t> out;
        for (int32_t p : places)
            if (p != 0) out.push_back(p);
        return out;
    }
    int nowFuBenIndex() const override { return 0; }
};

// The shared scene's root object and tables (no screen: the red dots are read, not drawn) with
// the hero, equipment and bag models, a hand-made line-up and a fresh record of what the hub
// reads.
class RedPointTest : public testsupport::PanelSceneTest<> {
public:
    RedPointTest();
    ~RedPointTest() override;

    DataPool& pool() { return *game().dataPool; }
    HeroModel& heroes() { return *pool().heroModel; }
    HubReads& reads() { return HubReads::Get(); }
    // A hero record added to the model; index 1 is the main role.
    HeroVo& AddHero(int32_t index, int32_t templateId, int32_t star = 1);
    void AddHeroRow(int32_t templateId, int32_t color);
    // One bag entry of an item.
    void AddItem(int32_t templateId, int32_t num);
    // A piece in the bag (index, template) with its table row.
    void AddEquipRow(int32_t id, int32_t wareType, int32_t warePos);
    std::shared_ptr<EquipVo> BagPiece(int32_t index, int32_t templateId);
    void SetNow(int64_t ms);

    HubReads& hub = HubReads::Get();
    FixedLineUps lineUps;
    HeroLineUps* savedLineUps = nullptr;
};
