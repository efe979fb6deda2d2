// TCP frames, both ends: the client's cutter of server frames and the sandbox's cutter of client
// frames, each fed in chunks whose size the input's first byte picks.
#include <algorithm>
#include <cstring>

#include "FuzzSupport.h"
#include "core/SelfNetwork.h"
#include "sandbox/TcpFrames.h"

namespace {
SelfNetwork* client = nullptr; // one receive buffer of 10 MiB, made once
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    client = new SelfNetwork("fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t chunk = 1 + data[0] % 17;
    const uint8_t* body = data + 1;
    const size_t n = size - 1;

    // As the receive worker does: unread bytes moved to the front, the chunk appended, decoded.
    client->nowReadIndex = client->nowWriteIndex = 0;
    client->nowPktLength = -1;
    for (size_t at = 0; at < n; at += chunk) {
        const int unread = client->nowWriteIndex - client->nowReadIndex;
        std::memmove(client->allReceiveByte.data(), client->allReceiveByte.data() + client->nowReadIndex, unread);
        client->nowWriteIndex = unread;
        client->nowReadIndex = 0;
        const size_t take = std::min(chunk, n - at);
        if (client->nowWriteIndex + take > client->allReceiveByte.size()) break;
        std::memcpy(client->allReceiveByte.data() + client->nowWriteIndex, body + at, take);
        client->nowWriteIndex += static_cast<int>(take);
        if (!client->DecodeData()) break;
    }

    sandbox::TcpFrameReader reader;
    sandbox::TcpFrameReader::Item item;
    bool fatal = false;
    for (size_t at = 0; at < n && !fatal; at += chunk) {
        reader.Append(reinterpret_cast<const char*>(body) + at, std::min(chunk, n - at));
        while (!fatal && reader.Next(item)) fatal = item.kind == sandbox::TcpFrameReader::Kind::Fatal;
    }
    (void)sandbox::EncodeServerFrame(fuzz::Text(body, n));
    return 0;
}
