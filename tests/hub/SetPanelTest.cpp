/*
 * Tests the settings panel: its switches and their stored text forms, the logout wait, gift codes,
 * the city choice and the account deletion flow. The panel writes to localStorage, the role model
 * or the server session, and the tests read the result there as well as on the widgets. Storage
 * keys and text forms differ from switch to switch, so they are checked literally. The deletion
 * tests add a sandbox account server and move two clocks: game time for the delays between
 * confirms and real time for the network reply.
 */
#include "SettingsFixture.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <filesystem>
#include <thread>

#include "campaign/guide/GongLvePanel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "hub/role/CityDropMenuBar.h"
#include "hub/role/CityDropMenuPanel.h"
#include "hub/settings/SetPanel.h"
#include "platform/device/CredentialStore.h"
#include "sandbox/Sandbox.h"
#include "startup/config/StaticCitySetPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PanelLoader.h"
#include "ui/rewards/DropMenuVo.h"

namespace {

constexpr int64_t kNow = 1700000000000; // a whole second

class SetPanelTest : public SettingsTest {
protected:
    // The fixed server time makes the logout wait computable. In the city table the first entry is
    // the header, and each further one holds a province, a comma and its cities joined by '#'.
    SetPanelTest() {
        pool().SetServerTime(kNow);
        tables.staticCitySetPool = std::make_unique<StaticCitySetPool>();
        tables.staticCitySetPool->AddData({"name1,name2", "北方,雪城#冰港", "南方,花都"});
    }
    SetPanel* OpenSet() { return Open<SetPanel>(PANEL_ID::SetPanel); }
    // A missing object counts as not shown, so the caller needs no null check of its own.
    static bool Shown(const plat::Ref<plat::GameObject>& go) { return go && go->activeSelf(); }
    void ClickBox(const plat::Ref<SelfCheckBox>& box) { Click(box->gameObject()); }
};

} // namespace

// With nothing stored, each switch must show its default, and the defaults are not all the same.
TEST_F(SetPanelTest, FirstRunDefaultsAndTheStoredNotch) {
    SetPanel* p = OpenSet();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->checkShake->Selected());
    EXPECT_TRUE(p->checkGongLve->Selected());
    EXPECT_TRUE(p->checkSkillEft->Selected());
    EXPECT_TRUE(p->checkSkillYinXiao->Selected());
    EXPECT_FALSE(p->checkLianXu->Selected());
    EXPECT_EQ(p->slideNotich->NowValue(), 0.f);
    EXPECT_EQ(p->imgLoop->spriteName(), "shezhi (18)");
    EXPECT_EQ(p->txtName->text(), "勇者");

    // A stored 30 puts the slider at 0.5, so its full travel stands for 60. The 90 lies beyond
    // that and falls back to 0 instead of being held at the end, as does text that is no number.
    for (auto [stored, value] : std::vector<std::pair<std::string, float>>{{"30", 0.5f}, {"90", 0.f}, {"abc", 0.f}}) {
        localStorage::setItem("NotichHeight", stored);
        // Showing the open panel again makes it read the stored value anew.
        p->Show(EventParam());
        EXPECT_EQ(p->slideNotich->NowValue(), value) << stored;
    }
}

// The settings switch and the strategy guide's own box are one setting: both go by the account's
// number, not by the role's id text.
TEST_F(SetPanelTest, GuideSwitchIsTheGuidePanelsSetting) {
    // Differs from the id text 10001, so the key that gets written reveals which of the two
    // identifiers was used.
    pool().roleId = 4321;
    SetPanel* p = OpenSet();
    ASSERT_TRUE(p);
    ASSERT_TRUE(GongLvePanel::ReadShowGongLve());
    ClickBox(p->checkGongLve);
    EXPECT_EQ(GongLvePanel::Key(), "4321#showGongLveInBattle");
    EXPECT_FALSE(GongLvePanel::ReadShowGongLve());
    // Nothing may be stored under the id text, or the panel and the guide would hold two separate
    // settings.
    EXPECT_EQ(localStorage::getItem("10001#showGongLveInBattle"), "");
    ClickBox(p->checkGongLve);
    EXPECT_TRUE(GongLvePanel::ReadShowGongLve());
}

