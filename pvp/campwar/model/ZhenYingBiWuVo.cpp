/*
 * Copies one finals bout from JSON into the fields, each key read on its own. The model calls
 * Update again on bouts it already holds, so a key that fails to read leaves the value of an
 * earlier message, not a default.
 */
#include "pvp/campwar/model/ZhenYingBiWuVo.h"

#include <nlohmann/json.hpp>

#include "pvp/campwar/model/ZhenYingRead.h"

namespace {
constexpr const char* kWhere = "ZhenYingBiWuVo pd 1120";
} // namespace

void ZhenYingBiWuVo::Update(const nlohmann::json& e) {
    using namespace ZhenYingRead;
    String(e, "a", roleId1, kWhere);
    Int(e, "b", total1, kWhere);
    String(e, "c", roleName1, kWhere);
    Int(e, "d", templateId1, kWhere);
    String(e, "e", roleId2, kWhere);
    Int(e, "f", total2, kWhere);
    String(e, "g", roleName2, kWhere);
    Int(e, "h", templateId2, kWhere);
    Int(e, "i", rank, kWhere);
    String(e, "j", winId, kWhere);
    Int(e, "ya1", ya1, kWhere);
    Int(e, "ya2", ya2, kWhere);
    // A list that reads is replaced whole, so a shorter one leaves no tail of the old.
    IntList(e, "dw11", dw11, kWhere);
    IntList(e, "dw12", dw12, kWhere);
    IntList(e, "dw13", dw13, kWhere);
    Int(e, "zl11", zl11, kWhere);
    Int(e, "zl12", zl12, kWhere);
    Int(e, "zl13", zl13, kWhere);
    Int(e, "zc1", zc1, kWhere);
    IntList(e, "dw21", dw21, kWhere);
    IntList(e, "dw22", dw22, kWhere);
    IntList(e, "dw23", dw23, kWhere);
    Int(e, "zl21", zl21, kWhere);
    Int(e, "zl22", zl22, kWhere);
    Int(e, "zl23", zl23, kWhere);
    Int(e, "zc2", zc2, kWhere);
    // Has comes first because Int would log an error for an absent key.
    if (Has(e, "zhuanshen1")) Int(e, "zhuanshen1", zhuanshen1, kWhere);
    if (Has(e, "zhuanshen2")) Int(e, "zhuanshen2", zhuanshen2, kWhere);
    IntList(e, "jx1", jx1, kWhere);
    IntList(e, "jx2", jx2, kWhere);
}
