#include "platform/bundle/BundleLocator.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace plat {

std::string BundleLocator::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string BundleLocator::BundleNameFor(std::string_view resourcePath) {
    std::string name = ToLower(resourcePath);
    if (name.find(".ab") == std::string::npos) name += ".ab";
    return name;
}

bool BundleLocator::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.size() >= 2 && path[1] == ':') return false;
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool BundleLocator::FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string BundleLocator::Join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

std::optional<std::string> BundleLocator::Locate(const std::string& writableFolder, const std::string& shippedFolder,
                                                 std::string_view name) {
    if (!IsSafeRelativePath(name)) {
        Log::Error("bundle name leaves its folder, refused: " + std::string(name));
        return std::nullopt;
    }
    std::string writable = Join(writableFolder, name);
    if (FileExists(writable)) return writable;
    std::string slashed = writable;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    if (FileExists(slashed)) return slashed;
    return Join(shippedFolder, name);
}

} // namespace plat
