// The home's read list as the preference store keeps it: a JSON array of diary times. A text
// that reads must write back to the same times.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "home/model/JiaYuanModel.h"
#include "platform/json/JsonParse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto times = JiaYuanModel::ParseReadLog(std::string(fuzz::Text(data, size)));
    if (!times) return 0;
    const auto again = JiaYuanModel::ParseReadLog(nlohmann::json(*times).dump());
    if (!again || *again != *times) std::abort();
    return 0;
}