// The stored forms differ: the shake switch uses a plain key, the guide switch writes "False" with
// a capital, the skill effect switch "false" in lower case. The readers depend on these exact
// texts.
TEST_F(SetPanelTest, SwitchesStoreTheirOwnForms) {
    hub.guajiLevel = 30;
    SetPanel* p = OpenSet();
    ASSERT_TRUE(p);
    ClickBox(p->checkShake);
    EXPECT_EQ(localStorage::getItem("shake1"), "true");
    EXPECT_TRUE(pool().ifShake);
    ClickBox(p->checkGongLve);
    EXPECT_EQ(localStorage::getItem(std::to_string(pool().roleId) + "#showGongLveInBattle"), "False");
    ClickBox(p->checkSkillEft);
    EXPECT_EQ(localStorage::getItem("10001#showSkillEft"), "false");
    EXPECT_FALSE(pool().uiData->showSkillEft);
    ClickBox(p->checkLianXu);
    EXPECT_EQ(localStorage::getItem("10001lianxutiaozhan"), "true");
    // Four switches were clicked but two tips are listed: the guide and skill effect switches
    // change without a message.
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"震屏开启", "隐藏单次挑战"}));
    Click(p->imgLoop->gameObject());
    EXPECT_EQ(localStorage::getItem("backgroundMusicLoop"), "true");
    EXPECT_EQ(p->imgLoop->spriteName(), "shezhi (17)");
    Click(p->imgLoop->gameObject());
    // Turning the loop off leaves an empty entry, not the text "false", so a reader must treat
    // empty as off.
    EXPECT_EQ(localStorage::getItem("backgroundMusicLoop"), "");
    EXPECT_EQ(p->imgLoop->spriteName(), "shezhi (18)");
    EXPECT_EQ(ui->tips.back(), "已切换为列表循环");
    // A static call that needs no panel pointer. It stores the chosen track number and closes
    // panel 367.
    SetPanel::MusicPicked(3);
    EXPECT_EQ(localStorage::getItem("backgroundMusic"), "3");
    EXPECT_TRUE(std::count(ui->closed.begin(), ui->closed.end(), 367));
}

TEST_F(SetPanelTest, TheGuestViewNeedsBothNamesMadeByTheServer) {
    // The pattern needs seven digits between the prefix and the ending. With six the name counts
    // as one chosen by the player, and the other button is shown.
    for (auto [name, guest] : std::vector<std::pair<std::string, bool>>{{"ten1234567vk", true}, {"ten123456vk", false}}) {
        game().userName = game().loginName = name;
        game().openId.clear();
        SetPanel* p = OpenSet();
        ASSERT_TRUE(p);
        EXPECT_EQ(Shown(p->btnBangDing), guest) << name;
        EXPECT_EQ(Shown(p->btnXiuGai), !guest) << name;
        // The panel is destroyed so that the next round builds its buttons from the new names.
        ui->Destroy(PANEL_ID::SetPanel);
        Step();
    }
}

TEST_F(SetPanelTest, LogoutWaitsThirtySecondsThenQuits) {
    SetPanel* p = OpenSet();
    ASSERT_TRUE(p);
    // 10 of the 30 seconds have passed, so the tip must name the remaining 20 and no confirm may
    // open.
    localStorage::setItem("logoutTime", std::to_string(kNow - 10000));
    Click(p->btnLogout.Get());
    EXPECT_EQ(ui->tips, std::vector<std::string>{"请20秒后尝试"});
    EXPECT_TRUE(ui->confirms.empty());
    // Before 1970 too: the low end of 64 bits once wrapped the wait sum.
    for (const char* bad : {"NaN", "", "12x", "-9223372036854775808", "-1"}) EXPECT_EQ(SetPanel::ReadLogoutTime(bad), 0) << bad;

    // 31 seconds is past the wait, so the same click now leads to the confirm. Accepting it loads
    // the restart scene.
    localStorage::setItem("logoutTime", std::to_string(kNow - 31000));
    Click(p->btnLogout.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "是否注销登陆？");
    ui->confirms[0].ok(EventParam());
    EXPECT_EQ(GameMain::CurLoadLevelName, "RestartScene");
}

