/*
 * Lays text out lazily and turns it into glyph and icon quads. LaidOut is the gate: it shapes
 * again when the content or language stamp changes, and wraps again when the rectangle does,
 * shrinking the size if allowed. The layout is kept in ems, so the code here multiplies by a font
 * size to get units. WrapAt, IsTooLarge and PenOf share the fitted size and the current line
 * breaks, so LaidOut must have run before positions are read.
 */
#include "engine/ui/text.h"

#include "engine/assets/assets.h"
#include "engine/core/per_boot.h"
#include "engine/scene/component_type.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/ui/drawing/graphic_mesh.h"
#include "engine/ui/sprite.h"

namespace engine {

REGISTER_COMPONENT(Text)

namespace {

// In ems.
constexpr float LineHeight = 1.3f;
constexpr float BaselineBelowMiddle = 0.38f;
constexpr float IconSize = 1.2f;

struct Language {
  std::string tag = "en";
  // Part of every text's stamps, so raising it makes all texts shape and build again without a
  // list of them.
  std::uint32_t stamp = 0;
};

PerBoot<Language> language;

/// The shares of the spare room that lie to the left of the text and above it.
Vector2 SharesOf(TextAlign align) {
  // Relies on TextAlign listing its values row by row, three to a row: TopLeft gives (0, 0) and
  // BottomRight (1, 1).
  const auto [row, column] = std::div(static_cast<int>(align), 3);
  return Vector2{static_cast<float>(column), static_cast<float>(row)} / 2;
}

FontWeight WeightOf(bool bold) { return bold ? FontWeight::Bold : FontWeight::Regular; }

}  // namespace

Text::Text() : Graphic(/*hitTarget=*/false), layout(std::make_unique<TextLayout>()) {}
Text::~Text() = default;

void Text::SetLanguage(std::string_view languageTag) {
  language->tag = languageTag;
  ++language->stamp;
}

std::string Text::ShownText() const { return richText ? TextLayout::WithoutTags(text) : text; }

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  NoteMeshChange();
}

int Text::LineCount() { return static_cast<int>(LaidOut().LineWidths().size()); }

float Text::FittedFontSize() {
  LaidOut();
  return fittedSize;
}

bool Text::Overflows() {
  LaidOut();
  return splitsWord || IsTooLarge();
}

// Uses the size asked for and not the fitted one, so shrinking does not feed back into the width a
// layout gives.
float Text::PreferredWidth() { return LaidOut().UnwrappedWidth() * fontSize; }

float Text::PreferredHeight() {
  if (FittedFontSize() == fontSize) return BlockHeight(fontSize);
  const float shrunk = fittedSize;
  // The text was shrunk, so it is wrapped at full size just to measure it. The second WrapAt
  // restores the line breaks and the fitted size, which drawing depends on.
  WrapAt(fontSize);
  const float height = BlockHeight(fontSize);
  WrapAt(shrunk);
  return height;
}

float Text::CaretOffset(std::size_t byteIndex) {
  float offset = 0;
  for (const TextLayout::Character& character : LaidOut().Characters()) {
    if (character.byteIndex < byteIndex) offset = character.x + character.advance;
  }
  return offset * fittedSize;
}

const TextLayout& Text::LaidOut() {
  // The atlas generation is left out on purpose of this sum: it affects where glyphs lie in the
  // texture, not how the text is shaped.
  const std::uint32_t stamp = Graphic::MeshStamp() + language->stamp;
  if (shapedStamp != stamp) {
    layout->Shape(text, richText, WeightOf(bold), language->tag);
    shapedStamp = stamp;
    // Fresh shaping needs fresh line breaks even if the rectangle has kept its size.
    wrappedSize.reset();
  }
  if (wrappedSize != GetRect().Size()) {
    wrappedSize = GetRect().Size();
    // At size 28 the step is 0.875, so reaching 14 takes 16 steps. The floor of 0.01 makes sure
    // the loop advances.
    const float step = std::max(fontSize / 32, 0.01f);
    float size = fontSize;
    while (!WrapAt(size) && shrinkToFit && size > minFontSize) size = std::max(size - step, minFontSize);
  }
  return *layout;
}

bool Text::WrapAt(float size) {
  // Set first, because IsTooLarge reads it.
  fittedSize = size;
  // The width is passed in ems: 280 units at size 28 are 10.
  splitsWord = wrap && !layout->Wrap(GetRect().Size().x / size);
  return !splitsWord && !IsTooLarge();
}

