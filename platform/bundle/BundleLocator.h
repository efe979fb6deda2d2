#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Names and places of bundle files. A resource path's bundle is the path in lower case with ".ab"
// appended unless it already holds ".ab" ("Config/Hero" -> "config/hero.ab",
// "luaHotFix/luatable.ab" -> "luahotfix/luatable.ab"). The bundletool writes exactly these names.
class BundleLocator {
public:
    static std::string BundleNameFor(std::string_view resourcePath);
    static std::string ToLower(std::string_view text);

    // A relative path that stays below its folder: not empty, no leading "/" or "\", no drive
    // letter, no ".." part. Bundle names from a downloaded manifest go through this too.
    static bool IsSafeRelativePath(std::string_view path);
    static bool FileExists(const std::string& path);

    // The writable copy wins over the shipped one: writable/name when that file exists, then the
    // same with backslashes made slashes, else shipped/name without a test (the caller tests it).
    // None (logged) for a name that would leave its folder. The name is used as given.
    static std::optional<std::string> Locate(const std::string& writableFolder, const std::string& shippedFolder,
                                             std::string_view name);

    static std::string Join(std::string_view folder, std::string_view name);
};

} // namespace plat
