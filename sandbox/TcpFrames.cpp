/*
 * Adds and strips the length prefixes of the TCP game transport. Received bytes go in through
 * Append in pieces of whatever size, and Next is then called until it returns false, giving one
 * item per call. Both share buffer_ and the offset read_, so a frame split over several reads
 * waits there until its last byte arrives.
 */
#include "sandbox/TcpFrames.h"

namespace sandbox {
namespace {

std::int32_t ReadInt32(const char* p) {
    std::uint32_t v = 0;
    // The cast to unsigned char stops bytes from 0x80 up from being sign-extended into the higher
    // bits. Bytes 05 01 00 00 give 0x105 = 261, and four FF bytes give -1.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return static_cast<std::int32_t>(v);
}

void WriteInt32(std::string& out, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

std::string EncodeServerFrame(std::string_view text) {
    std::string out;
    out.reserve(4 + text.size());
    WriteInt32(out, static_cast<std::int32_t>(text.size()));
    out.append(text);
    return out;
}

void TcpFrameReader::Append(const char* data, std::size_t size) {
    if (failed_) return;
    // Drop what was consumed before it grows without bound.
    if (read_ > 0 && read_ * 2 >= buffer_.size()) {
        // Erasing waits until at least half of the buffer is consumed, so the bytes moved down
        // never outnumber those removed.
        buffer_.erase(0, read_);
        read_ = 0;
    }
    buffer_.append(data, size);
}

bool TcpFrameReader::Next(Item& item) {
    while (!failed_) {
        const std::size_t available = buffer_.size() - read_;
        if (available < 4) return false;
        const std::int32_t outer = ReadInt32(buffer_.data() + read_);
        // Tested before the range check below, which would take -1 for a broken prefix.
        if (outer == -1) {
            read_ += 4;
            continue;
        }
        if (outer < 4 || static_cast<std::size_t>(outer) > kMaxRequestBytes + 4) {
            failed_ = true;
            item = {Kind::Fatal, outer < 4 ? "bad length prefix " + std::to_string(outer)
                                           : "oversized frame of " + std::to_string(outer) + " bytes"};
            return true;
        }
        if (available < 4 + static_cast<std::size_t>(outer)) return false;
        const char* body = buffer_.data() + read_ + 4;
        const std::int32_t inner = ReadInt32(body);
        // The frame is consumed before its inner length is judged, so a malformed one is skipped
        // and the next call starts at the following prefix. With outer = 9 the offset moves 13
        // bytes and inner must be 5.
        read_ += 4 + static_cast<std::size_t>(outer);
        if (inner != outer - 4) {
            item = {Kind::Malformed, "inner length " + std::to_string(inner) + " does not match frame of " +
                                         std::to_string(outer) + " bytes"};
            return true;
        }
        item = {Kind::Message, std::string(body + 4, static_cast<std::size_t>(inner))};
        return true;
    }
    return false;
}

} // namespace sandbox
