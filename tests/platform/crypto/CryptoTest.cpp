/*
 * Pins the crypto helpers to published vectors and to the input they must refuse. Most tests turn
 * hex text into bytes, run one primitive and compare the result as text, so a mismatch prints
 * readably. Refusals show up as an empty optional, except for a second Sha256::Finish, which
 * throws. Base64 is also run over generated input, and the SHA-256 tests cover the incremental
 * interface, where state builds up over several calls until Finish.
 */
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"

using namespace platform;

namespace {
// Dereferences the optional without a check, so the text must be lower-case hex of even length.
// Tests of refused input call FromLowerHex directly.
Bytes Hex(std::string_view text) {
    return *FromLowerHex(text);
}
}  // namespace

TEST(Md5, KnownDigests) {
    EXPECT_EQ(Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5::Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Pbkdf2, Rfc6070Vectors) {
    struct Case {
        std::string_view password, salt;
        int iterations;
        size_t length;
        std::string_view expected;
    };
    // SHA-1 yields 20 bytes a block, so the 25-byte case needs two blocks, the second cut to 5
    // bytes. The cases before it stop exactly at one block.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToHex(Pbkdf2::HmacSha1(c.password, ToBytes(c.salt), c.iterations, c.length)), c.expected)
            << c.password << " x" << c.iterations;
    }
}

// 32 bytes end 12 bytes into the second block and 48 end 8 bytes into the third. The shorter
// output must be a plain prefix, so the asked length may not influence the bytes themselves.
TEST(Pbkdf2, ALongerOutputContinuesTheSameStream) {
    const Bytes salt = Hex("0102030405060708");
    const Bytes first = Pbkdf2::HmacSha1("pw", salt, 1000, 32);
    const Bytes both = Pbkdf2::HmacSha1("pw", salt, 1000, 48);
    EXPECT_EQ(Bytes(both.begin(), both.begin() + 32), first);
}

// SP 800-38A CBC vectors (four blocks), followed by the full padding block that PKCS#7 adds.
TEST(AesCbc, EncryptsAndDecryptsStandardVectorsForEveryKeySize) {
    const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain =
        Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52ef"
            "f69f2445df4f9b17ad2b417be66c3710");
    struct Case {
        std::string_view key, cipher;
    };
    // Keys of 16, 24 and 32 bytes select AES-128, AES-192 and AES-256. The 64 bytes of plain text
    // come out as 80, because input that already fills its blocks still gains a whole block of
    // padding.
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b273bed6b8e3c1743b7116e69e22229516"
         "3ff1caa1681fac09120eca307586e1a78cb82807230e1321d3fae00d18cc2012"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a571b242012fb7ae07fa9baac3df102e0"
         "08b0e27988598881d920a9e64f5615cd612ccd79224b350935d45dd6a98f8176"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d39f23369a9d9bacfa530e26304231461"
         "b2eb05e2c39be9fcda6c19078c6a9d1b3f461796d6b0d6b2e0c2a72b4d80e644"},
    };
    for (const Case& c : cases) {
        const std::optional<Bytes> cipher = AesCbc::Encrypt(Hex(c.key), iv, plain);
        // Stops here on failure, since the next lines dereference the optional.
        ASSERT_TRUE(cipher) << c.key;
        EXPECT_EQ(ToHex(*cipher), c.cipher);
        EXPECT_EQ(AesCbc::Decrypt(Hex(c.key), iv, *cipher), plain);
    }
}

TEST(AesCbc, RefusesBadSizesAndBadPadding) {
    const Bytes key(32, 7), iv(16, 1);
    // The key must have an AES size, which 20 bytes is not, and the IV must be one 16-byte block.
    EXPECT_FALSE(AesCbc::Encrypt(Bytes(20, 0), iv, ToBytes("x")));
    EXPECT_FALSE(AesCbc::Encrypt(key, Bytes(8, 0), ToBytes("x")));
    EXPECT_FALSE(AesCbc::Decrypt(key, iv, Bytes(15, 0)));  // not whole blocks
    // Padding makes even empty text one block long, so an empty cipher text cannot come from
    // Encrypt and is refused.
    EXPECT_FALSE(AesCbc::Decrypt(key, iv, Bytes{}));

    Bytes cipher = *AesCbc::Encrypt(key, iv, ToBytes("sixteen chars!!!"));  // one data block + padding
    ASSERT_EQ(cipher.size(), 32u);
    // The padding block decrypts to garbage under a wrong key, which fails the padding check.
    EXPECT_FALSE(AesCbc::Decrypt(Bytes(32, 8), iv, cipher));
    // Empty text encrypts to one padding block and back.
    EXPECT_EQ(AesCbc::Decrypt(key, iv, *AesCbc::Encrypt(key, iv, {})), Bytes{});
}