TEST_F(SetPanelTest, GiftCodesAndTheLegacyWords) {
    // The setting is given as JSON text, which is why the word carries its own quotes.
    GameSettings::Instance().Set("legacyServerFlag.first", "\"zonewordandroid\"");
    SetPanel* p = OpenSet();
    ASSERT_TRUE(p);
    p->txtJiHuoMa->SetValue("GIFT-1");
    Click(p->btnJiHuo.Get());
    ASSERT_EQ(Sent(30).size(), 1u);
    EXPECT_EQ(Sent(30)[0]["code"], "GIFT-1");

    session().ClearRequests();
    // On the wrong platform the word is swallowed: it is neither sent as a gift code nor stored.
    game().platId = PlatDefine::Plat_NONE; // the Android word on the wrong platform
    p->txtJiHuoMa->SetValue("zonewordandroid");
    Click(p->btnJiHuo.Get());
    EXPECT_TRUE(Sent(30).empty());
    EXPECT_EQ(localStorage::getItem("zonewordandroid"), "");
    game().platId = PlatDefine::Plat_IOS_Offical;
    // The input still holds the word from the previous click, so the platform is the one thing
    // that changed.
    Click(p->btnJiHuo.Get());
    EXPECT_EQ(localStorage::getItem("zonewordandroid"), "true");
    EXPECT_EQ(ui->tips.back(), "已经开启安卓tap区");
    // The settings object is shared, so the shipped file is loaded again to drop the word set at
    // the start of this test.
    GameSettings::Instance().Load(std::filesystem::path(CLIENT_SOURCE_DIR) / "res/settings.json");
}

// The build ships both words as its settings, so no build sends them to the server as gift codes;
// each opens its zones on its own platform only.
TEST_F(SetPanelTest, TheShippedLegacyWordsAreNeverGiftCodes) {
    ASSERT_TRUE(GameSettings::Instance().Load(std::filesystem::path(CLIENT_SOURCE_DIR) / "res/settings.json"));
    SetPanel* p = OpenSet();
    ASSERT_TRUE(p);
    struct Case {
        PlatDefine plat;
        std::string word, tip; // no tip: nothing stored either
    };
    // The wrong platforms first: a word stored once stays stored.
    for (const Case& c : std::vector<Case>{{PlatDefine::Plat_NONE, "vemtrixpodl", ""},
                                           {PlatDefine::Plat_Test, "vemtrixpodl", ""},
                                           {PlatDefine::Plat_IOS_Offical, "sefwarbontix", ""},
                                           {PlatDefine::Plat_Test, "sefwarbontix", ""},
                                           {PlatDefine::Plat_IOS_Offical, "vemtrixpodl", "已经开启安卓tap区"},
                                           {PlatDefine::Plat_NONE, "sefwarbontix", "已经开启苹果老区"}}) {
        // The tips are cleared in each round, because a wrong platform is expected to leave the
        // list empty.
        ui->tips.clear();
        game().platId = c.plat;
        p->txtJiHuoMa->SetValue(c.word);
        Click(p->btnJiHuo.Get());
        EXPECT_EQ(localStorage::getItem(c.word), c.tip.empty() ? "" : "true") << c.word << " on " << int(c.plat);
        EXPECT_EQ(ui->tips, c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip}) << c.word;
    }
    // Requests are not cleared inside the loop, so this one check covers all the rounds.
    EXPECT_TRUE(Sent(30).empty());
}

TEST_F(SetPanelTest, ProvinceThenCity) {
    // The role starts in the other province, so picking the first row is a real change.
    pool().roleVo.cityName1 = "南方";
    pool().roleVo.cityName2 = "花都";
    SetPanel* p = OpenSet();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtName1->text(), "南方");
    Click(p->txtName1->gameObject());
    auto* menu = ui->GetPanelById(PANEL_ID::CityDropMenuPanel);
    ASSERT_TRUE(menu);
    Step();
    auto& provinces = *menu->GetComponent<CityDropMenuPanel>()->myScroller;
    // Two rows for three table entries: the header is not offered as a province.
    ASSERT_EQ(provinces.datas.size(), 2u);
    ASSERT_FALSE(provinces.bars.empty());
    auto* first = static_cast<CityDropMenuBar*>(provinces.bars[0].Get());
    EXPECT_EQ(first->txtName->text(), "北方");
    Click(first->gameObject()); // the row announces itself; the settings panel takes it
    EXPECT_TRUE(std::count(ui->closed.begin(), ui->closed.end(), 310));
    EXPECT_EQ(p->txtName1->text(), "北方");
    // The old city belongs to the old province, so choosing a new province blanks it.
    EXPECT_EQ(p->txtName2->text(), "");
    // A role update that arrives between the two choices must not put the stored province back
    // over the unsaved one.
    Receive({{"pd", Opcodes::RESPONSE_ROLE_INFO}});
    EXPECT_EQ(p->txtName1->text(), "北方");
    EXPECT_EQ(p->txtName2->text(), "");
    Step();
    Click(p->txtName2->gameObject());
    menu = ui->GetPanelById(PANEL_ID::CityDropMenuPanel);
    ASSERT_TRUE(menu);
    Step();
    // The role's stored province has a single city, so two rows prove that the list follows the
    // province just picked.
    EXPECT_EQ(menu->GetComponent<CityDropMenuPanel>()->myScroller->datas.size(), 2u); // 雪城, 冰港
    // The second text of the row names the field it fills. Request 275 goes out once, after the
    // city is picked, and carries both names.
    p->DropMenuEvent(EventParam(DropMenuVo{"冰港", "cityname2"}));
    ASSERT_EQ(Sent(275).size(), 1u);
    EXPECT_EQ(Sent(275)[0]["name1"], "北方");
    EXPECT_EQ(Sent(275)[0]["name2"], "冰港");

    // With no province chosen there is no city list to offer, so the click gives a tip instead.
    p->txtName1->SetText("");
    Click(p->txtName2->gameObject());
    EXPECT_EQ(ui->tips.back(), "请先选择省份");
}

