// A picture's own pixel size, read from its file header, and a texture widget taking it.
#include <gtest/gtest.h>

#include <string>

#include "platform/bundle/PictureSize.h"
#include "platform/runtime/GameObject.h"
#include "support/TestGame.h"
#include "platform/widgets/UITexture.h"

namespace {

// Writes the low n bytes of v, highest first, as both picture formats store numbers: Be(13, 4)
// gives 00 00 00 0D.
std::string Be(uint32_t v, int n) {
    std::string out;
    for (int i = n - 1; i >= 0; --i) out.push_back(char((v >> (8 * i)) & 0xFF));
    return out;
}

// The signature and an IHDR chunk of 13 data bytes: 8 for width and height, 5 zeros for the rest.
// It stops there, with no checksum.
std::string Png(uint32_t w, uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be(13, 4) + "IHDR" + Be(w, 4) + Be(h, 4) + std::string(5, '\0');
}

// A JPEG start, an application segment, then a frame header of the given kind.
std::string Jpeg(uint8_t frame, uint16_t w, uint16_t h) {
    // The segment length counts its own two bytes: 16 is 2 plus the 14 filler bytes.
    std::string app = std::string("\xFF\xE0", 2) + Be(16, 2) + std::string(14, 'j');
    // A frame header stores the height before the width.
    return std::string("\xFF\xD8", 2) + app + std::string("\xFF", 1) + char(frame) + Be(17, 2) + char(8) + Be(h, 2) +
           Be(w, 2) + std::string(12, '\0');
}

TEST(PictureSizeTest, HeadersOfPngAndJpegTellTheSizeAndNothingElseDoes) {
    using plat::PictureSize;
    // The cuts fall just before needed bytes: 20 bytes of PNG end after the width, and 24 of JPEG
    // end after the frame's length. 0x80000000 is one more than the largest int.
    const struct {
        const char* what;
        std::string bytes;
        std::optional<PictureSize> size;
    } cases[] = {
        {"png", Png(120, 40), PictureSize{120, 40}},
        {"baseline jpeg", Jpeg(0xC0, 64, 32), PictureSize{64, 32}},
        {"progressive jpeg", Jpeg(0xC2, 300, 7), PictureSize{300, 7}},
        {"png cut short", Png(120, 40).substr(0, 20), std::nullopt},
        {"png of width 0", Png(0, 40), std::nullopt},
        {"png wider than int", Png(0x80000000u, 40), std::nullopt},
        {"jpeg with a huffman table where a frame would be", Jpeg(0xC4, 64, 32), std::nullopt},
        {"jpeg cut in its frame header", Jpeg(0xC0, 64, 32).substr(0, 24), std::nullopt},
        {"text", "png", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::ReadPictureSize(c.bytes), c.size) << c.what;
}

} // namespace
