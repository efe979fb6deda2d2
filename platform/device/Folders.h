#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class FileBatch;

// The two folders of the app, chosen by the host: the shipped folder (read-only content that
// came with the package) and the writable data folder (settings, downloads). Every name given
// here is relative to one of them; an absolute path or a ".." part is refused with a logged
// error, so no outside text can make the client read or write elsewhere.
class Folders {
public:
    enum class Root { Shipped, Data };

    // Creates the data folder when it is missing.
    Folders(std::filesystem::path shippedFolder, std::filesystem::path dataFolder);

    const std::filesystem::path& ShippedFolder() const { return shipped_; }
    const std::filesystem::path& DataFolder() const { return data_; }

    // The full path of `relative` inside `root`, or nullopt (logged) when it would leave it.
    // An empty name or "." is the root itself.
    std::optional<std::filesystem::path> Resolve(std::string_view relative, Root root = Root::Data) const;

    // Replaces the whole file atomically (data folder only; parent folders are created).
    bool WriteFile(std::string_view relative, std::string_view bytes) const;
    // The same, its flush to disk left to `batch` (FileBatch::SyncInBackground).
    bool WriteFile(std::string_view relative, std::string_view bytes, FileBatch& batch) const;
    // The file's bytes, or nullopt when it is missing or unreadable.
    std::optional<std::string> ReadFile(std::string_view relative, Root root = Root::Data) const;
    // The file's lines, split at CR LF, LF or CR; a final line end adds no empty line.
    // Empty when the file is missing or unreadable.
    std::vector<std::string> ReadLines(std::string_view relative, Root root = Root::Data) const;
    bool Exists(std::string_view relative, Root root = Root::Data) const;
    // A missing file is no error.
    bool DeleteFile(std::string_view relative) const;
    bool CreateFolder(std::string_view relative) const;
    // Deletes the folder and everything in it; a missing folder is no error. Never the root.
    bool DeleteFolder(std::string_view relative) const;

    static std::vector<std::string> SplitLines(std::string_view text);

    // The user's desktop as the host found it (XDG_DESKTOP_DIR, else ~/Desktop); empty for none.
    static std::filesystem::path UserDesktop();
    void SetDesktopFolder(std::filesystem::path folder) { desktop_ = std::move(folder); }
    // The desktop when it exists, else the data folder: files the player asked for go there.
    std::filesystem::path DesktopFolder() const;
    // A folder that exists now (a file of that name, an empty or a missing path is none).
    static bool IsExistingDirectory(const std::filesystem::path& path);
    // Replaces `fileName` (a bare name, no folders) inside an existing `folder`, atomically.
    static bool WriteFileIn(const std::filesystem::path& folder, std::string_view fileName, std::string_view bytes);

private:
    std::optional<std::filesystem::path> ResolveNamed(std::string_view relative, const char* action) const;

    std::filesystem::path shipped_;
    std::filesystem::path data_;
    std::filesystem::path desktop_;
};

} // namespace plat
