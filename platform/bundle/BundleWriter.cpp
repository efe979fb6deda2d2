#include "platform/bundle/BundleWriter.h"

#include "platform/runtime/Log.h"

#include <zip.h>

#include <filesystem>
#include <system_error>

namespace plat {

void BundleWriter::Add(std::string name, AssetKind kind, std::string data) {
    assets_.push_back(Asset{std::move(name), kind, std::move(data), true});
}

bool BundleWriter::WriteTo(const std::string& path) const {
    namespace fs = std::filesystem;
    if (assets_.empty()) { // libzip writes no file for an empty archive
        Log::Error("bundle without assets not written: " + path);
        return false;
    }
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".tmp";
    fs::remove(temp, ec);

    int err = 0;
    zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!archive) {
        Log::Error("bundle cannot be created: " + path);
        return false;
    }
    for (const auto& a : assets_) {
        const std::string entry = a.name + "." + std::string(AssetKindName(a.kind));
        // The buffer lives in assets_ until zip_close has written it.
        zip_source_t* src = zip_source_buffer(archive, a.data.data(), a.data.size(), 0);
        if (!src || zip_file_add(archive, entry.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
            if (src) zip_source_free(src);
            Log::Error("bundle entry cannot be added: " + path + " " + entry + " (" + zip_strerror(archive) + ")");
            zip_discard(archive);
            fs::remove(temp, ec);
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        Log::Error("bundle cannot be written: " + path + " (" + zip_strerror(archive) + ")");
        zip_discard(archive);
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, target, ec);
    if (ec) {
        Log::Error("bundle cannot be moved into place: " + path + " (" + ec.message() + ")");
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace plat
