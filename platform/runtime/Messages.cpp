/*
 * Keeps one process-wide table from message name to handlers and offers a component to the
 * handlers of that name in registration order until one returns true, which is how several classes
 * can share a name.
 */
#include "platform/runtime/Messages.h"

#include <map>
#include <vector>

namespace plat {
namespace {
std::map<std::string, std::vector<Messages::Handler>, std::less<>>& Table() {
    static std::map<std::string, std::vector<Messages::Handler>, std::less<>> t;
    return t;
}
} // namespace

void Messages::RegisterRaw(const std::string& method, Handler h) { Table()[method].push_back(std::move(h)); }

bool Messages::Invoke(Component* c, std::string_view method, const std::string& arg) {
    auto it = Table().find(method);
    if (it == Table().end()) return false;
    for (auto& h : it->second)
        if (h(c, arg)) return true;
    return false;
}

bool Messages::Has(std::string_view method) { return Table().find(method) != Table().end(); }

} // namespace plat