TEST(Base64, Rfc4648Vectors) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(ToBytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), ToBytes(plain)) << encoded;
    }
    // fb ff splits into the six-bit groups 62, 63 and 60, which give + / 8. This is the standard
    // alphabet; the URL variant would write - and _ instead.
    EXPECT_EQ(Base64::Encode(Hex("fbff")), "+/8=");
}

// Each byte string has exactly one accepted spelling. Zh== is refused because h is 33, binary
// 100001, and its low four bits, which belong to no byte, are not zero; Zm9= fails likewise on its
// low two bits. The others have missing, misplaced or excess padding, white space, or characters
// outside the alphabet.
TEST(Base64, RefusesEverythingButTheCanonicalForm) {
    for (std::string_view bad : {"Zg=", "Zg", "Zh==", "Zm9=", "Zm 9v", "Zm9v\n", "Z===", "====", "=Zm9",
                                 "Zm=v", "Zm9*", "Zm9v-_==", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64::Decode(bad)) << '"' << bad << '"';
    }
}

RC_GTEST_PROP(Base64, RoundTripsAnyBytes, (const std::vector<uint8_t>& bytes)) {
    // The input is wrapped in an optional so that a refused decode counts as a mismatch instead of
    // being dereferenced.
    RC_ASSERT(Base64::Decode(Base64::Encode(bytes)) == std::optional<Bytes>(bytes));
}

TEST(SecureRandom, GivesDistinctBytesOfTheAskedLength) {
    const Bytes a = SecureRandom::Generate(16), b = SecureRandom::Generate(16);
    EXPECT_EQ(a.size(), 16u);
    // Two equal draws of 16 random bytes have a chance of 1 in 2^128, so equality means the
    // generator repeats itself.
    EXPECT_NE(a, b);
    EXPECT_TRUE(SecureRandom::Generate(0).empty());
}

TEST(Hex, LowerCaseOnly) {
    EXPECT_EQ(ToHex(Hex("00ff10")), "00ff10");
    EXPECT_FALSE(FromLowerHex("0A"));
    EXPECT_FALSE(FromLowerHex("abc"));
    EXPECT_FALSE(FromLowerHex("zz"));
}

TEST(Sha256, KnownDigestsWholeOrInPieces) {
    EXPECT_EQ(Sha256::HexOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // These 56 bytes plus the 0x80 marker and the 8-byte length make 65, one more than a block
    // holds, so the padding spills into a second block.
    const std::string two = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    EXPECT_EQ(Sha256::HexOf(two), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    Sha256 pieces;
    // The first piece leaves a partly filled block that the second Update must continue. The split
    // may not change the digest.
    pieces.Update(std::string_view(two).substr(0, 7));
    pieces.Update(std::string_view(two).substr(7));
    EXPECT_EQ(Sha256::Hex(pieces.Finish()), Sha256::HexOf(two));
    // Finish ends the object's use: a second call throws instead of returning another digest.
    EXPECT_THROW(pieces.Finish(), std::logic_error);
}

TEST(Sha256, NumbersGoInAsLittleEndianBytes) {
    Sha256 numbers;
    numbers.PutU32(0x04030201u);
    numbers.PutI32(-1);
    numbers.PutFloat(1.0f);  // 0x3f800000
    // Text goes in as a 32-bit length and then its bytes, so "ab" adds 02 00 00 00 61 62. The
    // length keeps neighbouring texts from running together.
    numbers.PutText("ab");
    // The count of 18 (four 4-byte fields and two letters) is passed because the bytes contain
    // zeros, where a plain C string would end. "ab" is a separate literal because a and b are hex
    // digits and would otherwise extend the \x00 escape.
    const std::string bytes(
        "\x01\x02\x03\x04\xff\xff\xff\xff\x00\x00\x80\x3f\x02\x00\x00\x00"
        "ab",
        18);
    EXPECT_EQ(Sha256::Hex(numbers.Finish()), Sha256::HexOf(bytes));
}
