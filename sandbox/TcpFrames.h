#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sandbox {

// Largest request text the game server accepts on either transport.
inline constexpr std::size_t kMaxRequestBytes = 1 << 20;

// A server message on the TCP transport: a signed 32-bit little-endian byte count, then the text.
std::string EncodeServerFrame(std::string_view text);

// Cuts client frames out of a TCP byte stream. A client frame is: 32-bit little-endian N (the
// bytes that follow), 32-bit little-endian L, then L bytes of text, with N = 4 + L. N = -1 marks
// an empty slot.
class TcpFrameReader {
public:
    enum class Kind {
        Message,   // text holds one request
        Malformed, // a frame whose inner length disagrees with its outer one; skipped
        Fatal,     // a length prefix that cannot be right; the stream cannot be resynchronised
    };
    struct Item {
        Kind kind = Kind::Message;
        std::string text;  // the request, or the reason
    };

    void Append(const char* data, std::size_t size);
    // Takes the next complete item; false when more bytes are needed (or after Fatal).
    bool Next(Item& item);

private:
    std::string buffer_;
    std::size_t read_ = 0;
    bool failed_ = false;
};

} // namespace sandbox
