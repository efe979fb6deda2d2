/*
 * Builds the scene that the chat tests share and the helpers that drive it. The constructor passes
 * its registration function to the scene base, then fills the data pool, the login and the static
 * tables, and connects the session last. The destructor puts the chat's static values back, since
 * they outlive the fixture and would carry over into the next test.
 */
#include "ChatFixture.h"

#include <iostream>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/UIDataModel.h"
#include "core/FeatureRegistry.h"
#include "equip/EquipFeature.h"
#include "hero/HeroFeature.h"
#include "platform/templates/ComponentRegistry.h"
#include "social/SocialFeature.h"
#include "social/chat/ChatHooks.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatPanel.h"
#include "social/chat/CreateChatStrip.h"
#include "startup/config/StaticBiaoQingPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticTitlePool.h"
#include "support/RegisterFeatures.h"

namespace {
void RegisterChatScene() {
    RegisterEquipFeature(FeaturePhase::Components);
    RegisterHeroFeature(FeaturePhase::Components); // the friend rows' heads and hero icons
    testsupport::RegisterFeatures({{"social", &RegisterSocialFeature}});
}
} // namespace

ChatTest::ChatTest() : PanelSceneTest({.registerFeature = &RegisterChatScene, .openFrames = 2, .templatesAsAssets = true}) {
    DataPool& pool = *game().dataPool;
    pool.chatModel = pool.factories.chatModel();
    pool.roleVo.roleName = "Me";
    // Login and server number become part of the storage keys, so tests can spell them out, as in
    // "blacklistabc12" and "abc12privateChat1".
    GameMain::instance->loginName = "abc";
    GameMain::instance->serverVo.serverId = 12;
    tables.staticBiaoQingPool = std::make_unique<StaticBiaoQingPool>();
    StaticBiaoQingVo& angry = tables.staticBiaoQingPool->datapool.emplace_back();
    // free is not set here, so this emoji is locked until its id 3 is unlocked.
    angry.id = 3, angry.chatString = "[生气]", angry.icon = "bq_angry", angry.width = 40, angry.height = 40;
    StaticBiaoQingVo& smile = tables.staticBiaoQingPool->datapool.emplace_back();
    smile.id = 1, smile.chatString = "[微笑]", smile.free = true, smile.icon = "bq_smile", smile.width = 40, smile.height = 40;
    tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    StaticEquipVo& sword = tables.staticEquipPool->datapool.emplace_back();
    sword.id = 30001, sword.name = "龙牙剑", sword.zhuangdeng = 3, sword.color = 4;
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    tables.staticTitlePool = std::make_unique<StaticTitlePool>();
    ConnectSession();
}

ChatTest::~ChatTest() {
    // Logged errors are printed only after a failed check, which keeps passing runs quiet.
    if (::testing::Test::HasFailure())
        for (const std::string& e : log.Errors()) std::cerr << "log: " << e << "\n";
    ChatPanel::nowChatType = 1;
    ChatPanel::nowChatRole.clear();
    ChatPanel::lastReadPrivateMsg = 0;
    ChatModel::LastSpeakTime = 0;
}

ChatModel& ChatTest::model() { return *game().dataPool->chatModel; }

nlohmann::json ChatTest::Msg(const std::string& name, const std::string& text, int channel, const nlohmann::json& extra) {
    // The role id is derived from the name, so a message from Bob appears in the chat log as
    // "Bob(r-Bob)".
    nlohmann::json m = {{"pd", ChatModel::kPd}, {"a", name}, {"b", text}, {"c", channel}, {"d", 0}, {"e", 0}, {"f", 0},
                        {"g", 0},     {"h", nullptr}, {"i", "r-" + name}};
    // Keys in extra replace the defaults above or add new ones, such as "l", which the defaults do
    // not have.
    for (auto it = extra.begin(); it != extra.end(); ++it) m[it.key()] = it.value();
    return m;
}

ChatPanel* ChatTest::Strip() {
    plat::GameObject* strip = CreateChatStrip(center);
    // Two frames pass before the panel is handed out, the same number as openFrames above. The
    // result is null when the strip could not be created, so callers check it.
    Frame();
    Frame();
    return strip ? strip->GetComponent<ChatPanel>() : nullptr;
}

void ChatTest::Click(plat::GameObject* go) {
    // The frame after the click lets work that waits for the next update finish before the test
    // looks.
    testsupport::ClickListener(go);
    Frame();
}

void ChatTest::Now(int64_t ms) { game().dataPool->SetServerTime(ms); }
