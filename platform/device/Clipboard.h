#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The system clipboard as the game uses it: copy a text. This one keeps what was copied and
// logs its length; a host with a real clipboard derives from it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void Copy(std::string_view text);

    // The clipboard the host installed, else one recording instance for the whole run.
    static Clipboard& Current();
    // nullptr: back to the recording instance. The host keeps what it installs alive.
    static void Install(Clipboard* clipboard);

    // The last text copied (empty before any copy) and every copy in order.
    const std::string& Text() const;
    const std::vector<std::string>& Copied() const { return copied_; }

private:
    std::vector<std::string> copied_;
};

} // namespace plat
