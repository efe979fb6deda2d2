// Drive files of the desktop client.
#include "FuzzSupport.h"
#include "app/DriveScript.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    (void)DriveScript::Parse(fuzz::Text(data, size), "fuzz.drive", error);
    return 0;
}
