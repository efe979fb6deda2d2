#include "platform/device/StringMapFile.h"

#include "platform/json/JsonParse.h"
#include "platform/json/JsonWriter.h"
#include "platform/runtime/Log.h"
#include "platform/text/Utf.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

namespace plat {

namespace fs = std::filesystem;

StringMapFile::StringMapFile(fs::path path, std::string kind, unsigned mode)
    : path_(std::move(path)), kind_(std::move(kind)), mode_(mode) {}

void StringMapFile::Load() {
    badOnDisk_ = false;
    entries_.clear();
    if (!path_.empty()) RemoveStaleTemp();
    std::error_code ec;
    if (!fs::exists(path_, ec) && !ec) return;  // first start: nothing stored yet

    auto bad = [&](const std::string& why) {
        Log::Error("The " + kind_ + " file " + path_.string() + " is unusable (" + why +
                   "); starting empty and keeping the file");
        badOnDisk_ = true;
    };
    std::ifstream in(path_, std::ios::binary);
    if (!in) return bad("cannot be opened");
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) return bad("read error");

    JsonError error;
    const auto json = JsonParse(buf.str(), &error);
    // Only the offset: the parser's detail quotes file text, and this may be the password file.
    if (!json) return bad("not valid JSON at offset " + std::to_string(error.offset));
    if (!json->is_object()) return bad("not a JSON object");
    Map entries;
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (!it->is_string()) return bad("a value is not text");
        entries.emplace(it.key(), it->get<std::string>());
    }
    entries_ = std::move(entries);
}

std::string StringMapFile::Get(std::string_view key) const {
    // Set files every value under the cleaned key, so the same cleaning finds it; a valid key is
    // its own cleaned form.
    const auto it = Utf::IsValid(key) ? entries_.find(key) : entries_.find(Utf::Sanitize(key));
    return it == entries_.end() ? std::string() : it->second;
}

bool StringMapFile::Set(std::string_view key, std::string_view value) {
    std::string cleanKey = Utf::Sanitize(key);
    std::string cleanValue = Utf::Sanitize(value);
    const auto it = entries_.find(cleanKey);
    if (cleanValue.empty()) {
        if (it == entries_.end()) return true;
        entries_.erase(it);
    } else if (it == entries_.end()) {
        entries_.emplace(std::move(cleanKey), std::move(cleanValue));
    } else if (it->second == cleanValue) {
        return true;
    } else {
        it->second = std::move(cleanValue);
    }
    return Save();
}

// A temp file is only ever whole between its write and its rename; one found at start is what a
// write that died before the rename left. It is never read: the store is the file last renamed
// into place.
void StringMapFile::RemoveStaleTemp() {
    const fs::path temp = AtomicFile::TempPathFor(path_);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(temp, ec))) return;
    if (fs::remove(temp, ec))
        Log::Info("Removed the unfinished " + kind_ + " write " + temp.string());
    else
        Log::Error("Cannot remove the unfinished " + kind_ + " write " + temp.string() + ": " + ec.message());
}

bool StringMapFile::KeepBadFile() {
    std::error_code ec;
    fs::path keep;
    for (int n = 0; n < 100; ++n) {
        keep = path_.string() + (n == 0 ? ".bad" : ".bad." + std::to_string(n));
        if (!fs::exists(keep, ec)) break;
    }
    if (fs::exists(keep, ec)) {
        Log::Error("Too many kept " + kind_ + " files next to " + path_.string() + "; not overwriting it");
        return false;
    }
    if (fs::copy_file(path_, keep, ec)) {
        Log::Info("Kept the unusable " + kind_ + " file as " + keep.string());
        return true;
    }
    // An unreadable file cannot be copied; moving it aside keeps it just as well.
    fs::rename(path_, keep, ec);
    if (!ec) {
        Log::Info("Moved the unusable " + kind_ + " file to " + keep.string());
        return true;
    }
    Log::Error("Cannot keep the unusable " + kind_ + " file " + path_.string() + " (" +
               ec.message() + "); not overwriting it");
    return false;
}

bool StringMapFile::Save() {
    if (path_.empty()) return false;  // no usable file name: memory only, refused when made
    if (badOnDisk_) {
        if (!KeepBadFile()) return false;
        badOnDisk_ = false;
    }
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries_) object[key] = value;
    return AtomicFile::Write(path_, JsonWriter::Write(object), mode_, interrupt_);
}

} // namespace plat
