#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Digests and the publisher signature of downloaded scripts. Keys and signatures are raw bytes
// (32-byte Ed25519 keys, 64-byte signatures) held in std::string.
class Crypto {
public:
    static std::string Sha1Hex(std::string_view data, bool upper = false);
    static std::string Md5Hex(std::string_view data);

    static std::string HexEncode(std::string_view bytes, bool upper = false);
    // None when the text has an odd length or a character that is no hex digit.
    static std::optional<std::string> HexDecode(std::string_view hex);

    // Fails closed: a key that is not 32 bytes, a signature that is not 64 bytes or any library
    // failure answers false.
    static bool Ed25519Verify(std::string_view publicKey, std::string_view message,
                              std::string_view signature);
    static std::optional<std::string> Ed25519Sign(std::string_view privateKey, std::string_view message);

    struct Ed25519KeyPair {
        std::string privateKey;
        std::string publicKey;
    };
    static std::optional<Ed25519KeyPair> Ed25519GenerateKey();
    static std::optional<std::string> Ed25519PublicKeyOf(std::string_view privateKey);
};

} // namespace plat
