#pragma once
#include <string>

// The two steps of an SMS code request: the first asks for a token, the second spends it. The
// second step's sign is made from the token, not from the time.
struct SmsCodeCommand {
    static std::string Step1(const std::string& path, const std::string& phone);
    // Built with an "&" between the keyTime digits and "operate": without it the server would
    // read "operate" as part of keyTime.
    static std::string Step2(const std::string& path, const std::string& phone, const std::string& token);
};