// The deletion request against the sandbox's account server.
class ZhuXiaoTest : public SetPanelTest {
protected:
    // Points the client's login address at the sandbox server. The user name and password contain
    // '&', '=' and '#', which would break the query apart if they were sent unencoded.
    ZhuXiaoTest() {
        sandbox::SandboxConfig config;
        config.root = std::filesystem::temp_directory_path().string();
        config.world = CLIENT_SOURCE_DIR "/sandbox/world";
        config.gameScript = R"({"rules":[]})";
        sb = std::make_unique<sandbox::Sandbox>(config);
        std::string error;
        EXPECT_TRUE(sb->Start(&error)) << error;
        GameSettings::Instance().Set("loginUrl", "\"" + sb->AccountUrl() + "\"");
        game().userName = "a&operate=2";
        plat::CredentialStore(folders()).SetPassword("a&operate=2", "p#w=1");
    }
    ~ZhuXiaoTest() override { sb->Stop(); }
    // The sandbox logs each account request as one JSON line. Requests for other paths are
    // skipped, so the count covers deletions alone.
    std::vector<nlohmann::json> Deletions() const {
        std::vector<nlohmann::json> out;
        for (const std::string& line : sb->AccountRequests())
            if (auto r = nlohmann::json::parse(line); r["path"] == "/ZhuXiao") out.push_back(r);
        return out;
    }
    // The reply arrives in real time, so frames run with a zero time step until the condition
    // holds. Game timers do not advance meanwhile, and after 5 seconds of real time the wait gives
    // up with false.
    bool Pump(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Frame(0.0);
            std::this_thread::yield();
        }
        return true;
    }
    std::unique_ptr<sandbox::Sandbox> sb;
};

