/*
 * Computes SHA-1 and MD5 digests as hex text, converts between bytes and hex, and makes, checks
 * and derives keys for Ed25519 signatures through OpenSSL's EVP calls. The functions share no
 * state: each builds the OpenSSL objects it needs, and smart pointers free them on every return
 * path. Raw keys are checked for length before they become an EVP_PKEY, and a failure comes back
 * as an empty value or false, not as an exception.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace plat {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kSignatureSize = 64;

struct PkeyFree {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// Returns an empty string when the library refuses the digest, so a caller can tell failure by
// length: a successful SHA-1 gives 20 bytes and thus 40 digits, MD5 16 bytes and 32 digits.
std::string Digest(const EVP_MD* md, std::string_view data, bool upper) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out, &len, md, nullptr) != 1) return {};
    return Crypto::HexEncode(std::string_view(reinterpret_cast<const char*>(out), len), upper);
}

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Null for a wrong length or a library failure; both callers test the pointer before using it.
PkeyPtr PrivateKey(std::string_view raw) {
    if (raw.size() != kKeySize) return nullptr;
    return PkeyPtr(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(raw), raw.size()));
}

std::optional<std::string> RawPublicKey(EVP_PKEY* key) {
    std::string out(kKeySize, '\0');
    // In and out value: OpenSSL reads the buffer's capacity from it and writes back the bytes
    // used, hence the second check below.
    size_t len = out.size();
    if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(out.data()), &len) != 1 ||
        len != kKeySize)
        return std::nullopt;
    return out;
}

} // namespace

std::string Crypto::Sha1Hex(std::string_view data, bool upper) { return Digest(EVP_sha1(), data, upper); }

std::string Crypto::Md5Hex(std::string_view data) { return Digest(EVP_md5(), data, false); }

std::string Crypto::HexEncode(std::string_view bytes, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type matters: a negative char shifted right would index before the digit table.
    // Byte 0xAF gives 10 and 15, so "af" or "AF".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0xF];
    }
    return out;
}

// Accepts both letter cases, even mixed. Empty text decodes to an empty string, which is a result
// and not the failure value.
std::optional<std::string> Crypto::HexDecode(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexValue(hex[i]);
        int lo = HexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For "4f", hi is 4 and lo is 15: 4 << 4 | 15 is 79, the byte 0x4F.
        out += static_cast<char>(hi << 4 | lo);
    }
    return out;
}

bool Crypto::Ed25519Verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
    if (publicKey.size() != kKeySize || signature.size() != kSignatureSize) return false;
    PkeyPtr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(publicKey), publicKey.size()));
    MdCtxPtr ctx(EVP_MD_CTX_new());
    if (!key || !ctx) return false;
    // The digest argument stays null because Ed25519 hashes the message itself; OpenSSL rejects a
    // digest named here.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // Compared with 1 because a failure may also be a negative number, which would count as true
    // in a plain test.
    return EVP_DigestVerify(ctx.get(), Bytes(signature), signature.size(), Bytes(message), message.size()) == 1;
}

std::optional<std::string> Crypto::Ed25519Sign(std::string_view privateKey, std::string_view message) {
    PkeyPtr key = PrivateKey(privateKey);
    MdCtxPtr ctx(EVP_MD_CTX_new());
    if (!key || !ctx) return std::nullopt;
    if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return std::nullopt;
    std::string sig(kSignatureSize, '\0');
    size_t len = sig.size();
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &len, Bytes(message),
                       message.size()) != 1 ||
        len != kSignatureSize)
        return std::nullopt;
    return sig;
}

std::optional<Crypto::Ed25519KeyPair> Crypto::Ed25519GenerateKey() {
    EVP_PKEY* raw = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                               EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1) return std::nullopt;
    // Keygen has handed over ownership of the raw pointer; from here on each early return frees
    // it.
    PkeyPtr key(raw);
    Ed25519KeyPair pair;
    pair.privateKey.assign(kKeySize, '\0');
    size_t len = kKeySize;
    if (EVP_PKEY_get_raw_private_key(key.get(), reinterpret_cast<unsigned char*>(pair.privateKey.data()), &len) != 1 ||
        len != kKeySize)
        return std::nullopt;
    auto pub = RawPublicKey(key.get());
    if (!pub) return std::nullopt;
    pair.publicKey = *pub;
    return pair;
}

std::optional<std::string> Crypto::Ed25519PublicKeyOf(std::string_view privateKey) {
    PkeyPtr key = PrivateKey(privateKey);
    if (!key) return std::nullopt;
    return RawPublicKey(key.get());
}

} // namespace plat
