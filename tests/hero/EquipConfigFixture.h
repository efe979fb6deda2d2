#pragma once
#include <memory>
#include <vector>

#include "HeroTabFixture.h"
#include "support/FakeEquipHeroes.h"
#include "hero/model/HeroLineUps.h"

class EquipSaveVo;
class EquipVo;
struct StaticEquipVo;

// The hero-tab fixture with equipment rows and models, the wardrobe's components and a line-up
// the test sets by hand.
class EquipConfigTest : public HeroTabTest {
protected:
    EquipConfigTest();
    ~EquipConfigTest() override;

    struct LineUp : HeroLineUps {
        int GetHeroPos(int32_t, int) const override { return -1; }
        std::vector<int32_t> GetZhenRong(int) const override { return line; }
        std::vector<int32_t> GetIndexZhenRong(int) const override { return line; }
        std::vector<int32_t> GetZhuXianHeros() const override { return {}; }
        int nowFuBenIndex() const override { return 0; }
        std::vector<int32_t> line;
    };

    // An equipment row; position = slot kind, two-handed at 7.
    StaticEquipVo& Row(int id, int wareType, int taozhuangId = 0);
    // A piece with one attribute.
    static std::shared_ptr<EquipVo> Piece(int index, int tpl, int att = 35, double value = 100, int streng = 0);
    std::shared_ptr<EquipVo> Bag(int index, int tpl, int att = 35, double value = 100);
    std::shared_ptr<EquipSaveVo> Save(int index, const std::string& name, std::vector<std::shared_ptr<EquipVo>> pieces);
    std::vector<int> Indexes(const std::vector<std::shared_ptr<EquipVo>>& list) const;

    LineUp lineUp;
    // What equipment sees of the heroes wearing pieces.
    testsupport::FakeEquipHeroes wearers;
};
