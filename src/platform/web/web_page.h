#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace platform {

/// One thing to paint: a line of text, or without any a filled box. Its box is in CSS pixels, with y down.
struct PagePiece {
  engine::Rect box;
  engine::Color color;
  std::string text;
  float fontSize = 0;
  bool isBold = false;
};

/// A parsed HTML document. Its elements go by number; using an unknown number throws `std::out_of_range`.
class WebPage {
 public:
  WebPage(std::string url, const std::string& html, engine::Vector2 viewSize);
  ~WebPage();

  const std::string& Url() const { return url; }
  /// The absolute form of an address in the page.
  std::string Resolve(const std::string& reference) const;

  /// Back to front.
  std::vector<PagePiece> Paint();
  float Height() const;
  /// Whether an attribute has changed since it was painted.
  bool NeedsPainting() const { return needsPainting; }

  std::vector<int> Select(const std::string& selector);
  /// The link at a point of the page.
  std::optional<int> LinkAt(engine::Vector2 point);
  std::optional<std::string> Attribute(int element, const std::string& name) const;
  void SetAttribute(int element, const std::string& name, const std::string& value);

 private:
  struct Document;

  std::string url;
  std::unique_ptr<Document> document;
  bool needsPainting = true;
};

}  // namespace platform
