/*
 * Fills an equipment record from a JSON message and derives zhanli from its attributes. Update
 * takes the full record and computes zhanli, while UpdateJianDing takes fewer fields and sets it
 * to 0. Both read into temporaries first and change the record only when the whole message is
 * valid. Inside, a bad field is raised as MessageError; it is caught before returning and becomes
 * false with the reason in why.
 */
#include "ui/text/EquipVo.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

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
    // Two 32-bit values cannot overflow a 64-bit sum, so clamping afterwards is enough.
    const int64_t s = int64_t(a) + int64_t(b);
    if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(s);
}

// "atts": [{"l": id, "v": value}, ...]; throws MessageError on any bad entry.
std::vector<AttributeVo> ReadAtts(const nlohmann::json& arr) {
    if (!arr.is_array()) MsgReader::Fail("atts", "a list");
    std::vector<AttributeVo> out;
    out.reserve(arr.size());
    for (const nlohmann::json& a : arr) {
        AttributeVo att;
        if (!plat::GetInt32(a, "l", att.attLogic)) MsgReader::Fail("atts.l", "a 32-bit integer");
        if (!plat::GetDouble(a, "v", att.attValue)) MsgReader::Fail("atts.v", "a number");
        out.push_back(att);
    }
    return out;
}

// Runs read and turns a MessageError into false plus its text. Other exceptions pass through, and
// on success why is left as it was.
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

// Codes without a case weigh 0 and add nothing to zhanli.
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

// Each product is cut to an integer before it is added, so fractions do not build up across
// attributes. At strengthen level 10, a first attribute of code 35 and value 105 becomes 115 and
// adds 23; a second of code 1 and value 10 adds 12, giving 35.
int32_t EquipVo::ComputeZhanLi(const std::vector<AttributeVo>& atts, int32_t strengLevel) {
    int32_t sum = 0;
    for (size_t i = 0; i < atts.size(); ++i) {
        double v = atts[i].attValue;
        // Only the attribute in first place grows with the strengthen level, by 1% a level, so the
        // order of the list affects the result and must be kept as it arrived.
        if (i == 0) v = Trunc(v * (strengLevel * 0.01 + 1));
        const double w = ZhanLiWeight(atts[i].attLogic);
        if (w != 0) sum = SaturatingAdd(sum, Trunc(v * w));
    }
    return sum;
}

// For callers that have no use for the reason.
bool EquipVo::Update(const nlohmann::json& o) {
    std::string why;
    return Update(o, why);
}

bool EquipVo::Update(const nlohmann::json& o, std::string& why) {
    if (!o.is_object()) {
        why = "not an object";
        return false;
    }
    // One pass over the members (a bag arrives with hundreds of pieces), into locals first, so
    // a bad element leaves this record untouched.
    enum : unsigned { kSuo = 1, kAtts = 2, kInts = 4 }; // kInts << i for "a".."h"
    static constexpr char kIntKeys[] = "abcdefgh";
    int32_t ints[8] = {};
    bool nextSuo = false;
    std::optional<bool> j, k;
    std::vector<AttributeVo> atts;
    unsigned seen = 0;
    try {
        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::string& key = it.key();
            const nlohmann::json& v = it.value();
            if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'h') {
                const int i = key[0] - 'a';
                if (!plat::AsInt32(v, ints[i])) MsgReader::Fail(key, "a 32-bit integer");
                // The bits for "a" to "h" start at 4, above the two flags kSuo and kAtts, so one
                // word records all ten required fields.
                seen |= kInts << i;
            } else if (key == "j" || key == "k") {
                // A null "j" or "k" counts as absent. These two are optional, and fengying or
                // strengSuo then keeps its present value.
                if (v.is_null()) continue;
                bool b = false;
                if (!plat::AsBool(v, b)) MsgReader::Fail(key, "a flag");
                (key == "j" ? j : k) = b;
            } else if (key == "suo") {
                if (!plat::AsBool(v, nextSuo)) MsgReader::Fail(key, "a flag");
                seen |= kSuo;
            } else if (key == "atts") {
                atts = ReadAtts(v);
                seen |= kAtts;
            }
        }
        // Members can come in any order, so a missing field shows only after the full pass. A bad
        // value is therefore reported ahead of a missing field.
        if (!(seen & kSuo)) throw MessageError("field \"suo\" missing");
        for (int i = 0; i < 8; ++i)
            if (!(seen & (kInts << i))) throw MessageError(std::string("field \"") + kIntKeys[i] + "\" missing");
        if (!(seen & kAtts)) throw MessageError("field \"atts\" missing");
    } catch (const MessageError& e) {
        why = e.what();
        return false;
    }
    // The message has been accepted as a whole; from here on the record changes.
    suo = nextSuo;
    index = ints[0];
    equipTemlateId = ints[1];
    minAttack = ints[2];
    maxAttack = ints[3];
    strengLevel = ints[4];
    xilianTimes = ints[5];
    xilianIndex = ints[6];
    xilianAttLogic = ints[7];
    if (j) fengying = *j;
    if (k) strengSuo = *k;
    attributes = std::move(atts);
    // Must follow the assignments above, because it works from the new attributes and strengthen
    // level.
    zhanli = ComputeZhanLi(attributes, strengLevel);
    return true;
}

bool EquipVo::UpdateJianDing(const nlohmann::json& o) {
    std::string why;
    return UpdateJianDing(o, why);
}

bool EquipVo::UpdateJianDing(const nlohmann::json& o, std::string& why) {
    // Starting from a copy keeps the fields this message does not carry, such as suo, fengying and
    // the xilian values.
    EquipVo next = *this;
    const bool ok = Guarded(o, why, [&](const MsgReader& r) {
        next.index = r.Int32("a");
        next.equipTemlateId = r.Int32("b");
        next.minAttack = r.Int32("c");
        next.maxAttack = r.Int32("d");
        next.strengLevel = r.Int32("e");
        const nlohmann::json* arr = plat::GetMember(o, "atts");
        if (!arr) throw MessageError("field \"atts\" missing");
        next.attributes = ReadAtts(*arr);
    });
    if (!ok) return false;
    // The attributes are new, so the earlier zhanli no longer belongs to them; it is cleared here
    // and not recomputed as in Update.
    next.zhanli = 0;
    *this = std::move(next);
    return true;
}
