/*
 * Checks downloaded texts in steps that log their own failure under the caller's label: Finished
 * covers the transport, Fetched adds the HTTP status, and Usable judges the body. Callers run
 * Fetched before Usable, so an error page is not taken for a text.
 */
#include "boot/start/RemoteText.h"

#include "platform/net/HttpRequest.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/text/Utf.h"

std::string RemoteText::RandomQuery(int from, int below) { return std::to_string(plat::Random::Shared().Range(from, below)); }

bool RemoteText::Finished(const plat::HttpRequest& request, std::string_view what) {
    if (request.IsDone() && request.Error().empty()) return true;
    plat::Log::Error(std::string(what) + ": " + (request.Error().empty() ? std::string("no reply") : request.Error()));
    return false;
}

bool RemoteText::Fetched(const plat::HttpRequest& request, std::string_view what) {
    if (!Finished(request, what)) return false;
    if (request.Succeeded()) return true;
    plat::Log::Error(std::string(what) + ": HTTP status " + std::to_string(request.Status()) + ", ignored");
    return false;
}

bool RemoteText::Usable(const std::string& body, std::string_view what, size_t minBytes) {
    const char* why = nullptr;
    // An empty body lands here too, since nothing but white space is found in it. The length test
    // below counts bytes, so one Chinese character counts as three.
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) why = "empty";
    else if (body.size() < minBytes) why = "too short";
    else if (!plat::Utf::IsValid(body) || body.find('\0') != std::string::npos) why = "not text";
    if (!why) return true;
    plat::Log::Error(std::string(what) + ": " + why + ", ignored");
    return false;
}
