#pragma once
#include "platform/device/Clipboard.h"

namespace plat {

// The desktop's clipboard through SDL (needs SDL's video part, which the window starts); it also
// keeps the record of its base.
class SdlClipboard : public Clipboard {
public:
    void Copy(std::string_view text) override;
};

} // namespace plat
