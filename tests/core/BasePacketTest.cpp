/*
 * Sends packets through a test client and compares what leaves the session with signatures and
 * JSON text computed here. A packet starts from the envelope that BasePacket::GetData builds
 * (pktId, keyTime, key, pIn), whose key is hashed from the data pool's current key and the server
 * time in whole seconds. A sending test goes online first, then reads back the packet object or
 * the session's recorded requests. The last test runs the same path with a script patch in place
 * of the C++ GetData.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/BasePacket.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/LoginPacket.h"
#include "platform/crypto/Crypto.h"
#include "platform/script/PatchHooks.h"
#include "support/ClientGame.h"

using testsupport::ClientGame;

namespace {

class NamedPacket : public BasePacket {
public:
    NamedPacket() { pktId = 251; }
    nlohmann::ordered_json GetData() override {
        // The base call comes first so that the envelope fields head the object. The ordered JSON
        // type keeps insertion order, and adding "b" before "a" would expose a writer that sorts
        // its keys.
        auto data = BasePacket::GetData();
        data["roleName"] = roleName;
        data["b"] = 2;
        data["a"] = 1;
        return data;
    }
    std::string roleName;
};

// Hashes the key text with the decimal time joined straight on, then keeps six characters:
// "serverkey42" at 1800000000 hashes "serverkey421800000000".
std::string Sig(const std::string& key, int keyTime) {
    return plat::Crypto::Sha1Hex(key + std::to_string(keyTime), true).substr(0, 6);
}

class SigningTest : public ::testing::Test, public ClientGame {
protected:
    void Online() {
        Connect();
        session().AcceptOpen();
        // The login request goes out in this frame, so it is request 0 for tests that index the
        // list.
        Frame();
    }
};

TEST_F(SigningTest, DefaultKeyIsTheBuildSetting) {
    const std::string key = game().dataPool->defaultKey;
    EXPECT_EQ(key, GameSettings::Instance().GetString("defaultKey"));
    ASSERT_EQ(key.size(), 29u);
    for (char c : key) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << key;
    EXPECT_EQ(game().dataPool->key, key);
}

TEST_F(SigningTest, EnvelopeIsSignedWithTheSessionKeyAndTheNewKeyAfterPd1006) {
    DataPool& pool = *game().dataPool;
    pool.SetServerTime(1700000000500);
    Online();
    const auto login = session().RequestJson()[0];
    const int loginTime = login["keyTime"];
    EXPECT_EQ(loginTime, 1700000000); // whole seconds, truncated
    // The login signs the default key followed by the time.
    EXPECT_EQ(login["key"], Sig(pool.defaultKey, loginTime));

    NamedPacket before;
    // Send writes key, keyTime and pIndex into the packet itself, which is why they can be read
    // from the object afterwards.
    game().Send(before);
    EXPECT_EQ(before.key, Sig(pool.defaultKey, before.keyTime));

    // Field a is the server time in milliseconds, so 1800000000000 becomes a keyTime of
    // 1800000000. The message only takes effect when the next Frame routes it.
    session().Inject(R"({"pd":1006,"a":1800000000000,"b":"serverkey42"})");
    Frame();
    EXPECT_EQ(pool.key, "serverkey42");
    NamedPacket after;
    game().Send(after);
    const auto sent = session().RequestJson().back();
    EXPECT_EQ(sent["keyTime"], 1800000000);
    EXPECT_EQ(sent["key"], Sig("serverkey42", 1800000000));
    EXPECT_EQ(sent["key"].get<std::string>().find_first_not_of("0123456789ABCDEF"), std::string::npos);

    // A reset brings the default key back; the counter goes on.
    const int pIn = sent["pIn"];
    pool.Init();
    NamedPacket reset;
    game().Send(reset);
    EXPECT_EQ(reset.key, Sig(pool.defaultKey, reset.keyTime));
    EXPECT_EQ(reset.pIndex, pIn + 1);
}

TEST_F(SigningTest, RequestTextIsCompactOrderedAndEscapesChineseInLowercase) {
    Online();
    game().dataPool->SetServerTime(1700000000000);
    NamedPacket pkt;
    pkt.roleName = "勇者\"A\"\n";
    game().Send(pkt);
    const std::string& text = session().Requests().back();
    const std::string expected = "{\"pktId\":251,\"keyTime\":" + std::to_string(pkt.keyTime) + ",\"key\":\"" + pkt.key +
                                 "\",\"pIn\":" + std::to_string(pkt.pIndex) +
                                 R"(,"roleName":"\u52c7\u8005\"A\"\n","b":2,"a":1})";
    EXPECT_EQ(text, expected);
}

TEST_F(SigningTest, LoginKeyJoinsCodeNamePasswordAndTime) {
    // The number is the second argument but is hashed last, giving "knp12". Unlike the envelope
    // key, this digest keeps all 40 characters.
    EXPECT_EQ(game().dataPool->GetLoginKey("k", 12, "n", "p"), plat::Crypto::Sha1Hex("knp12", true));
    EXPECT_EQ(game().dataPool->GetLoginKey("k", 12, "n", "p").size(), 40u);
}

} // namespace

TEST_F(SigningTest, AScriptPatchOfGetDataBuildsTheRequestOnTheSignedEnvelope) {
    Online();
    auto& env = plat::ScriptEnv::Shared();
    auto& hooks = plat::PatchHooks::Shared();
    ASSERT_TRUE(env.Run("PatchHook('NamedPacket.GetData', function(data) data.patched = 7 return data end)", "patch").ok);
    NamedPacket pkt;
    pkt.roleName = "ignored";
    game().Send(pkt);
    // The hooks are shared, so without this the plain packet at the end would be patched too.
    hooks.Clear("NamedPacket.GetData");
    const auto sent = session().RequestJson().back();
    EXPECT_EQ(sent["pktId"], 251);
    EXPECT_EQ(sent["key"], Sig(game().dataPool->key, sent["keyTime"].get<int>()));
    ASSERT_TRUE(sent.contains("patched"));
    EXPECT_EQ(sent["patched"], 7);
    EXPECT_FALSE(sent.contains("roleName")); // the C++ fields were skipped
    const std::string text = session().Requests().back();
    EXPECT_EQ(text.rfind("{\"pktId\":251,\"keyTime\":", 0), 0u) << text;

    NamedPacket plain;
    game().Send(plain);
    EXPECT_TRUE(session().RequestJson().back().contains("roleName"));
}
