/*
 * Adds a glow to a camera's finished picture: bright parts are filtered into a small texture,
 * blurred sideways and then vertically, and added back onto the target. Drawing, describing and
 * the pixel-spread test all ask `AppliedVolume` first, so they agree on when the effect applies.
 * One `Bloom` holds the GL programs and both small textures, and reuses them from call to call.
 */
#include "engine/render/post_processing.h"

#include "engine/core/per_boot.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

/// The glow is worked out on a picture of this height, so it spreads equally far at any resolution.
constexpr int GlowHeight = 200;

// Brightness is halfway between a weighted sum and the strongest channel, so pure blue counts as
// (0.15 + 1) / 2 = 0.575 rather than 0.15. The zero alpha lets the later premultiplied blend add
// the glow without covering the picture.
constexpr const char* BrightShader = R"(
in vec2 uv;
uniform sampler2D picture;
uniform vec2 reach;
uniform float threshold;
out vec4 result;
vec3 Bright(vec2 side) {
  vec3 color = texture(picture, uv + reach * side).rgb;
  float brightness = mix(dot(color, vec3(0.3, 0.55, 0.15)), max(color.r, max(color.g, color.b)), 0.5);
  return color * smoothstep(threshold, 1.0, brightness);
}
void main() {
  result = vec4((Bright(vec2(-1, -1)) + Bright(vec2(1, -1)) + Bright(vec2(-1, 1)) + Bright(vec2(1, 1))) / 4.0, 0.0);
})";

// The weights add up to 0.227 + 2 * 0.316 + 2 * 0.07 = 0.999, so blurring hardly changes the total
// light. The offsets fall between texels, where linear filtering blends two neighbours in one
// fetch.
constexpr const char* BlurShader = R"(
in vec2 uv;
uniform sampler2D picture;
uniform vec2 reach;
out vec4 result;
vec4 Pair(float texels) { return texture(picture, uv + reach * texels) + texture(picture, uv - reach * texels); }
void main() { result = texture(picture, uv) * 0.227 + Pair(1.385) * 0.316 + Pair(3.231) * 0.07; })";

constexpr const char* GlowShader = R"(
in vec2 uv;
uniform sampler2D picture;
uniform float intensity;
out vec4 result;
void main() { result = texture(picture, uv) * intensity; })";

class Bloom {
 public:
  void Apply(const PostProcessVolume& volume, RenderTexture& target) {
    // Whole-number division: a 1920 by 1080 target gives a width of 355. The lower bound of 1 is
    // for very narrow targets.
    const PixelSize size{std::max(GlowHeight * target.Width() / target.Height(), 1), GlowHeight};
    if (!glow || glow->Size() != size) {
      glow = std::make_unique<RenderTexture>(size.width, size.height);
      spare = std::make_unique<RenderTexture>(size.width, size.height);
    }
    const Vector2 texel{1 / size.AsVector().x, 1 / size.AsVector().y};

    // The first filter samples the target, and GL leaves the result undefined while that texture
    // is still being drawn into.
    target.EndDrawing();
    gl::SetState(gl::Blend::Off, gl::Depth::Off);
    bright.Use();
    bright.Set("threshold", volume.threshold);
    Filter(bright, target, *glow, texel / 4);
    blur.Use();
    Filter(blur, *glow, *spare, {texel.x, 0});
    // The second blur ends in `glow` again, which is the texture bound for the final blend.
    Filter(blur, *spare, *glow, {0, texel.y});

    target.BeginDrawing();
    gl::SetState(gl::Blend::Premultiplied, gl::Depth::Off);
    add.Use();
    add.Set("intensity", volume.intensity);
    glow->Bind();
    gl::DrawCover();
  }

 private:
  // `program` must already be in use, and `from` and `to` must differ.
  static void Filter(gl::Program& program, const Texture& from, RenderTexture& to, Vector2 reach) {
    to.BeginCovering();
    from.Bind();
    program.Set("reach", reach);
    gl::DrawCover();
  }

  gl::Program bright{gl::CoverShader, BrightShader};
  gl::Program blur{gl::CoverShader, BlurShader};
  gl::Program add{gl::CoverShader, GlowShader};
  std::unique_ptr<RenderTexture> glow;
  std::unique_ptr<RenderTexture> spare;
};

PerBoot<Bloom> bloom;

}  // namespace

REGISTER_COMPONENT(PostProcessVolume)
REGISTER_COMPONENT(PostProcessLayer)

namespace {

Ref<PostProcessVolume> AppliedVolume(const Camera& camera) {
  const auto layer = camera.GetComponent<PostProcessLayer>();
  const auto volume = camera.GetComponent<PostProcessVolume>();
  return layer && layer->IsEnabled() && volume && volume->IsEnabled() ? volume : nullptr;
}

}  // namespace

void ApplyPostProcessing(const Camera& camera, RenderTexture& target) {
  if (const auto volume = AppliedVolume(camera)) bloom->Apply(*volume, target);
}

bool SpreadsPixels(const Camera& camera) { return static_cast<bool>(AppliedVolume(camera)); }

// These are the values that `Apply` reads from the volume; another one read there has to be added
// here too.
void DescribePostProcessing(const Camera& camera, DrawRecord& record) {
  const auto volume = AppliedVolume(camera);
  record.Add(static_cast<bool>(volume));
  if (!volume) return;
  record.Add(volume->threshold);
  record.Add(volume->intensity);
}

}  // namespace engine
