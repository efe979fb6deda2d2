#pragma once
#include <filesystem>
#include <string>

namespace sandboxtest {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes a file below the folder, making its parent folders.
    void Write(const std::string& relative, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

} // namespace sandboxtest
