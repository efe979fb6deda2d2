// The sandbox's game-server scripts, then one request of each scripted pktId looked up in them.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "sandbox/GameScript.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto script = sandbox::GameScript::Parse(std::string(fuzz::Text(data, size)), &error);
    if (!script) return 0;
    (void)script->ConnectRules();
    const nlohmann::json request = {{"pktId", 0}, {"userName", "x"}};
    for (int id : {0, 1, 2, -1}) (void)script->FindRequestRule(id, request);
    return 0;
}
