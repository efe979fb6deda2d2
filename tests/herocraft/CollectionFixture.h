#pragma once
#include "GrowthFixture.h"

#include "hub/HubReads.h"

class HeroTuJianGuanModel;
class PiFuModel;
struct StaticEnemyInfoVo;
struct StaticHeroTuJianVo;
struct StaticPiFuVo;

// The growth fixture with the collection's screens, the skin and hall models and tables.
class CollectionTest : public GrowthTest {
protected:
    CollectionTest();
    ~CollectionTest() override;

    PiFuModel& pifu();
    HeroTuJianGuanModel& halls();
    StaticPiFuVo& AddSkin(int32_t heroId, int32_t pifuId, int price, bool canBuy = true, int32_t chongzhiId = 0);
    StaticHeroTuJianVo& AddHall(int32_t id, std::vector<int32_t> heroIds, bool gaoJi = false);
    void AddEnemies(int n);
    // The catalogue template of that colour and camp.
    StaticHeroVo& AddCatalogueHero(int32_t id, int color, int zhongzu, int tjg = 1);

    HubReads& hub = HubReads::Get();
};
