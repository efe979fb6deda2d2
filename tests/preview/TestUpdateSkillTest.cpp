/*
 * Checks that Test::UpdateSkill fills hook slots which supply texts for certain effect, buff and
 * attribute types, while other types keep the text they had. The tests compare texts before and
 * after the call, and the last one replaces UpdateSkill itself by a script. Hooks are shared by
 * the whole process, so the fixture clears each slot used here after every test.
 */
#include <gtest/gtest.h>

#include "battle/skilltext/SkillDefine.h"
#include "platform/runtime/GameObject.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "preview/Test.h"
#include "ui/text/AITool.h"
#include "startup/config/TableCodec.h"

namespace {

// The first three slots are filled by UpdateSkill, the last by the script in the final test. A
// slot newly filled in a test belongs here too, or its hook would reach later tests.
const char* const kSlots[] = {"SkillDefine.GetOtherEftString", "SkillDefine.GetOtherEftBuffString",
                              "AITool.GetOtherStaticAttribute", "Test.UpdateSkill"};

class TestUpdateSkill : public ::testing::Test {
protected:
    TestUpdateSkill() { plat::PatchHooks::Shared(); }
    ~TestUpdateSkill() override {
        for (const char* slot : kSlots) plat::PatchHooks::Shared().Clear(slot);
    }

    // Splits the column at '#', makes one effect from each item and returns their joined text at
    // level lv.
    std::string Texts(std::string_view column, int32_t lv = 1) {
        std::vector<SkillEffectVo> efts;
        TableCodec::SplitEach(column, '#', [&](std::string_view item) { efts.emplace_back(item, 7); });
        return SkillDefine::GetEftString(efts, lv, 1);
    }

    std::unique_ptr<plat::GameObject> obj = plat::GameObject::NewInert("Test");
    ::Test* test = obj->AddComponent<::Test>();
};

// Effect 28 and buff kinds 58 and 59 get texts; effect 30 and buff kind 80 stay empty.
constexpr const char* kEffects = "28|1#30|1#3|58|0|0|2|100#3|59|0|0|2|50#3|80|0|0|2|100#1|1|0";

TEST_F(TestUpdateSkill, FillsTheTextsOfTheChosenTypesOnly) {
    // The only 50 in the column belongs to the kind 59 item. While that kind has no text, its
    // chance prefix stands before the text of the last item.
    EXPECT_EQ(Texts(kEffects), "50%概率造成100%物理伤害;");

    test->UpdateSkill();
    // Texts follow the column's order. The 50% now stands before the kind 59 text, and the last
    // item reads without it.
    EXPECT_EQ(Texts(kEffects), "造成目标最大生命10%的伤害;附加免疫一次死亡;50%概率附加受到的治疗翻倍;造成100%物理伤害;");
    EXPECT_EQ(Texts("29|0"), "复活一名阵亡的友方;");

    // Type 42 lies just past the two types that get a text and must stay empty.
    struct Case {
        const char* item;
        const char* expected;
    } attributes[] = {{"40|1.5|0.5", "技能伤害+10%"}, {"41|0|0", "技能免伤+10%"}, {"42|1|0", ""}};
    for (const auto& c : attributes)
        EXPECT_EQ(AITool::GetOtherStaticAttribute(SkillAttributeVo(c.item, 4)), c.expected) << c.item;
}

TEST_F(TestUpdateSkill, AttributeTextsOfOtherTypesStayAsTheyWere) {
    const std::vector<SkillAttributeVo> atts = {SkillAttributeVo("40|1|0", 4), SkillAttributeVo("1|10|2", 4),
                                                SkillAttributeVo("42|1|0", 4)};
    const std::string before = AITool::GetStaticAttribute(atts, 1);
    // An empty text would make the comparison below say nothing about the other types.
    ASSERT_FALSE(before.empty());
    test->UpdateSkill();
    // The type 40 item comes first, so its text goes in front and the rest must stay exactly the
    // same.
    EXPECT_EQ(AITool::GetStaticAttribute(atts, 1), "技能伤害+10%" + before);
}

TEST_F(TestUpdateSkill, IsItselfAPatchTarget) {
    ASSERT_TRUE(plat::ScriptEnv::Shared().Run("PatchHook('Test.UpdateSkill', function(self) skillTextsBy = self end)",
                                              "patch"));
    test->UpdateSkill();
    // The script ran instead of the method's body, so the slot was not filled and the texts are
    // unchanged.
    EXPECT_FALSE(plat::PatchHooks::Shared().Has("SkillDefine.GetOtherEftString"));
    EXPECT_EQ(Texts(kEffects), "50%概率造成100%物理伤害;");
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    // The hook receives the component itself as an object reference.
    EXPECT_TRUE(std::holds_alternative<plat::ObjRef>(env.GetField(env.Globals(), "skillTextsBy")));
}

} // namespace