TEST_F(ZhuXiaoTest, TwoConfirmsThenOneEncodedGet) {
    SetPanel* p = OpenSet();
    ASSERT_TRUE(p);
    Click(p->btnZhuXiao.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    ui->confirms[0].ok(EventParam());
    // The second confirm waits slightly longer than 0.3 seconds of game time: nothing has opened
    // at 0.3, and 0.02 more brings it up.
    AdvanceTime(0.3);
    EXPECT_EQ(ui->confirms.size(), 1u);
    AdvanceTime(0.02);
    ASSERT_EQ(ui->confirms.size(), 2u);
    ui->confirms[1].ok(EventParam());
    AdvanceTime(0.32);
    // The third confirm is built from the reply, so the request has been logged by the time the
    // deletions are read.
    ASSERT_TRUE(Pump([&] { return ui->confirms.size() == 3; }));
    const auto sent = Deletions();
    ASSERT_EQ(sent.size(), 1u);
    // Every value encoded: the name cannot add or change a parameter.
    std::map<std::string, std::string> q;
    const std::string query = sent[0]["query"];
    // Counts pairs separately, because the map would hide a repeated name. For "a=1&b=2" the ends
    // are 3 and 7, `at` goes 0, 4, 8, and the loop stops with n = 2.
    size_t n = 0;
    for (size_t at = 0; at <= query.size(); ++n) {
        const size_t end = std::min(query.find('&', at), query.size());
        const std::string pair = query.substr(at, end - at);
        q[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
        at = end + 1;
    }
    EXPECT_EQ(n, 5u) << query;
    // Unencoded, the name would add a second operate parameter with the value 2. The five pairs
    // and the operate value of 1 rule that out.
    EXPECT_EQ(q["nickName"], "a%26operate%3D2");
    EXPECT_EQ(q["password"], "p%23w%3D1");
    EXPECT_EQ(q["operate"], "1");
    // The signature is six characters of the key derived from the sent keyTime, starting at the
    // second character.
    EXPECT_EQ(q["sign"], pool().GetKey(q["keyTime"]).substr(1, 6));
    // rfind with position 0 is a prefix test. The rest of the text depends on the date in the
    // reply.
    EXPECT_EQ(ui->confirms[2].text.rfind("您已于", 0), 0u);
}

TEST_F(ZhuXiaoTest, ClosingMidFlowSendsNothing) {
    SetPanel* p = OpenSet();
    ASSERT_TRUE(p);
    Click(p->btnZhuXiao.Get());
    ui->confirms[0].ok(EventParam());
    AdvanceTime(0.35);
    ASSERT_EQ(ui->confirms.size(), 2u);
    ui->confirms[1].ok(EventParam());
    // The panel goes away after the second confirm was accepted but before its delay has run out.
    // The full second that follows is longer than that delay, so a timer still alive would have
    // sent the request.
    ui->Destroy(PANEL_ID::SetPanel);
    AdvanceTime(1.0);
    EXPECT_TRUE(Deletions().empty());
}

TEST_F(ZhuXiaoTest, TheReplyDecidesBetweenTheDateAndTheFailureTip) {
    // The first time is 22:13:20 UTC on 14 November 2023, and the expected text says the 15th, so
    // the date is that of a zone ahead of UTC. The oversized number is one above the largest
    // signed 64-bit value and is read as 0, hence 1 January 1970. An array is valid JSON but no
    // reply object, so it counts as a failure.
    struct Case {
        std::string reply, confirm, tip;
    } cases[] = {
        {R"({"state":"success","zx":1700000000000})", "您已于2023年11月15日申请注销本账号，该账号将于15至21日内正式注销成功。", ""},
        {R"({"state":"error"})", "", "注销失败"},
        // Beyond 64 bits: no date before 1970 (it wrapped to the low end once).
        {R"({"state":"success","zx":9223372036854775808})", "您已于1970年1月1日申请注销本账号，该账号将于15至21日内正式注销成功。", ""},
        {"[1,2]", "", "注销失败"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(sb->SetAccountReply("/ZhuXiao", c.reply));
        ui->confirms.clear();
        ui->tips.clear();
        SetPanel* p = OpenSet();
        ASSERT_TRUE(p);
        Click(p->btnZhuXiao.Get());
        ui->confirms[0].ok(EventParam());
        AdvanceTime(0.35);
        ASSERT_EQ(ui->confirms.size(), 2u);
        ui->confirms[1].ok(EventParam());
        AdvanceTime(0.35);
        // Waits for either outcome, a third confirm or a tip. The two comparisons below then also
        // check that the other one stayed away.
        ASSERT_TRUE(Pump([&] { return ui->confirms.size() == 3 || !ui->tips.empty(); })) << c.reply;
        EXPECT_EQ(ui->confirms.size() == 3 ? ui->confirms[2].text : "", c.confirm);
        EXPECT_EQ(ui->tips.empty() ? "" : ui->tips[0], c.tip);
        // Each round needs a new panel, so the flow starts again at its first confirm.
        ui->Destroy(PANEL_ID::SetPanel);
        Step();
    }
}

// Opens the same panel id once with inReview set and once on another platform, and expects a
// SetPanel each time.
TEST_F(SetPanelTest, EveryVariantIsThisPanel) {
    for (auto [review, plat] : std::vector<std::pair<bool, PlatDefine>>{{true, PlatDefine::Plat_NONE},
                                                                      {false, PlatDefine::Plat_360}}) {
        game().inReview = review;
        game().platId = plat;
        EXPECT_TRUE(OpenSet()) << review;
        ui->Destroy(PANEL_ID::SetPanel);
        Step();
    }
    // Switches the flag off again, since game() outlives the panels opened here.
    game().inReview = false;
}
