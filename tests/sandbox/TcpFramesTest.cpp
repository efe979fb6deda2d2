/*
 * Checks the byte layout of server frames and how TcpFrameReader cuts a client's byte stream into
 * items. Bytes go in through Append in pieces of any size, and Drain then takes out whatever items
 * are complete, so the tests can compare kinds and texts in order.
 */
#include "TestSocket.h"
#include "sandbox/TcpFrames.h"

#include <gtest/gtest.h>

namespace sandboxtest {
namespace {

using Reader = sandbox::TcpFrameReader;

std::vector<Reader::Item> Drain(Reader& r) {
    std::vector<Reader::Item> out;
    Reader::Item item;
    while (r.Next(item)) out.push_back(item);
    return out;
}

TEST(TcpFramesTest, ServerFrameIsLengthThenText) {
    EXPECT_EQ(sandbox::EncodeServerFrame("{\"pd\":1}"), TestSocket::Int32(8) + "{\"pd\":1}");
    EXPECT_EQ(sandbox::EncodeServerFrame(""), TestSocket::Int32(0));
}

TEST(TcpFramesTest, ReaderCutsFramesFromAnyPieces) {
    // The lone -1 between two frames must yield no item: three texts are expected from four parts.
    const std::string stream = TestSocket::ClientFrame("first") + TestSocket::Int32(-1) + TestSocket::ClientFrame("") +
                               TestSocket::ClientFrame("沙盒");
    // Pieces of 1 and 3 bytes split the four-byte lengths, while the last size hands over the
    // whole stream at once.
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{5}, stream.size()}) {
        SCOPED_TRACE(piece);
        Reader r;
        std::vector<std::string> texts;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            r.Append(stream.data() + at, std::min(piece, stream.size() - at));
            for (const auto& item : Drain(r)) {
                EXPECT_EQ(item.kind, Reader::Kind::Message);
                texts.push_back(item.text);
            }
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"first", "", "沙盒"}));
    }
}

TEST(TcpFramesTest, ReaderSkipsMismatchedFramesAndStopsAtImpossibleLengths) {
    Reader skip;
    // The outer length 9 covers the inner length and five text bytes, but the inner one says 2.
    // The outer length still tells where the next frame starts, so "ok" can be read after it.
    const std::string bad = TestSocket::Int32(9) + TestSocket::Int32(2) + "abcde";
    const std::string good = TestSocket::ClientFrame("ok");
    skip.Append((bad + good).data(), bad.size() + good.size());
    auto items = Drain(skip);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, Reader::Kind::Malformed);
    EXPECT_EQ(items[1].kind, Reader::Kind::Message);
    EXPECT_EQ(items[1].text, "ok");

    // 0 and 3 cannot hold the four-byte inner length, -2 is negative, and the last leaves a text
    // of kMaxRequestBytes + 1.
    for (std::int32_t length : {0, 3, -2, static_cast<std::int32_t>(sandbox::kMaxRequestBytes + 5)}) {
        SCOPED_TRACE(length);
        Reader r;
        const std::string bytes = TestSocket::Int32(length) + good;
        r.Append(bytes.data(), bytes.size());
        auto out = Drain(r);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, Reader::Kind::Fatal);
        r.Append(good.data(), good.size());
        EXPECT_TRUE(Drain(r).empty()); // nothing after the stream lost its framing
    }
}

} // namespace
} // namespace sandboxtest
