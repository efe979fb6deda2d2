#include "ui/text/EquipVo.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "core/MsgReader.h"
#include "platform/json/JsonGet.h"

namespace {

// Toward zero into 32 bits; values beyond the range saturate and NaN gives 0, so no attribute
// value from a message can make the conversion undefined.
int32_t Trunc(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t s = int64_t(a) + int64_t(b);
    if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(s);
}

// "atts": [{"l": id, "v": value}, ...]; throws MessageError on any bad entry.
std::vector<AttributeVo> ReadAtts(const nlohmann::json& o) {
    const nlohmann::json* arr = plat::GetMember(o, "atts");
    if (!arr) throw MessageError("field \"atts\" missing");
    if (!arr->is_array()) MsgReader::Fail("atts", "a list");
    std::vector<AttributeVo> out;
    out.reserve(arr->size());
    for (const nlohmann::json& a : *arr) {
        AttributeVo att;
        if (!plat::GetInt32(a, "l", att.attLogic)) MsgReader::Fail("atts.l", "a 32-bit integer");
        if (!plat::GetDouble(a, "v", att.attValue)) MsgReader::Fail("atts.v", "a number");
        out.push_back(att);
    }
    return out;
}

template <class F>
bool Guarded(const nlohmann::json& o, std::string& why, F&& read) {
    if (!o.is_object()) {
        why = "not an object";
        return false;
    }
    try {
        read(MsgReader(o));
        return true;
    } catch (const MessageError& e) {
        why = e.what();
        return false;
    }
}

} // namespace

double EquipVo::ZhanLiWeight(int32_t attLogic) {
    switch (attLogic) {
    case 1: return 1.23;
    case 2: return 1.5;
    case 3: return 2.25;
    case 4: return 1.5;
    case 6: return 0.04;
    case 9: return 0.24;
    case 11: return 0.48;
    case 12: return 5;
    case 14: return 5;
    case 26: return 5;
    case 35: return 0.2;
    case 36: return 0.48;
    case 37: return 3;
    case 38: return 1.56;
    default: return 0;
    }
}

int32_t EquipVo::ComputeZhanLi(const std::vector<AttributeVo>& atts, int32_t strengLevel) {
    int32_t sum = 0;
    for (size_t i = 0; i < atts.size(); ++i) {
        double v = atts[i].attValue;
        if (i == 0) v = Trunc(v * (strengLevel * 0.01 + 1));
        const double w = ZhanLiWeight(atts[i].attLogic);
        if (w != 0) sum = SaturatingAdd(sum, Trunc(v * w));
    }
    return sum;
}

bool EquipVo::Update(const nlohmann::json& o) {
    std::string why;
    return Update(o, why);
}

bool EquipVo::Update(const nlohmann::json& o, std::string& why) {
    // Read everything into a copy first, so a bad element leaves this record untouched.
    EquipVo next = *this;
    const bool ok = Guarded(o, why, [&](const MsgReader& r) {
        next.suo = r.Bool("suo");
        next.index = r.Int32("a");
        next.equipTemlateId = r.Int32("b");
        next.minAttack = r.Int32("c");
        next.maxAttack = r.Int32("d");
        next.strengLevel = r.Int32("e");
        next.xilianTimes = r.Int32("f");
        next.xilianIndex = r.Int32("g");
        next.xilianAttLogic = r.Int32("h");
        if (auto j = r.OptBool("j")) next.fengying = *j;
        if (auto k = r.OptBool("k")) next.strengSuo = *k;
        next.attributes = ReadAtts(o);
    });
    if (!ok) return false;
    next.zhanli = ComputeZhanLi(next.attributes, next.strengLevel);
    *this = std::move(next);
    return true;
}

bool EquipVo::UpdateJianDing(const nlohmann::json& o) {
    std::string why;
    return UpdateJianDing(o, why);
}

bool EquipVo::UpdateJianDing(const nlohmann::json& o, std::string& why) {
    EquipVo next = *this;
    const bool ok = Guarded(o, why, [&](const MsgReader& r) {
        next.index = r.Int32("a");
        next.equipTemlateId = r.Int32("b");
        next.minAttack = r.Int32("c");
        next.maxAttack = r.Int32("d");
        next.strengLevel = r.Int32("e");
        next.attributes = ReadAtts(o);
    });
    if (!ok) return false;
    next.zhanli = 0;
    *this = std::move(next);
    return true;
}
