#include "VorbelSDK.Runtime/Storage/AES.h"

#include <gtest/gtest.h>

#include "platform/crypto/Base64.h"

using VorbelGames::Utility::AES;

namespace {

std::string Key(size_t size, uint8_t first) {
    platform::Bytes key(size);
    for (size_t i = 0; i < size; ++i) key[i] = static_cast<uint8_t>(first + i);
    return platform::Base64::Encode(key);
}

const std::string IV = "ZGVmZ2hpamtsbW5vcHFycw==";

TEST(AES, EncodesAKnownTextAndDecodesIt) {
    const std::string key = Key(32, 0);
    EXPECT_EQ(AES::Encode("비밀 text", IV, key), "o6MEClQUR0IfK6QaG5fAdA==");
    EXPECT_EQ(AES::Decode("o6MEClQUR0IfK6QaG5fAdA==", IV, key), "비밀 text");
}

TEST(AES, TheKeyLengthChoosesTheVariant) {
    for (size_t size : {16u, 24u, 32u}) {
        const std::string encoded = AES::Encode("some text", IV, Key(size, 1));
        EXPECT_FALSE(encoded.empty()) << size;
        EXPECT_EQ(AES::Decode(encoded, IV, Key(size, 1)), "some text") << size;
    }
}

TEST(AES, EveryFailureGivesTheEmptyText) {
    EXPECT_EQ(AES::Encode("", "not base64", "nor this"), "");
    EXPECT_EQ(AES::Decode("", IV, Key(32, 0)), "");
    EXPECT_EQ(AES::Encode("text", IV, Key(20, 0)), "");         // no such key size
    EXPECT_EQ(AES::Encode("text", Key(8, 0), Key(32, 0)), "");  // short IV
    EXPECT_EQ(AES::Encode("text", "%%", Key(32, 0)), "");
    EXPECT_EQ(AES::Decode("not base64!", IV, Key(32, 0)), "");
    EXPECT_EQ(AES::Decode("AAAA", IV, Key(32, 0)), "");  // not whole blocks
}

TEST(AES, DecodingWithAnotherKeyNeverThrowsAndNeverGivesTheText) {
    const std::string encoded = AES::Encode("a secret message", IV, Key(32, 0));
    for (uint8_t first = 1; first < 40; ++first) {
        std::string decoded;
        EXPECT_NO_THROW(decoded = AES::Decode(encoded, IV, Key(32, first)));
        EXPECT_NE(decoded, "a secret message");
    }
}

}  // namespace
