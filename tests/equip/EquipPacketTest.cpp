/*
 * Pins the text of the equipment requests as they go over the wire, together with two behaviours
 * around it: the waiting indicator and the parsing of the chosen qualities. Wire builds a packet
 * through its base class, strips the signing fields and dumps the rest, and the table compares
 * that with a literal. A renamed, reordered or retyped field, or a changed default, therefore
 * shows up as a text difference.
 */
#include "EquipFixture.h"

#include "equip/model/EquipDuiHuanPacket.h"
#include "equip/model/EquipJianDingPacket.h"
#include "equip/model/EquipPacket.h"
#include "equip/model/EquipRongLianPacket.h"
#include "equip/model/EquipStrengPacket.h"
#include "equip/model/EquipStrengSuoPacket.h"
#include "equip/model/EquipSuoPacket.h"
#include "equip/model/EquipXiLianPacket.h"
#include "equip/model/EquipYiJianSuoPacket.h"
#include "equip/save/EquipSaveHeroPacket.h"
#include "equip/save/EquipSaveIndexsPacket.h"
#include "equip/save/EquipSavePacket.h"
#include "equip/save/EquipSaveUsePacket.h"
#include "equip/yijian/HeroYiJianEquipPacket.h"

namespace {

// The request without the signing fields, as the server reads it: key order and types matter.
std::string Wire(BasePacket& pkt) {
    // The ordered variant keeps insertion order; plain nlohmann::json sorts its keys, which would
    // hide a changed order.
    nlohmann::ordered_json data = pkt.GetData();
    for (const char* k : {"keyTime", "key", "pIn"}) {
        EXPECT_TRUE(data.contains(k)) << k;
        data.erase(k);
    }
    return data.dump(-1, ' ', true);
}

using EquipPacketTest = EquipTest;

TEST_F(EquipPacketTest, EveryRequestKeepsItsKeyOrderAndDefaults) {
    // Packets left untouched show their defaults, and not all of these are zero: level and operate
    // start at 1 in some requests, and so does equipIndex2.
    EquipPacket p4;
    EquipRongLianPacket p104;
    EquipRongLianPacket p104b;
    // Given out of order on purpose: the list must be sent as filled, not sorted.
    p104b.equips = {3, 1};
    EquipJianDingPacket p105;
    EquipStrengPacket p106;
    EquipSuoPacket p239;
    p239.equipIndex = 9;
    p239.heroIndex = 2;
    EquipXiLianPacket p267;
    EquipDuiHuanPacket p273;
    EquipStrengSuoPacket p291;
    EquipYiJianSuoPacket p309;
    HeroYiJianEquipPacket p250;
    EquipSavePacket p256;
    EquipSavePacket p256b;
    p256b.operate = EquipSavePacket::ChangeName;
    p256b.index = 3;
    p256b.name = "方案3";
    EquipSaveUsePacket p257;
    EquipSaveHeroPacket p261;
    EquipSaveIndexsPacket p274;
    p274.indexs = {2, 1, 3};
    // This factory returns a save packet that goes out under id 105, the id of the single
    // appraisal, with operate 3 and the save packet's own keys. "true|false|true" becomes
    // equipIndexs [1,3].
    EquipSavePacket hundred = EquipSavePacket::JianDing100(2, "true|false|true");
    EquipSavePacket hundredNone = EquipSavePacket::JianDing100(7, "");

    struct Case {
        BasePacket* pkt;
        const char* wire;
    } cases[] = {
        {&p4, R"({"pktId":4,"templateId":0,"equipIndex":0,"level":1})"},
        {&p104, R"({"pktId":104,"equips":[]})"},
        {&p104b, R"({"pktId":104,"equips":[3,1]})"},
        {&p105, R"({"pktId":105,"wareType":0,"operate":1})"},
        {&p106, R"({"pktId":106,"equipIndex":0,"heroIndex":0,"level":1})"},
        {&p239, R"({"pktId":239,"equipIndex":9,"heroIndex":2})"},
        {&p267, R"({"pktId":267,"equipIndex":0,"heroIndex":0,"operate":1,"xilianIndex":0})"},
        {&p273, R"({"pktId":273,"targetId":0,"equipIndex1":0,"equipIndex2":1})"},
        {&p291, R"({"pktId":291,"equipIndex":0,"heroIndex":0})"},
        {&p309, R"({"pktId":309,"equips":[]})"},
        {&p250, R"({"pktId":250,"heroIndex":0,"operate":0,"equipIndexs":[]})"},
        {&p256, R"({"pktId":256,"operate":0,"index":0,"name":"","equipIndexs":[]})"},
        {&p256b, R"({"pktId":256,"operate":1,"index":3,"name":"\u65b9\u68483","equipIndexs":[]})"},
        {&p257, R"({"pktId":257,"heroIndex":0,"pageIndex":0})"},
        {&p261, R"({"pktId":261,"operate":0,"index":0,"heroIndex":0,"pageName":""})"},
        {&p274, R"({"pktId":274,"indexs":[2,1,3]})"},
        {&hundred, R"({"pktId":105,"operate":3,"index":2,"name":"","equipIndexs":[1,3]})"},
        {&hundredNone, R"({"pktId":105,"operate":3,"index":7,"name":"","equipIndexs":[]})"},
    };
    for (const Case& c : cases) EXPECT_EQ(Wire(*c.pkt), c.wire);
}

TEST_F(EquipPacketTest, OnlyTheSingleAppraisalGoesWithoutTheWaitingIndicator) {
    EquipJianDingPacket once;
    EXPECT_TRUE(once.showWaitingPanel);
    // The flag changes only while the data is being built, so code that reads showWaitingPanel
    // before GetData still sees true.
    once.GetData();
    EXPECT_FALSE(once.showWaitingPanel);
    EquipSavePacket hundred = EquipSavePacket::JianDing100(1, "true");
    hundred.GetData();
    EXPECT_TRUE(hundred.showWaitingPanel);
}

// The text is split at "|" and an entry counts only if it is exactly "true"; other case, a
// trailing space or "1" do not. Empty entries still take up a place, so "true||true|" gives 1 and
// 3, not 1 and 2.
TEST(EquipSavePacketTest, ChosenQualitiesAreTheOneBasedTrueEntries) {
    struct Case {
        const char* setting;
        std::vector<int32_t> chosen;
    } cases[] = {
        {"", {}},
        {"true", {1}},
        {"false|false|true", {3}},
        {"true||true|", {1, 3}},
        {"TRUE|1|true ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(EquipSavePacket::ChosenPositions(c.setting), c.chosen) << c.setting;
}

} // namespace
