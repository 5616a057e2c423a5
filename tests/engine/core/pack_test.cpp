/*
 * Writes encoded packs to a temporary folder and opens them again, checking that an opened pack
 * keeps its content and that broken files throw. Listed turns the entries into plain strings, so
 * packs from Open and from Decode can be compared in content and order.
 */
#include "engine/core/pack.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/files.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

/// What a pack holds, as text that compares.
std::vector<std::string> Listed(const Pack& pack) {
  std::vector<std::string> listed;
  for (const auto& entry : pack.Entries())
    listed.push_back(fmt::format("{}|{}|{}", entry.kind, entry.address, entry.bytes));
  return listed;
}

TEST(Pack, OpenedFromItsFileHoldsWhatWasPackedEvenOnceTheFileIsReplaced) {
  const test::TempFolder folder;
  // The explicit length of 5 keeps the leading zero byte, at which a plain C string would end; the
  // second entry has no bytes at all.
  const Pack::Entry entries[] = {{"Sprite", "Logo/Splash", std::string_view("\0\1png", 5)}, {"Text", "Empty", ""}};
  const std::string encoded = Pack::Encode(entries);
  const auto file = folder.Path() / "builtin.pack";
  ReplaceFile(file, encoded);

  const auto opened = Pack::Open(file);
  const std::vector<std::string> expected = Listed(*Pack::Decode(encoded));
  EXPECT_EQ(Listed(*opened), expected);
  // A newer build of the content is renamed over the old file, and a cleared cache removes it.
  const Pack::Entry other[] = {{"Text", "Other", "other bytes"}};
  ReplaceFile(file, Pack::Encode(other));
  // The pack must not go back to the path for its bytes, as another pack now lies there.
  EXPECT_EQ(Listed(*opened), expected);
  std::filesystem::remove(file);
  EXPECT_EQ(Listed(*opened), expected);
}

TEST(Pack, OpensNoFileThatIsNotOneWholePack) {
  const test::TempFolder folder;
  const Pack::Entry entries[] = {{"Text", "Title", "Three Gates"}};
  const std::string whole = Pack::Encode(entries);
  const struct {
    const char* what;
    // No value means that no file is written, which differs from a file with zero bytes.
    std::optional<std::string> bytes;
  } cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"cut short", whole.substr(0, whole.size() - 1)},
      {"with bytes after its end", whole + "x"},
      {"of another kind", "not a pack at all"},
  };
  for (const auto& c : cases) {
    const auto file = folder.Path() / "content.pack";
    // Takes away the file of the case before, or the missing one would find it.
    std::filesystem::remove(file);
    if (c.bytes) WriteFile(file, *c.bytes);
    EXPECT_THROW(Pack::Open(file), std::runtime_error) << c.what;
  }
}

}  // namespace
}  // namespace engine
