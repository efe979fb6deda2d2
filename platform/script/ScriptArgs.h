#pragma once
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/script/ScriptEnv.h"

namespace plat {

// Readers of the arguments a script hands to a native function. A native function throws to
// raise a Lua error at the script's own line.
using ScriptArgs = std::span<const ScriptValue>;

inline bool ArgGiven(ScriptArgs args, size_t i) {
    return i < args.size() && !std::holds_alternative<std::monostate>(args[i]);
}

// The text at i; the empty text when it is missing or no text.
inline std::string TextArg(ScriptArgs args, size_t i) {
    if (i >= args.size()) return {};
    const auto* s = std::get_if<std::string>(&args[i]);
    return s ? *s : std::string();
}

// A missing number counts as ifMissing; anything else that is no int-sized number is an error.
inline int IntArg(ScriptArgs args, size_t i, const char* what, int ifMissing = 0) {
    if (!ArgGiven(args, i)) return ifMissing;
    const auto* d = std::get_if<double>(&args[i]);
    if (!d || !std::isfinite(*d) || std::fabs(*d) > 1e9) throw std::runtime_error(std::string(what) + " is no number");
    return int(*d);
}

template <class T>
T* ObjectArg(ScriptArgs args, size_t i) {
    if (i >= args.size()) return nullptr;
    const auto* ref = std::get_if<ObjRef>(&args[i]);
    return ref ? dynamic_cast<T*>(ref->Get()) : nullptr;
}

} // namespace plat
