#pragma once
#include <string>

#include "platform/widgets/UiDriver.h"

namespace testsupport {

// The platform's UI driver, plus the headless dump tests compare against.
class UiDriver : public plat::UiDriver {
public:
    using plat::UiDriver::UiDriver;
    // The headless dump of what is drawn.
    std::string Dump() const;
};

} // namespace testsupport
