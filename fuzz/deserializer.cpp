// The binary deserializer: a read template built from the input's first bytes, then the data.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "core/Deserializer.h"

namespace {

// Byte codes: 1..9 a type tag, 10 opens a nested template, 11 closes it, 0 ends the template.
ReadTemplate BuildTemplate(const uint8_t*& p, const uint8_t* end, int depth, int& entries) {
    ReadTemplate t;
    while (p < end && entries < 32) {
        const int code = *p++ % 12;
        if (code == 0) break;
        if (code == 11) {
            if (depth > 0) break;
            continue;
        }
        ++entries;
        if (code == 10) {
            if (depth < 4) t.emplace_back(BuildTemplate(p, end, depth + 1, entries));
            continue;
        }
        t.emplace_back(static_cast<DataType>(code));
    }
    return t;
}

size_t CountValues(const SerialList& list) {
    size_t n = list.size();
    for (const SerialValue& v : list)
        if (const auto* inner = std::get_if<SerialList>(&v.v)) n += CountValues(*inner);
    return n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    int entries = 0;
    const ReadTemplate ary = BuildTemplate(p, end, 0, entries);

    Deserializer d;
    d.ReadBuff.assign(p, end);
    const SerialList got = d.DeserializerData(ary);
    // Each budgeted value may carry at most one template's worth of unbudgeted ones (counts).
    const size_t budget = Deserializer::kBudgetFloor + Deserializer::kBudgetPerByte * d.ReadBuff.size();
    if (CountValues(got) > 4 * (budget + 1) * static_cast<size_t>(entries + 1)) std::abort();

    Deserializer().DeserializerData(std::vector<uint8_t>(p, end), [](std::string) {});
    return 0;
}
