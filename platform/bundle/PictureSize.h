#pragma once
#include <optional>
#include <string_view>

namespace plat {

struct PictureSize {
    int width = 0, height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The pixel size written in a PNG or JPEG file's header; none for any other bytes, a header cut
// short, or a size of 0 or beyond int.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);

} // namespace plat
