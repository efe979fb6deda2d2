#include "core/ResponseSuccessData.h"

#include <nlohmann/json.hpp>

#include "core/MsgReader.h"

// All four keys are required; if one read throws, the previous result stays whole.
void ResponseSuccessData::Update(const nlohmann::json& msg) {
    const MsgReader r(msg);
    ResponseSuccessData next;
    next.successType = r.Int32("a");
    next.param1 = r.Int32("b");
    next.param2 = r.String("c");
    next.requestId = r.Int32("d");
    *this = std::move(next);
}
