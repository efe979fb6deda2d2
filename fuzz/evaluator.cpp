// The arithmetic written as text: with and without brackets, and the two-operand forms (the
// operands split at the first line feed).
#include "FuzzSupport.h"
#include "core/MakeJjcc.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string s(fuzz::Text(data, size));
    (void)MakeJjcc::sizeyunsuan(s);
    (void)MakeJjcc::yunsuanjibie(s);
    const size_t cut = s.find('\n');
    if (cut != std::string::npos) {
        const std::string a = s.substr(0, cut), b = s.substr(cut + 1);
        (void)MakeJjcc::addMake(a, b);
        (void)MakeJjcc::reduceMake(a, b);
        (void)MakeJjcc::multipliedMake(a, b);
        (void)MakeJjcc::divideMake(a, b);
    }
    return 0;
}
