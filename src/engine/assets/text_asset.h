#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A file that the game reads as it was written, such as a JSON document. Its name is the last part of its address.
class TextAsset {
 public:
  static constexpr std::string_view AssetKind = "text";
  static std::shared_ptr<TextAsset> Decode(std::string_view address, std::string_view bytes);

  const std::string& Name() const { return name; }
  const std::string& Text() const { return text; }

 private:
  std::string name;
  std::string text;
};

}  // namespace engine
