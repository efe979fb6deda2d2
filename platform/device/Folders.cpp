/*
 * Turns names relative to the shipped or data folder into full paths and does the file work on
 * them, reporting failure through return values. Each relative name goes through Resolve first.
 * Operations that replace or delete something go through ResolveNamed on top, which also refuses
 * the data folder itself. The static helpers take no root and bypass that gate, so WriteFileIn
 * checks its bare file name on its own.
 */
#include "platform/device/Folders.h"

#include "platform/device/AtomicFile.h"
#include "platform/device/FileBatch.h"
#include "platform/runtime/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace plat {

namespace fs = std::filesystem;

Folders::Folders(fs::path shippedFolder, fs::path dataFolder)
    : shipped_(std::move(shippedFolder)), data_(std::move(dataFolder)) {
    // A failure is logged rather than thrown, so the object still gets built and the shipped
    // folder stays readable.
    std::error_code ec;
    fs::create_directories(data_, ec);
    if (ec) Log::Error("Cannot create data folder " + data_.string() + ": " + ec.message());
}

std::optional<fs::path> Folders::Resolve(std::string_view relative, Root root) const {
    const fs::path& base = root == Root::Data ? data_ : shipped_;
    const fs::path rel{std::string(relative)};
    // Joining an absolute path onto base would replace base entirely, so a root path is refused
    // before the join.
    bool bad = relative.find('\0') != std::string_view::npos || rel.has_root_path();
    // Any ".." part is refused, even in "a/../b", which would stay inside.
    for (const auto& part : rel)
        if (part == "..") bad = true;
    if (bad) {
        Log::Error("Refused path outside the app folders: " + std::string(relative));
        return std::nullopt;
    }
    // Normalising drops "." parts: "a/./b" under "/d" becomes "/d/a/b".
    return (base / rel).lexically_normal();
}

std::optional<fs::path> Folders::ResolveNamed(std::string_view relative, const char* action) const {
    auto path = Resolve(relative);
    // Normalising first reduces spellings such as "././" to ".", so they count as the root too.
    // DeleteFolder relies on this, as its remove_all would otherwise empty the whole data folder.
    const fs::path named = fs::path(std::string(relative)).lexically_normal();
    if (path && (named.empty() || named == "." || named == "./")) {
        Log::Error(std::string("Refused to ") + action + " the data folder itself");
        return std::nullopt;
    }
    return path;
}

bool Folders::WriteFile(std::string_view relative, std::string_view bytes) const {
    const auto path = ResolveNamed(relative, "overwrite");
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(path->parent_path(), ec);
    return AtomicFile::Write(*path, bytes);
}

bool Folders::WriteFile(std::string_view relative, std::string_view bytes, FileBatch& batch) const {
    const auto path = ResolveNamed(relative, "overwrite");
    return path && batch.Write(*path, bytes);
}

std::optional<std::string> Folders::ReadFile(std::string_view relative, Root root) const {
    const auto path = Resolve(relative, root);
    std::error_code ec;
    // On Linux a stream can open a folder, so folders are turned away before the open.
    if (!path || fs::is_directory(*path, ec)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buf;
    // An empty file copies nothing and sets failbit on buf alone, so the result is an empty
    // string, not nullopt.
    buf << in.rdbuf();
    if (in.bad()) {
        Log::Error("Cannot read file " + path->string());
        return std::nullopt;
    }
    return std::move(buf).str();
}

std::vector<std::string> Folders::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Skipping the LF of a CR LF pair keeps it from adding an empty line. "a\r\nb\n\nc" gives
        // "a", "b", "", "c", the last from the tail after the loop.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> Folders::ReadLines(std::string_view relative, Root root) const {
    const auto text = ReadFile(relative, root);
    return text ? SplitLines(*text) : std::vector<std::string>{};
}

bool Folders::Exists(std::string_view relative, Root root) const {
    const auto path = Resolve(relative, root);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

bool Folders::DeleteFile(std::string_view relative) const {
    const auto path = ResolveNamed(relative, "delete");
    if (!path) return false;
    std::error_code ec;
    // fs::remove would also delete an empty folder, hence this check.
    if (fs::is_directory(*path, ec)) {
        Log::Error("Not a file: " + path->string());
        return false;
    }
    fs::remove(*path, ec);
    if (ec) Log::Error("Cannot delete file " + path->string() + ": " + ec.message());
    return !ec;
}

bool Folders::CreateFolder(std::string_view relative) const {
    const auto path = Resolve(relative);
    if (!path) return false;
    std::error_code ec;
    // An existing folder sets no error, so success is read from ec, not from the return value.
    fs::create_directories(*path, ec);
    if (ec) Log::Error("Cannot create folder " + path->string() + ": " + ec.message());
    return !ec;
}

bool Folders::DeleteFolder(std::string_view relative) const {
    const auto path = ResolveNamed(relative, "delete");
    if (!path) return false;
    std::error_code ec;
    fs::remove_all(*path, ec);
    if (ec) Log::Error("Cannot delete folder " + path->string() + ": " + ec.message());
    return !ec;
}

fs::path Folders::UserDesktop() {
    // A variable set to empty text counts as unset.
    if (const char* xdg = std::getenv("XDG_DESKTOP_DIR"); xdg && *xdg) return fs::path(xdg);
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / "Desktop";
    return {};
}

// Checked on each call, so a desktop that disappears later falls back to the data folder.
fs::path Folders::DesktopFolder() const { return IsExistingDirectory(desktop_) ? desktop_ : data_; }

bool Folders::IsExistingDirectory(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool Folders::WriteFileIn(const fs::path& folder, std::string_view fileName, std::string_view bytes) {
    const fs::path name{std::string(fileName)};
    // "a/b" and "a/" differ from their own filename(), but "." and ".." equal theirs and need
    // naming.
    if (fileName.empty() || fileName.find('\0') != std::string_view::npos || name != name.filename() || name == "." || name == "..") {
        Log::Error("Refused file name " + std::string(fileName));
        return false;
    }
    if (!IsExistingDirectory(folder)) {
        Log::Error("Not a folder: " + folder.string());
        return false;
    }
    return AtomicFile::Write(folder / name, bytes);
}

} // namespace plat
