/*
 * Builds the JSON object of a request just before it is sent. WriteData is the entry point:
 * without a script patch for the class it runs the virtual GetData, otherwise it makes the
 * envelope once and lets the script extend it. The envelope values come from the DataPool
 * singleton, which must exist by then.
 */
#include "core/BasePacket.h"

#include <nlohmann/json.hpp>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/DataPool.h"
#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"

namespace {
// The request's own class name, as the patch slots name it (without any namespace).
std::string ClassName(const BasePacket& pkt) {
    int status = 0;
    // __cxa_demangle returns a malloc buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(pkt).name(), nullptr, nullptr, &status),
                                               std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(typeid(pkt).name());
    const auto colons = full.rfind("::");
    // "ui::HeatPacket" becomes "HeatPacket"; a name without "::" stays whole.
    return colons == std::string::npos ? full : full.substr(colons + 2);
}
} // namespace

BasePacket::~BasePacket() = default;

nlohmann::ordered_json BasePacket::GetData() {
    DataPool& pool = *DataPool::instance;
    pIndex = pool.GetPacketIndex(pktId);
    keyTime = int(pool.GetServerTime() / 1000);
    // The key is derived from the same keyTime that is sent with it, so keyTime must be set first.
    key = pool.GetKey(std::to_string(keyTime)).substr(0, 6);
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["pktId"] = pktId;
    data["keyTime"] = keyTime;
    data["key"] = key;
    data["pIn"] = pIndex;
    return data;
}

nlohmann::ordered_json HeatPacket::GetData() {
    showWaitingPanel = false;
    return BasePacket::GetData();
}

nlohmann::ordered_json BasePacket::WriteData() {
    plat::PatchHooks* patches = plat::PatchHooks::Active();
    if (!patches) return GetData();
    const std::string key = ClassName(*this) + ".GetData";
    if (!patches->Has(key)) return GetData();
    nlohmann::ordered_json data = BasePacket::GetData(); // signed: the counter moves once
    nlohmann::json out;
    // The script call takes plain json, so the ordered object is converted through its text.
    const auto result = patches->Call(key, {plat::ScriptArg(nlohmann::json::parse(data.dump()))}, &out);
    if (!result.ok || !out.is_object()) {
        plat::Log::Error(key + " gave no request object; only the envelope is sent");
        return data;
    }
    // The envelope keeps its place at the front; the script's own keys follow.
    for (auto& [k, v] : out.items()) data[k] = nlohmann::ordered_json::parse(v.dump());
    return data;
}
