#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Opens a web page in the platform's browser. This one keeps and logs the addresses; a host
// that can start a browser derives from it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(std::string_view url);

    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

} // namespace plat
