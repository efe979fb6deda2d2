#include "GuideFixture.h"

#include "campaign/story/StoryViewer.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/Tools.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticMiaoShuPool.h"

namespace {

class StoryViewerTest : public GuideFixture {
protected:
    StoryViewerTest() {
        for (int id = 1; id <= 20; ++id) Level(id, 1, "x-1-" + std::to_string(id));
        Rows(tables.staticMiaoShuPool, {"1,10,初到此地,1", "11,20,深入森林,1"});
    }
    StoryViewer* Strip() {
        plat::GameObject* go = Tools::CreateSceneObject(StoryViewer::kTemplate, ui->center.Get(), {0, 0, 0}, {1, 1, 1});
        Frame();
        return go ? go->GetComponent<StoryViewer>() : nullptr;
    }
    static void Raise(int id) { EventCenter::instance->CallEvent(id, EventParam{}); }
};

} // namespace

// Entering shows the range without opening it; once the first progress message has armed it,
// a new range becoming the idle one opens the description by itself, the same range does not.
TEST_F(StoryViewerTest, DescriptionOpensByItselfOnlyForANewRange) {
    guaji = 10;
    StoryViewer* s = Strip();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->txtChapterDesc->text(), "初到此地");
    EXPECT_EQ(s->charpterLevel->text(), "1-10");
    Raise(Opcodes::RESPONSE_FUBEN);
    EXPECT_FALSE(s->open);
    guaji = 11;
    Raise(GameEventTypeDefine::ShowGuanQia);
    EXPECT_EQ(s->charpterLevel1->text(), "1-11");
    Raise(GameEventTypeDefine::ShowGuanQiaMiaoShu);
    EXPECT_TRUE(s->open);
    EXPECT_TRUE(s->btnCloseDesc->activeSelf());
    EXPECT_EQ(s->txtChapterDesc->text(), "深入森林");
    s->BtnClick(s->btnCloseDesc.Get());
    EXPECT_FALSE(s->open);
    guaji = 12;
    Raise(GameEventTypeDefine::ShowGuanQiaMiaoShu);
    EXPECT_FALSE(s->open);
    // The review opens only from the open description.
    s->BtnClick(s->btnHuiGu.Get());
    EXPECT_EQ(Panel(PANEL_ID::JuQingHuiGuPanel), nullptr);
    s->BtnClick(s->groupGuanQiaName.Get());
    s->BtnClick(s->btnHuiGu.Get());
    EXPECT_NE(Panel(PANEL_ID::JuQingHuiGuPanel), nullptr);
    EXPECT_FALSE(s->open);
}
