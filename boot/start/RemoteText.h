#pragma once
#include <string>
#include <string_view>

namespace plat {
class HttpRequest;
}

// Texts the start-up screens fetch from the content server.
class RemoteText {
public:
    // The cache breaker of a request: a whole number in [from, below).
    static std::string RandomQuery(int from, int below);
    // Whether the request finished; a transport failure is logged under `what`. An HTTP error
    // status counts as finished (its page is the body).
    static bool Finished(const plat::HttpRequest& request, std::string_view what);
    // Whether the request brought the text itself: finished with a success status. An error
    // page is no notice, so it is logged under `what` and treated as absent.
    static bool Fetched(const plat::HttpRequest& request, std::string_view what);
    // False (logged under `what`) for a body that is no usable text: empty or only white space,
    // shorter than `minBytes`, invalid UTF-8 or holding a NUL byte.
    static bool Usable(const std::string& body, std::string_view what, size_t minBytes = 1);
};
