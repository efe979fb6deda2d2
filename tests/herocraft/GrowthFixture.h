#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/model/HeroLineUps.h"
#include "support/PanelSceneTest.h"

class HeroModel;
class HeroVo;
class PackageModel;
struct PackageVo;
struct StaticHeroVo;

// Line-ups by hand: sysId -> hero indexes in slot order.
class FakeLineUps : public HeroLineUps {
public:
    std::map<int, std::vector<int32_t>> lineUps;
    int GetHeroPos(int32_t, int) const override { return -1; }
    std::vector<int32_t> GetZhenRong(int sysId) const override;
    std::vector<int32_t> GetIndexZhenRong(int) const override { return {}; }
    std::vector<int32_t> GetZhuXianHeros() const override;
    int nowFuBenIndex() const override { return 0; }
};

// The growth screens' scene with hand-made hero, item and experience rows and a connected
// session; questions are recorded for the test to answer. Heroes are put into the hero model by
// hand.
class GrowthTest : public testsupport::PanelSceneTest<> {
protected:
    GrowthTest();
    ~GrowthTest() override;

    HeroModel& heroes();
    PackageModel& bag();
    // A hero template of that colour and star.
    StaticHeroVo& AddTemplate(int32_t id, int color, int star = 1);
    // An owned hero (its template is made when missing, colour 3).
    HeroVo& AddHero(int32_t index, int32_t templateId, int star = 1, int level = 1);
    // Experience rows 1 to `levels`: heroExp 100 x level, expN 10 x N, expMid 500.
    void AddExpRows(int levels);
    // An experience item and a bag entry of it.
    std::shared_ptr<PackageVo> AddExpItem(int32_t bagIndex, int32_t itemId, int32_t value, int32_t num);
    // These heroes placed in the collection halls, in place of any placed before.
    void PlaceInHalls(const std::vector<int32_t>& heroIndexes);

    FakeLineUps lineUps;
};
