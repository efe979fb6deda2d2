// The top resource bar: number texts, head effect, notch offset, daily dot and its buttons.
#include "HubFixture.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "hero/view/HeroStarComponent.h"
#include "hub/MainPanel.h"
#include "hub/RoleResPanel.h"
#include "hub/reddot/RedPointManager.h"
#include "minigame/data/FeiJiDataPool.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

namespace {

// Adds a label reader to the hub scene. Events are raised by hand after the model is changed,
// since the bar redraws from the model when it hears one.
class RoleResPanelTest : public HubTest {
protected:
    // A missing label gives a marker text, so the comparison fails with a readable message instead
    // of reading through an empty reference.
    std::string Text(const plat::Ref<plat::UILabel>& l) const { return l ? l->text() : "<none>"; }
};

TEST_F(RoleResPanelTest, CurrenciesShowInTheShortNumberFormat) {
    StartScene();
    struct Case {
        int64_t value;
        const char* text;
    };
    // The short form starts at 100000 and cuts instead of rounding: 99999999 / 10000 is 9999.9999
    // and shows as 9999万. The next value, 100000000, moves to the 亿 unit.
    for (const Case c : {Case{99999, "99999"}, Case{100000, "10万"}, Case{99999999, "9999万"}, Case{100000000, "1亿"}}) {
        pool().roleVo.rmb = int(c.value);
        pool().roleVo.xuejing = int(c.value);
        Raise(Opcodes::RESPONSE_ROLE_INFO);
        EXPECT_EQ(Text(res()->txtRmb), c.text);
        EXPECT_EQ(Text(res()->txtXueJing), c.text);
    }
    // 987654321098 / 100000000 is 9876.54…, cut to 9876亿. The value needs 64 bits.
    pool().roleVo.gold = 987654321098;
    pool().roleVo.level = 57;
    pool().roleVo.exp = 25;
    pool().roleVo.nextExp = 100;
    Raise(Opcodes::RESPONSE_ROLE_INFO);
    EXPECT_EQ(Text(res()->txtGold), "9876亿");
    EXPECT_EQ(Text(res()->txtLevel), "Lv.57");
    // The experience bar is the plain ratio 25 / 100.
    EXPECT_FLOAT_EQ(res()->imgExp->fillAmount(), 0.25f);
    // Power is written out in full, without the short form, and is refreshed by the line-up event
    // here.
    hub.zhanli = 123456789;
    Raise(Opcodes::RESPONSE_BUZHEN);
    EXPECT_EQ(Text(res()->txtZhanLi), "123456789");
}

TEST_F(RoleResPanelTest, HeadIconLoadsOnlyWhenTheTemplateChanges) {
    StaticHeroVo& row = tables.staticHeroPool->datapool.emplace_back();
    row.templeteId = 80000001;
    row.icon = "nanzhu";
    pool().roleVo.templateId = 80000001;
    StartScene();
    EXPECT_EQ(res()->headIcon->texture(), "PicRes/heroIcon/nanzhu");
    // Plants a marker picture. A reload for the unchanged template would overwrite it, so the
    // surviving "x" proves that none took place.
    res()->headIcon->SetTexture("x");
    Raise(Opcodes::RESPONSE_ROLE_INFO);
    EXPECT_EQ(res()->headIcon->texture(), "x");
    pool().roleVo.templateId = 42; // no row: the head keeps its picture and is not asked again
    Raise(Opcodes::RESPONSE_ROLE_INFO);
    // The unknown id is remembered although no picture was found, which is what keeps later
    // refreshes from looking it up again.
    EXPECT_EQ(res()->lastHeadId, 42);
    EXPECT_EQ(res()->headIcon->texture(), "x");
}

TEST_F(RoleResPanelTest, RebirthNineShowsTheHeadEffect) {
    // Effect files exist for both counts, so the empty holder at 8 is due to the rule and not to a
    // missing file.
    for (int count : {8, 9}) {
        files["Effects/zhuansheng/" + std::to_string(count) + "Z_touxiang"] =
            R"({"format":1,"root":{"name":"eft","layer":20,"components":[{"type":"UISprite","width":10,"height":10}]}})";
    }
    hub.zhuanshen = 8;
    StartScene();
    EXPECT_EQ(res()->transHeadEffect->childCount(), 0u);
    hub.zhuanshen = 9;
    Raise(Opcodes::RESPONSE_ROLE_INFO);
    // The effect appears after a step, so the child count is read only then.
    Step();
    ASSERT_EQ(res()->transHeadEffect->childCount(), 1u);
    plat::GameObject* eft = res()->transHeadEffect->GetChild(0);
    EXPECT_FLOAT_EQ(eft->localPosition().y, -3.8f);
    // The effect is lifted 3 above the icon's depth, so it draws over the head picture.
    EXPECT_EQ(eft->GetComponent<plat::UISprite>()->depth(), res()->headIcon->depth() + 3);
}

// The badge beside the head is the rebirth badge of the other screens: the count's picture and
// its effect, nothing before the first rebirth.
TEST_F(RoleResPanelTest, TheRebirthBadgeShowsTheCountsPictureAndEffect) {
    StartScene();
    HeroStarComponent* badge = res()->heroStarComponent.Get();
    ASSERT_NE(badge, nullptr);
    // Before the first rebirth the badge has no children at all, neither picture nor effect.
    EXPECT_EQ(badge->gameObject()->childCount(), 0u);
    // Going from 3 to 12 in one scene also checks that the picture and effect of the earlier count
    // are replaced.
    for (int count : {3, 12}) {
        SCOPED_TRACE(count);
        hub.zhuanshen = count;
        Raise(Opcodes::RESPONSE_ROLE_INFO);
        Step();
        ASSERT_NE(badge->tex.Get(), nullptr);
        EXPECT_EQ(badge->tex->texture(), "PicRes/ZhuanSheng/" + std::to_string(count) + "Z");
        ASSERT_NE(badge->eft.Get(), nullptr) << "the shipped effect of the count";
        EXPECT_EQ(badge->eft->gameObject()->name(), std::to_string(count) + "ZX");
        // The badge sits on the head's corner, below the top of the screen.
        EXPECT_LE(badge->tex->WorldRect().yMax(), 640.5f);
    }
    // Dropping back to 0 must remove what the previous rounds built, not just leave an untouched
    // badge empty.
    hub.zhuanshen = 0;
    Raise(Opcodes::RESPONSE_ROLE_INFO);
    Step();
    EXPECT_EQ(badge->gameObject()->childCount(), 0u);
}

// A notch of height h moves the bar to y = -h. The stored height is picked up when the scene
// starts, so each stored value needs a new scene.
TEST_F(RoleResPanelTest, TheNotchHeightShiftsTheBar) {
    StartScene();
    EXPECT_FLOAT_EQ(res()->notchField->localPosition().y, 0);
    EndScene();
    localStorage::setItem("NotichHeight", "30");
    StartScene();
    EXPECT_FLOAT_EQ(res()->notchField->localPosition().y, -30);
    EXPECT_FLOAT_EQ(game().notchSize.y, 30);
    // The event carries the height as a float and moves the bar at once, without a restart.
    EventCenter::instance->CallEvent(GameEventTypeDefine::OnNotichChange, 12.5f);
    EXPECT_FLOAT_EQ(res()->notchField->localPosition().y, -12.5f);
    EndScene();
    // The previous scene stood at -12.5, so 0 here shows that unreadable text falls back to no
    // notch instead of keeping an earlier offset.
    localStorage::setItem("NotichHeight", "abc"); // not a number: no notch
    StartScene();
    EXPECT_FLOAT_EQ(res()->notchField->localPosition().y, 0);
}

// The flag is written by hand and an event then makes the bar read it. The dot is turned on
// through one event id and off through another, so both are shown to refresh it.
TEST_F(RoleResPanelTest, TheDailyDotSumsTheDailyFlags) {
    StartScene();
    EXPECT_FALSE(res()->riChangPt->activeSelf());
    RedPointManager::Instance()->blFeiJi = true;
    Raise(FeiJiDataPool::kPd);
    EXPECT_TRUE(res()->riChangPt->activeSelf());
    RedPointManager::Instance()->blFeiJi = false;
    Raise(Opcodes::RESPONSE_EVERYDAYTASK);
    EXPECT_FALSE(res()->riChangPt->activeSelf());
}

TEST_F(RoleResPanelTest, ButtonsOpenTheirPanelsAndOtherObjectsNothing) {
    StartScene();
    // The head picture acts as a button too, and its game object is what identifies it.
    for (auto [obj, panel] : {std::pair{res()->btnRiChang.Get(), 353}, {res()->btnAddGold.Get(), 39},
                              {res()->btnAddRmb.Get(), 118}, {res()->headIcon->gameObject(), 59}}) {
        ui->asked.clear();
        // Calls the handler directly with the object. The panel is chosen by which object was
        // passed, so a label that is no button must ask for nothing.
        res()->BtnClick(obj);
        EXPECT_EQ(ui->asked, std::vector<int>{panel});
    }
    ui->asked.clear();
    res()->BtnClick(res()->txtGold->gameObject());
    EXPECT_TRUE(ui->asked.empty());
}

} // namespace
