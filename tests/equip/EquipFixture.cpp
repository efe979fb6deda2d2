/*
 * Sets up the tables, the data pool and the hero source that equipment tests run on, and turns
 * short hand-written values into table rows, set bonuses and server messages. Pieces are built as
 * JSON and enter through Message, so they take the same way as real data. The constructor
 * publishes the hero source through a static pointer, which the destructor takes back.
 */
#include "EquipFixture.h"

#include "equip/EquipFeature.h"
#include "support/RegisterFeatures.h"
#include "support/EquipRows.h"

void EnsureEquipRegistered() {
    testsupport::RegisterFeatures({{"equip", &RegisterEquipFeature}});
}

EquipTest::EquipTest() {
    EnsureEquipRegistered();
    tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    tables.staticEquipTaoZhuangPool = std::make_unique<StaticEquipTaoZhuangPool>();
    pool = std::make_unique<DataPool>();
    EquipHeroSource::current = &heroes;
}

// The pointer refers to a member of this fixture, so it is cleared before that member is
// destroyed.
EquipTest::~EquipTest() { EquipHeroSource::current = nullptr; }

StaticEquipVo& EquipTest::Row(int32_t id, int32_t wareType, int32_t color, int32_t set, int32_t zhuangdeng) {
    return testsupport::AddEquipRow(tables, id, wareType, color, set, zhuangdeng, "piece" + std::to_string(id));
}

StaticEquipTaoZhuangVo& EquipTest::Set(int32_t id, const std::string& name,
                                       const std::map<int, std::pair<int32_t, double>>& steps) {
    StaticEquipTaoZhuangVo& s = tables.staticEquipTaoZhuangPool->datapool.emplace_back();
    s.id = id;
    s.taozhuangName = name;
    // A step for n pieces lands at index n - 2: 2 goes to att2 and 8 to att8. Keys outside 2 to 8
    // would index past the array.
    std::optional<std::vector<AttributeVo>>* lists[] = {&s.att2, &s.att3, &s.att4, &s.att5, &s.att6, &s.att7, &s.att8};
    for (const auto& [n, att] : steps) {
        AttributeVo a;
        a.attLogic = att.first;
        a.attValue = att.second;
        *lists[n - 2] = std::vector<AttributeVo>{a};
        // The set's size becomes its highest step: steps at 2 and 4 give 4.
        s.taozhuangMaxNum = std::max(s.taozhuangMaxNum, n);
    }
    return s;
}

nlohmann::json EquipTest::Piece(int32_t index, int32_t templateId, const std::vector<std::pair<int32_t, double>>& atts,
                                int32_t streng) {
    // Made an array explicitly, so a piece without attributes carries [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, v] : atts) list.push_back({{"l", id}, {"v", v}});
    return {{"suo", false}, {"a", index}, {"b", templateId}, {"c", 1}, {"d", 2}, {"e", streng},
            {"f", 0},       {"g", 0},     {"h", 0},          {"atts", list}};
}

void EquipTest::Message(const nlohmann::json& msg) { pool->UpdateModels(msg.dump()); }

void EquipTest::Watch(int id) {
    // The event id is part of the key, so one fixture can watch several ids. Entries at the same
    // position of events and args belong to one event.
    bus.AddListener(id, CallBackFunctionWithObject::Keyed(this, static_cast<std::uintptr_t>(id), [this, id](const EventParam& a) {
                        events.push_back(id);
                        args.push_back(a);
                    }));
}
