/*
 * Gives a test a directory of its own through one owned TempDir, and resolves relative paths
 * against it for writing and reading files.
 */
#pragma once
#include "support/TestGame.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A temp folder per test with file helpers for bundle fixtures.
class TempFolder {
public:
    std::string Path(const std::string& rel = {}) const {
        return rel.empty() ? dir_.path().string() : (dir_.path() / rel).string();
    }
    std::string Write(const std::string& rel, const std::string& content) const {
        auto p = dir_.path() / rel;
        std::filesystem::create_directories(p.parent_path());
        // Binary mode keeps the bytes as given. The unnamed stream closes at the end of this
        // statement, so the file is complete before its path is returned.
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    std::string Read(const std::string& rel) const {
        std::ifstream in(dir_.path() / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    testsupport::TempDir dir_;
};
