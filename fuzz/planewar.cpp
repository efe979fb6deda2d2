// The plane war's season state (pd 1134): a JSON object whose listed players carry their best
// battle as the text of another JSON object. Read into a fresh record as the model does; a
// rejected message must throw MessageError and nothing else.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "core/MsgReader.h"
#include "platform/json/JsonParse.h"
#include "pvp/planewar/model/WeiMianZhanData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto msg = plat::JsonParse(fuzz::Text(data, size));
    if (!msg) return 0;
    WeiMianZhanData fresh;
    try {
        fresh.Update(*msg);
    } catch (const MessageError&) {
        return 0;
    }
    // Every listed player kept its pairing with the scores it was read with.
    for (const auto& role : fresh.roles)
        if (!role) std::abort();
    return 0;
}
