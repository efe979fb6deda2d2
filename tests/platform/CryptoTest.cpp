/*
 * Checks digests, hex conversion and Ed25519 signatures against published values, then against
 * deliberately altered input. Fixed vectors show that the results agree with other
 * implementations, which a sign-and-verify round trip alone could not. Malformed input has to come
 * back as an empty optional or as false.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"

#include <string>

using plat::Crypto;

TEST(Crypto, DigestsMatchKnownVectors) {
    EXPECT_EQ(Crypto::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Crypto::Sha1Hex("abc", true), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(Crypto::Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Bytes above 0x7F and NULs are data like any other.
    EXPECT_EQ(Crypto::Sha1Hex(std::string("\0\xff", 2)).size(), 40u);
}

TEST(Crypto, HexRoundTripsAndRejectsMalformedText) {
    const std::string bytes("\x00\x01\xab\xff", 4);
    EXPECT_EQ(Crypto::HexEncode(bytes), "0001abff");
    EXPECT_EQ(Crypto::HexDecode("0001ABff"), bytes);
    // Empty text is valid and decodes to an empty string, which differs from the empty optional
    // given for an odd digit count or a non-hex character.
    EXPECT_EQ(Crypto::HexDecode(""), std::string());
    EXPECT_FALSE(Crypto::HexDecode("abc"));
    EXPECT_FALSE(Crypto::HexDecode("zz"));
}

// First test vector of RFC 8032 (empty message).
TEST(Crypto, Ed25519MatchesPublishedVector) {
    auto priv = *Crypto::HexDecode("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
    auto pub = *Crypto::HexDecode("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    auto sig = *Crypto::HexDecode(
        "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46b"
        "d25bf5f0595bbe24655141438e7a100b");
    EXPECT_EQ(Crypto::Ed25519PublicKeyOf(priv), pub);
    // Ed25519 signing uses no random input, so the whole signature can be compared with the
    // published one.
    EXPECT_EQ(Crypto::Ed25519Sign(priv, ""), sig);
    EXPECT_TRUE(Crypto::Ed25519Verify(pub, "", sig));
}

TEST(Crypto, Ed25519AcceptsGoodSignatureAndFailsClosedOnAnyChange) {
    auto keys = Crypto::Ed25519GenerateKey();
    ASSERT_TRUE(keys);
    const std::string msg = "print('patched')";
    auto sig = Crypto::Ed25519Sign(keys->privateKey, msg);
    ASSERT_TRUE(sig);
    EXPECT_TRUE(Crypto::Ed25519Verify(keys->publicKey, msg, *sig));

    std::string flippedSig = *sig;
    // A single flipped bit, in the signature or in the message, has to be enough for a refusal.
    flippedSig[10] ^= 1;
    std::string flippedMsg = msg;
    flippedMsg[0] ^= 1;
    auto other = Crypto::Ed25519GenerateKey();
    EXPECT_FALSE(Crypto::Ed25519Verify(keys->publicKey, msg, flippedSig));
    EXPECT_FALSE(Crypto::Ed25519Verify(keys->publicKey, flippedMsg, *sig));
    EXPECT_FALSE(Crypto::Ed25519Verify(other->publicKey, msg, *sig));
    EXPECT_FALSE(Crypto::Ed25519Verify(keys->publicKey, msg, ""));
    // A whole signature is 64 bytes; one byte less is refused just as the empty one is.
    EXPECT_FALSE(Crypto::Ed25519Verify(keys->publicKey, msg, sig->substr(0, 63)));
    EXPECT_FALSE(Crypto::Ed25519Verify("", msg, *sig));
    EXPECT_FALSE(Crypto::Ed25519Verify(std::string(32, '\0'), msg, *sig));
    EXPECT_FALSE(Crypto::Ed25519Sign("short", msg));
}
