/*
 * Checks the encodings that guard or transport values: masked numbers, encrypted blocks and Base58
 * text. Most tests make a round trip, and fixed expected forms pin down the stored format as well.
 */
#include <gtest/gtest.h>

#include "engine/core/field_values.h"
#include "frame/masking/base58.h"
#include "frame/masking/masked.h"
#include "frame/masking/xrypto_dat.h"

namespace frame {
namespace {

using namespace std::string_literals;

TEST(Masked, FloatsComeBackBitForBitWhateverTheirMaskedFormIs) {
  // Negative zero, infinity, both kinds of NaN, a denormal and an ordinary number.
  for (const std::uint32_t bits : {0x80000000u, 0x7f800000u, 0x7fc00001u, 0xff800001u, 1u, 0x3e9eb852u}) {
    // Masking twice gives back the original, so the second plain value is one whose masked form is
    // the awkward pattern itself.
    for (const std::uint32_t plain : {bits, XryptoMem::Mask(bits)}) {
      const Masked<float> written = std::bit_cast<float>(plain);
      const auto read = FromJsonText<Masked<float>>(ToJsonText(written));
      // Compares bits because a NaN equals nothing, and negative zero equals zero.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(read.Get()), plain);
    }
  }
}

TEST(Masked, IsWrittenAsItIsHeld) {
  const auto low = static_cast<std::int32_t>(XryptoMem::Seed);
  EXPECT_EQ(ToJsonText(Masked<int>()), std::to_string(low));
  EXPECT_EQ(ToJsonText(Masked<bool>(true)), std::to_string(low ^ 1));
  EXPECT_EQ(ToJsonText(Masked<std::int64_t>(5)), std::to_string(XryptoMem::Seed ^ 5));
  // Unmasks to 256, whose lowest byte is zero, yet must still read as true.
  EXPECT_TRUE(FromJsonText<Masked<bool>>(std::to_string(low ^ 256)).Get());
}

// Padding is added even to a full block, so 16 bytes become 32. Cutting one byte from a 16-byte
// result leaves 15, which is refused.
TEST(XryptoDat, PadsToWholeBlocksAndRefusesPartialOnes) {
  for (const auto& [size, padded] : {std::pair{0, 16u}, {15, 16u}, {16, 32u}}) {
    const std::string plain(size, 'x');
    EXPECT_EQ(XryptoDat::Enc(plain).size(), padded);
    EXPECT_EQ(XryptoDat::Dec(XryptoDat::Enc(plain)), plain);
  }
  EXPECT_THROW(XryptoDat::Dec(XryptoDat::Enc("abc").substr(1)), std::runtime_error);
  EXPECT_THROW(XryptoDat::Dec(""), std::runtime_error);
}

// The bytes form one big-endian number: "a" is 97 = 1 * 58 + 39, giving the digits "2" and "g". A
// leading zero byte adds nothing to the number and is lost in encoding.
TEST(Base58, SpellsBytesAsOneNumber) {
  for (const auto& [bytes, text] : {std::pair{""s, ""}, {"abc", "ZiCa"}, {"a", "2g"}, {"\xff", "5Q"}}) {
    EXPECT_EQ(Base58::Encode(bytes), text);
    EXPECT_EQ(Base58::Decode(text), bytes);
  }
  EXPECT_EQ(Base58::Encode("\0a"s), "2g");
  EXPECT_EQ(Base58::Decode("11"), "\0"s);
  EXPECT_EQ(Base58Text("三つの門").Get(), "三つの門");
}

// Positions count from zero, so the third character is at 2.
TEST(Base58, NamesACharacterThatIsNoDigit) {
  try {
    Base58::Decode("2g0");
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Invalid Base58 character 0 at position 2");
  }
}

}  // namespace
}  // namespace frame
