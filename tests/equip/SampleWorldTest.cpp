/*
 * Loads the shipped equipment tables and the sandbox's start messages from the source folder and
 * checks that they fit together. Table rows go in first, then the messages, and LogCapture stands
 * from before the first load, so an error logged in either step fails the test.
 */
#include "EquipFixture.h"

#include <fstream>
#include <set>
#include <sstream>

#include "equip/save/EquipSaveModel.h"
#include "support/LogCapture.h"

namespace {

// A file that can't be opened gives an empty string; binary mode keeps the CR LF pairs that Lines
// splits on.
std::string Read(const std::string& relative) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The views point into text, which must outlive them. Text that ends in a line break gives an
// empty last line, and a lone LF does not split.
std::vector<std::string_view> Lines(const std::string& text) {
    std::vector<std::string_view> out;
    std::string_view rest(text);
    for (size_t at; (at = rest.find("\r\n")) != std::string_view::npos; rest.remove_prefix(at + 2)) out.push_back(rest.substr(0, at));
    out.push_back(rest);
    return out;
}

// The sandbox's start-up equipment against the shipped tables: every piece reads and has a row.
TEST_F(EquipTest, TheSampleWorldsPiecesMatchTheShippedTables) {
    const std::string equip = Read("res/Config/Equip.txt"), sets = Read("res/Config/EquipTaoZhuang.txt");
    testsupport::LogCapture log;
    tables.staticEquipPool->AddData(Lines(equip));
    tables.staticEquipTaoZhuangPool->AddData(Lines(sets));
    const nlohmann::json start = nlohmann::json::parse(Read("sandbox/world/game/start/30-equip.json"));
    for (const nlohmann::json& msg : start["messages"]) Message(msg);
    // front() is evaluated only when the check fails, so there is an error to print.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    // Stops on a short bag; on an empty one the loop below would check nothing.
    ASSERT_GE(model().items.size(), 40u);
    std::set<int32_t> kinds;
    bool sealed = false;
    for (const auto& e : model().items) {
        const StaticEquipVo* row = tables.staticEquipPool->GetStaticDataVo(e->equipTemlateId);
        ASSERT_NE(row, nullptr) << e->equipTemlateId;
        kinds.insert(row->wareType);
        sealed = sealed || (e->fengying && row->zhuangdeng > 0);
    }
    EXPECT_EQ(kinds.size(), 9u) << "every slot kind, both weapon kinds";
    EXPECT_TRUE(sealed);
    const StaticEquipTaoZhuangVo* six = tables.staticEquipTaoZhuangPool->GetStaticDataVo(4);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->GetAttribute().size(), 3u);
    EXPECT_EQ(tables.staticEquipPool->GetTaoZhuangData(4).size(), 6u);

    const EquipSaveModel& save = *pool->equipSaveModel;
    EXPECT_EQ(save.cells.size(), 3u);
    EXPECT_EQ(save.GetEmptyConfig(), 3);
}

} // namespace
