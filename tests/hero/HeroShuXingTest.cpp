/*
 * Checks the arithmetic of the HeroShuXing sheet, partly through the text of its labels and partly
 * through its fields. CreateStatic, CreateWeiMianZhan and Create work out a whole sheet and print
 * it. ComputeSkill, ComputeJueXing and ComputeJiBan each add one share to the fields and are
 * called alone here, so within a test their results build on those of earlier calls. Skills and
 * awakenings are looked up in the static pools, which the tests fill row by row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "hero/attr/HeroShuXing.h"
#include "hero/model/HeroVo.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticSkillPool.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

namespace {

class HeroShuXingTest : public ::testing::Test, public testsupport::TestGame {
protected:
    HeroShuXingTest() {
        tables.staticSkillPool = std::make_unique<StaticSkillPool>();
        tables.staticJueXingPool = std::make_unique<StaticJueXingPool>();
        plat::GameObject* go = runtime().Create("Sheet");
        sheet = go->AddComponent<HeroShuXing>();
        // The sheet is made in code and not from a prefab, so its label references have to be
        // bound by hand before anything is printed.
        for (auto* ref : {&sheet->txtHp, &sheet->txtAttack, &sheet->txtSkillLevel, &sheet->txtDefence,
                          &sheet->txtSkillDefence, &sheet->txtSpeed, &sheet->txtLiLiang, &sheet->txtMingJie,
                          &sheet->txtZhiLi, &sheet->txtTiZi, &sheet->txtRenXing, &sheet->txtCri, &sheet->txtKangBao,
                          &sheet->txtShiFa})
            *ref = plat::Ref<plat::UILabel>(runtime().Create("l", go)->AddComponent<plat::UILabel>());
    }

    StaticSkillVo& AddSkill(int id, std::vector<SkillAttributeVo> attrs, int castRate = 0, int grow = 0) {
        StaticSkillVo& s = tables.staticSkillPool->datapool.emplace_back();
        s.templateId = id;
        s.skillAttributes = std::move(attrs);
        s.skillCastRate = castRate;
        s.grow_skillCastRate = grow;
        return s;
    }
    static SkillAttributeVo Attr(int type, float start, float grow) {
        SkillAttributeVo a;
        a.type = type;
        a.startValue = start;
        a.growValue = grow;
        return a;
    }
    static std::string T(const plat::Ref<plat::UILabel>& l) { return l.Get()->text(); }

    // The loader finds no file, so the pools hold only what a test adds.
    StaticDataPool tables{[](const std::string&) { return std::nullopt; }};
    HeroShuXing* sheet = nullptr;
    testsupport::LogCapture log;
};

TEST_F(HeroShuXingTest, PreviewTable) {
    struct Case {
        const char* name;
        int star, liliang, tizi;
        const char* strength;
        const char* attack;
        const char* hp;
    };
    // Each star adds 15% to strength: two stars turn 100 into 130, and 130 x 5.7 is 741 attack.
    // With 1300 strength the exact product is 7410, but single precision lands just below it and
    // the fraction is dropped, hence 7409. Health is 34 per point of tizi, with no star bonus.
    for (const Case& c : {Case{"star 0", 0, 100, 0, "100", "570", "0"}, Case{"star 2", 2, 100, 0, "130", "741", "0"},
                          Case{"float32", 2, 1000, 0, "1300", "7409", "0"},
                          Case{"hp ignores star", 5, 0, 100, "0", "0", "3400"}}) {
        StaticHeroVo row;
        row.star = c.star;
        row.liliang = c.liliang;
        row.tizi = c.tizi;
        // One sheet serves all the cases, so CreateStatic must start from zero each time;
        // otherwise the second case would add to the first one's 570.
        sheet->CreateStatic(row);
        EXPECT_EQ(T(sheet->txtLiLiang), c.strength) << c.name;
        EXPECT_EQ(T(sheet->txtAttack), c.attack) << c.name;
        EXPECT_EQ(T(sheet->txtHp), c.hp) << c.name;
        EXPECT_EQ(T(sheet->txtShiFa), "0%") << c.name;
    }

    // Plane war: F = 100 + rank x jieAdd + star x xingAdd, by colour.
    struct War {
        int color, star, pinjie, liliang;
        const char* strength;
    };
    // For colour 6 with six stars and rank 6, F is 1300, so 100 strength becomes 1300. With no
    // star and no rank F stays 100 and the value is unchanged.
    for (const War& w : {War{6, 6, 6, 100, "1300"}, War{5, 0, 0, 100, "100"}, War{5, 1, 0, 7, "8"}}) {
        StaticHeroVo row;
        row.color = w.color;
        row.liliang = w.liliang;
        sheet->CreateWeiMianZhan(row, w.star, w.pinjie, 150);
        EXPECT_EQ(T(sheet->txtLiLiang), w.strength) << w.color << "/" << w.star << "/" << w.pinjie;
        EXPECT_EQ(T(sheet->txtShiFa), "100%");
    }
}

TEST_F(HeroShuXingTest, SkillAttributesTakeLevel150AndAllAttack149) {
    AddSkill(1, {Attr(82, 10, 1)});
    AddSkill(2, {Attr(35, 10, 1)});
    StaticHeroVo row;
    row.skills = {1};
    sheet->ComputeSkill(row);
    // Code 82 raises both attacks by start plus 149 times growth: 10 + 149 x 1 = 159.
    EXPECT_EQ(sheet->attack, 159);
    EXPECT_EQ(sheet->skillAttack, 159);
    row.skills = {2, 99}; // a skill without a row adds nothing
    sheet->ComputeSkill(row);
    // Code 35 counts growth 150 times and raises attack alone: 10 + 150 x 1 = 160, on top of the
    // 159 left by the first call.
    EXPECT_EQ(sheet->attack, 319);
    EXPECT_EQ(sheet->skillAttack, 159);
}

TEST_F(HeroShuXingTest, AwakeningRaisesSevenFieldsAndOnlyType2AddsItsSkill) {
    AddSkill(7, {Attr(35, 10, 1), Attr(82, 10, 1)});
    StaticHeroVo row;
    row.templeteId = 500;
    sheet->liliang = 100, sheet->cri = 10, sheet->hp = 50;
    sheet->ComputeJueXing(row); // no awakening row
    EXPECT_EQ(sheet->liliang, 100);
    StaticJueXingVo& jx = tables.staticJueXingPool->datapool.emplace_back();
    jx.heroId = 500;
    jx.addPercent = 15;
    jx.skillId = 7;
    jx.skillType = 1;
    sheet->ComputeJueXing(row);
    EXPECT_EQ(sheet->liliang, 115);
    // 15% on 10 gives 11.5, and the fraction is dropped; health is not among the raised fields and
    // stays at 50.
    EXPECT_EQ(sheet->cri, 11);
    EXPECT_EQ(sheet->hp, 50);
    EXPECT_EQ(sheet->attack, 0);
    jx.skillType = 2;
    // With no percentage left, this call can change the sheet only through the awakening's skill.
    jx.addPercent = 0;
    sheet->ComputeJueXing(row);
    EXPECT_EQ(sheet->attack, 160); // code 82 is ignored for awakening
    EXPECT_EQ(sheet->skillAttack, 0);
}

TEST_F(HeroShuXingTest, BondsAddHundredthsOfPercentOrPlainValues) {
    StaticHeroVo row;
    AttributeVo a;
    a.ParseValue(35, 5);
    AttributeVo b;
    b.ParseValue(12, 3);
    row.att1 = {a};
    row.att3 = {b};
    sheet->ComputeJiBan(row);
    // The value 5 is stored as 500 hundredths of a percent in a field of its own, whereas code 12
    // adds its 3 to cri as it is.
    EXPECT_EQ(sheet->attack_jiban, 500);
    EXPECT_EQ(sheet->cri, 3);
}

TEST_F(HeroShuXingTest, CastingRateOfMainRoleCountsFilledSlotsOnly) {
    AddSkill(101, {}, 10, 1);
    AddSkill(102, {}, 20, 2);
    AddSkill(103, {}, 40, 0);
    auto hero = std::make_shared<HeroVo>();
    // A skill's rate is its base plus level times growth: 10 + 2 x 1 = 12 for 101, 20 + 1 x 2 = 22
    // for 102, and 40 for 103, which is not open.
    for (auto [id, level, open] : {std::tuple{101, 2, true}, {102, 1, true}, {103, 1, false}}) {
        auto s = std::make_shared<SkillVo>();
        s->skillId = id;
        s->skillLevel = level;
        s->open = open;
        hero->skills.push_back(s);
    }
    hero->shifalv = 5;
    hero->isMainRole = true;
    // The 0 is an empty slot and is passed over.
    hero->zhuDongSkills = {101, 0, 102};
    sheet->Create(hero);
    EXPECT_EQ(T(sheet->txtShiFa), "39%"); // 12 + 22 + 5
    hero->isMainRole = false;             // every skill, open or not
    sheet->Create(hero);
    // The 40 of skill 103 now joins the 39.
    EXPECT_EQ(T(sheet->txtShiFa), "79%");
    hero->isMainRole = true;
    // The hero has no skill 555, so that slot adds nothing and is logged once, leaving 12 + 5 =
    // 17.
    hero->zhuDongSkills = {101, 555};
    sheet->Create(hero);
    EXPECT_EQ(T(sheet->txtShiFa), "17%");
    EXPECT_EQ(std::count_if(log.Errors().begin(), log.Errors().end(),
                            [](const std::string& l) { return l.find("no skill for 555") != std::string::npos; }),
              1);
}

} // namespace
