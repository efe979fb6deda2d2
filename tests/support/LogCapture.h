#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Collects every log line while alive; restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    // True when some line contains the fragment.
    bool Contains(const std::string& fragment) const;
    void Clear();

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::function<void(bool, std::string_view)> previous_;
};

} // namespace testsupport
