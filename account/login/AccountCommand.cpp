#include "account/login/AccountCommand.h"

std::string AccountCommand::KeyTime() { return {}; }
std::string AccountCommand::Sign(const std::string&) { return {}; }
std::string AccountCommand::SignedUrl(const std::string&, const Params&) { return {}; }
std::string AccountCommand::UnsignedUrl(const std::string&, const Params&) { return {}; }
