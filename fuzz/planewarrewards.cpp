// The reward text of a claimed plane-war support mail ("type|id|count" items joined by "#", from
// the generic result's message): merged into one entry per kind. Every entry must be three
// numbers again.
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/text/Split.h"
#include "pvp/planewar/finals/WeiMianZhanEmailRewardPanel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const std::string& entry : WeiMianZhanEmailRewardPanel::Merge(std::string(fuzz::Text(data, size))))
        if (plat::Split(entry, "|").size() != 3) std::abort();
    return 0;
}