bool Text::IsTooLarge() const {
  constexpr float Tolerance = 0.5f;
  // The room above the first line and below the last holds no ink.
  const Vector2 ink{layout->Width() * fittedSize, BlockHeight(fittedSize) - (LineHeight - 1) * fittedSize};
  const Vector2 excess = ink - GetRect().Size();
  // An empty text always fits, and half a unit of excess is forgiven.
  return !layout->LineWidths().empty() && std::max(excess.x, excess.y) > Tolerance;
}

float Text::BlockHeight(float size) const {
  const auto lines = static_cast<float>(layout->LineWidths().size());
  // Spacing goes between lines only: two lines at size 20 with spacing 4 take 2 * (26 + 4) - 4 =
  // 56.
  return lines == 0 ? 0 : lines * (size * LineHeight + lineSpacing) - lineSpacing;
}

Vector2 Text::PenOf(std::size_t character) const {
  const TextLayout::Character& placed = layout->Characters()[character];
  const Rect& box = GetRect().LocalRect();
  const Vector2 used{layout->LineWidths()[placed.line] * fittedSize, BlockHeight(fittedSize)};
  const Vector2 inset = (box.Size() - used) * SharesOf(align);
  const float lineTop = static_cast<float>(placed.line) * (fittedSize * LineHeight + lineSpacing);
  // The baseline lies 0.65 + 0.38 = 1.03 ems below the top of its line, 20.6 units at size 20.
  return {box.x + inset.x + placed.x * fittedSize,
          box.Max().y - inset.y - lineTop - (LineHeight / 2 + BaselineBelowMiddle) * fittedSize};
}

// A new atlas generation must rebuild the mesh, whose quads hold texture coordinates from the
// atlas.
std::uint32_t Text::MeshStamp() const { return Graphic::MeshStamp() + language->stamp + GlyphAtlas::Generation(); }

void Text::BuildMesh(GraphicMesh& mesh) {
  if (LaidOut().Characters().empty()) return;
  // Each layer is whole before the next, so that no outline covers a neighbouring letter.
  mesh.Use(GraphicMesh::Paint::Glyph);
  const float outline = outlineWidth / fontSize;
  // The shadow shrinks with the letters: 4 units at size 28 become 2 when the text is fitted at
  // 14.
  if (shadow != 0) AddGlyphs(mesh, {0, -shadow * fittedSize / fontSize}, outline, outlineColor);
  if (outlineWidth > 0) AddGlyphs(mesh, {}, outline, outlineColor);
  if (ringWidth > 0) AddGlyphs(mesh, {}, ringWidth / fontSize, ringColor);
  AddGlyphs(mesh, {}, std::nullopt);
  AddIcons(mesh);
}

void Text::AddGlyphs(GraphicMesh& mesh, Vector2 offset, std::optional<float> outline, Color outlineTint) {
  const float edge = GlyphAtlas::EdgeValue(outline.value_or(0));
  for (const Font::ShapedGlyph& shaped : layout->Glyphs()) {
    const GlyphAtlas::Glyph glyph = GlyphAtlas::Find(WeightOf(bold), shaped.id, outline.value_or(0));
    const Vector2 pen = PenOf(shaped.character) + offset + shaped.offset * fittedSize;
    const Rect area = Rect::Between(pen + glyph.box.Min() * fittedSize, pen + glyph.box.Max() * fittedSize);
    // Outline layers have one tint; the letters take the colour that the layout gave each
    // character.
    mesh.Add(area, glyph.uv, outline ? outlineTint : layout->Characters()[shaped.character].color, edge);
  }
}

void Text::AddIcons(GraphicMesh& mesh) {
  const auto characters = layout->Characters();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const auto sprite = characters[i].icon.empty() ? nullptr : Assets::Find<Sprite>(characters[i].icon);
    // An icon whose sprite is not found draws nothing but still keeps its room in the line.
    if (!sprite) continue;
    const Vector2 centre = PenOf(i) + Vector2{TextLayout::IconWidth / 2, BaselineBelowMiddle} * fittedSize;
    // The longer side becomes 1.2 ems: at size 20 a 64 by 32 sprite is drawn 24 by 12.
    const Vector2 half = sprite->Size() * (IconSize * fittedSize / 2 / std::max(sprite->Size().x, sprite->Size().y));
    // This replaces the glyph paint, which is why the icons come after all the letter layers.
    mesh.Use(GraphicMesh::Paint::Picture, sprite->GetTexture());
    mesh.Add(Rect::Between(centre - half, centre + half), sprite->Uv(), Color::White);
  }
}

}  // namespace engine
