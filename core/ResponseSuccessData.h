#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>

// The last generic result message (pd 1004). Listeners of event 1004 read it from the
// player-data root right after it was overwritten.
class ResponseSuccessData {
public:
    void Update(const nlohmann::json& msg);

    int successType = 0; // a ResponseSuccessTypeDefine value
    int param1 = 0;
    std::string param2;  // e.g. rewards: "type|id|count#type|id|count"
    int requestId = 0;   // pktId of the request answered
};
