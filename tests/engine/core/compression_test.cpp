/*
 * Packs strings with Gzip and unpacks them under a size limit, checking that the bytes repeat and
 * that damaged or oversized input throws.
 */
#include <gtest/gtest.h>

#include "engine/core/compression.h"

namespace engine {
namespace {

TEST(Gzip, GivesBackWhatItPackedAndMarksIt) {
  // Covers empty input, a tiny text and a long run that packs well.
  for (const std::string& plain : {std::string(), std::string("{}"), std::string(100000, 'x')}) {
    const std::string packed = Gzip(plain);
    EXPECT_TRUE(IsGzip(packed));
    EXPECT_EQ(Gunzip(packed, plain.size()), plain);
    EXPECT_EQ(Gzip(plain), packed) << "the same bytes pack the same way";
  }
  EXPECT_FALSE(IsGzip(R"({"a": 1})"));
  // The gzip mark is two bytes long, so its first byte alone is not enough.
  EXPECT_FALSE(IsGzip("\x1f"));
}

TEST(Gzip, RefusesWhatIsNotOneWholeStreamOfTheSizeAllowed) {
  const std::string plain(5000, 'y');
  const std::string packed = Gzip(plain);
  EXPECT_EQ(Gunzip(packed, plain.size()).size(), plain.size());
  // The limit is inclusive: 5000 bytes pass at 5000 and throw at 4999.
  EXPECT_THROW(Gunzip(packed, plain.size() - 1), std::runtime_error);
  EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1), plain.size()), std::runtime_error);
  EXPECT_THROW(Gunzip(packed + "x", plain.size()), std::runtime_error);
  EXPECT_THROW(Gunzip("{}", plain.size()), std::runtime_error);
}

}  // namespace
}  // namespace engine
