#include "account/register/SmsCodeCommand.h"

#include "account/login/AccountCommand.h"
#include "core/DataPool.h"

std::string SmsCodeCommand::Step1(const std::string& path, const std::string& phone) {
    const std::string keyTime = AccountCommand::KeyTime();
    return AccountCommand::UnsignedUrl(path, {{"MOBILE", phone},
                                              {"sign", AccountCommand::Sign(keyTime)},
                                              {"keyTime", keyTime},
                                              {"operate", "getcodedata"}});
}

std::string SmsCodeCommand::Step2(const std::string& path, const std::string& phone, const std::string& token) {
    std::string sign;
    if (DataPool::instance) {
        const std::string digest = DataPool::instance->GetKey(token);
        if (digest.size() >= 7) sign = digest.substr(1, 6);
    }
    return AccountCommand::UnsignedUrl(path, {{"MOBILE", phone},
                                              {"keyTime", AccountCommand::KeyTime()},
                                              {"operate", "usecodedata"},
                                              {"codedata", token},
                                              {"sign", sign}});
}
