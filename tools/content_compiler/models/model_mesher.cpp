#include "content_compiler/models/model_mesher.h"

#include <cstring>
#include <random>

#include "engine/core/json.h"

namespace content {
namespace {

using namespace engine;

/// Faces that meet at a sharper angle than these cosines keep the edge between them.
constexpr float SmoothCrease = 0.42f, FlatCrease = 0.999f, NoCrease = -2;
/// A coarse or far part smaller than this gets no outline.
constexpr float SmallestOutlined = 0.25f;
/// Scenery is seen from above, so its distant view goes without the faces whose normals point lower than this.
constexpr float LowestSceneryNormal = -0.45f;
constexpr Color Ink{0.13f, 0.07f, 0.2f};
/// How deep in another closed part a face must lie to be left out: a solid's just within, and an outline's deeper
/// than the farthest that a shell is pushed out where a character is drawn 20 pixels to the unit or larger.
constexpr float HiddenSolidDepth = 1e-4f, HiddenShellDepth = 0.065f;

using Corner = std::array<long, 3>;

Corner CornerAt(Vector3 point) {
  constexpr float Resolution = 4099;
  return {std::lround(point.x * Resolution), std::lround(point.y * Resolution), std::lround(point.z * Resolution)};
}

Matrix Moved(Vector3 at, Vector3 turn = {}, Vector3 scale = Vector3::One) {
  return Matrix::Compose(at, Quaternion::Euler(turn), scale);
}

float Determinant(const Matrix& m) { return Dot(Cross(m.Column(0), m.Column(1)), m.Column(2)); }

/// The same offset, up to 1 along each axis, whenever it is asked for the same corner and seed.
Vector3 Noise(Vector3 point, unsigned seed) {
  const Corner corner = CornerAt(point);
  std::seed_seq mixer{corner[0], corner[1], corner[2], static_cast<long>(seed)};
  std::array<std::uint32_t, 3> mixed;
  mixer.generate(mixed.begin(), mixed.end());
  const auto axis = [&](int i) { return static_cast<float>(mixed[i] % 2001) / 1000 - 1; };
  return {axis(0), axis(1), axis(2)};
}

/// A face whose corners have everything but their normals.
struct PaintedFace {
  std::vector<MeshVertex> corners;
  Vector3 areaNormal;
};

struct MeshData {
  /// Shares a corner between the faces that meet there smoothly. The normals are those of all the faces, shown or not.
  void Add(const std::vector<PaintedFace>& faces, float crease, const std::vector<bool>& hidden = {}) {
    std::map<Corner, std::vector<Vector3>> normalsAt;
    for (const PaintedFace& face : faces) {
      for (const MeshVertex& corner : face.corners) normalsAt[CornerAt(corner.position)].push_back(face.areaNormal);
    }
    std::map<std::pair<Corner, Corner>, std::uint32_t> shared;
    for (std::size_t f = 0; f < faces.size(); ++f) {
      if (f < hidden.size() && hidden[f]) continue;
      const PaintedFace& face = faces[f];
      std::vector<std::uint32_t> loop;
      for (MeshVertex vertex : face.corners) {
        const Corner corner = CornerAt(vertex.position);
        vertex.normal = Smoothed(face.areaNormal, normalsAt[corner], crease);
        const auto [entry, isNew] = shared.try_emplace({corner, CornerAt(vertex.normal)}, vertices.size());
        if (isNew) vertices.push_back(vertex);
        loop.push_back(entry->second);
      }
      for (std::size_t i = 1; i + 1 < loop.size(); ++i) indices.insert(indices.end(), {loop[0], loop[i], loop[i + 1]});
    }
  }

  void Append(const MeshData& other) {
    for (const std::uint32_t index : other.indices) indices.push_back(index + vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  }

  static Vector3 Unit(Vector3 v) { return v / std::max(v.Length(), 1e-20f); }

  static Vector3 Smoothed(Vector3 own, const std::vector<Vector3>& neighbours, float crease) {
    Vector3 sum;
    for (const Vector3 other : neighbours) {
      // An outline should stand off every side equally, whereas shading should follow the large faces.
      if (Dot(Unit(own), Unit(other)) > crease) sum += crease == NoCrease ? Unit(other) : other;
    }
    return Unit(sum);
  }

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

std::vector<PaintedFace> OutlineShell(std::vector<PaintedFace> faces) {
  for (PaintedFace& face : faces) {
    std::reverse(face.corners.begin(), face.corners.end());
    for (MeshVertex& corner : face.corners) {
      corner.color = Lerp(Ink, corner.color.Unpacked(), 0.14f).WithAlpha(1);
      corner.glow = 255;
      corner.isOutline = 1;
    }
  }
  return faces;
}

/// The planes of a closed solid, outward, or none when its faces leave it open. What lies inside all of them lies
/// inside the solid, whether or not it is convex.
std::optional<std::vector<std::pair<Vector3, float>>> PlanesOfClosed(const std::vector<PaintedFace>& faces) {
  std::map<std::pair<Corner, Corner>, int> edges;
  std::vector<std::pair<Vector3, float>> planes;
  for (const PaintedFace& face : faces) {
    for (std::size_t i = 0; i < face.corners.size(); ++i) {
      const Corner from = CornerAt(face.corners[i].position);
      const Corner to = CornerAt(face.corners[(i + 1) % face.corners.size()].position);
      ++edges[std::minmax(from, to)];
    }
    const float length = face.areaNormal.Length();
    if (length < 1e-12f) return std::nullopt;
    const Vector3 normal = face.areaNormal / length;
    planes.emplace_back(normal, Dot(normal, face.corners.front().position));
  }
  // Closed: each edge is between two faces.
  if (std::ranges::any_of(edges, [](const auto& edge) { return edge.second != 2; })) return std::nullopt;
  return planes;
}

/// Whether every corner lies deeper than `depth` inside every plane.
bool IsWithin(const PaintedFace& face, const std::vector<std::pair<Vector3, float>>& planes, float depth) {
  return std::ranges::all_of(face.corners, [&](const MeshVertex& corner) {
    return std::ranges::all_of(
        planes, [&](const auto& plane) { return Dot(plane.first, corner.position) - plane.second < -depth; });
  });
}

bool IsSame(const Mesh& a, const Mesh& b) {
  const auto sameVertex = [](const MeshVertex& x, const MeshVertex& y) {
    return std::memcmp(&x, &y, sizeof(MeshVertex)) == 0;
  };
  return a.Indices() == b.Indices() && std::ranges::equal(a.Vertices(), b.Vertices(), sameVertex);
}

float Extent(const std::vector<PaintedFace>& faces) {
  float extent = 0;
  for (const PaintedFace& face : faces) {
    extent = std::max(extent, Distance(face.corners.front().position, faces.front().corners.front().position));
  }
  return extent;
}

class Mesher {
 public:
  explicit Mesher(Model& model) : model(model) {
    for (const Model::Joint& joint : model.joints) {
      const Matrix local = joint.rest.ToMatrix();
      restPose.push_back(restPose.empty() ? local : restPose[joint.parent] * local);
    }
  }

  void Run(const Part& root) {
    AddPart(root, {});
    LayOut();
    for (auto& [surface, details] : layers) {
      auto coarse = details[Detail::Coarse].Take();
      // Scenery is cut the same for every distant view, and so is whatever has no rounding too fine for the far one.
      auto far = surface == Surface::Scenery ? coarse : details[Detail::Far].Take();
      if (IsSame(*far, *coarse)) far = coarse;
      model.sections.push_back({surface, details[Detail::Fine].Take(), std::move(coarse), std::move(far)});
    }
  }

 private:
  /// One copy of a part.
  struct Placement {
    Matrix toJoint;
    Finish finish;
    bool isOdd = false;
  };

  /// The faces of one copy of a part at one detail, before they join their layer.
  struct Piece {
    Surface surface;
    Detail detail;
    std::uint8_t joint;
    float crease;
    bool isOutlined;
    std::vector<PaintedFace> faces;
  };

  /// Outlines come last, when most of them is already hidden.
  struct Layer {
    std::shared_ptr<const Mesh> Take() {
      solid.Append(outline);
      return std::make_shared<Mesh>(std::move(solid.vertices), std::move(solid.indices));
    }

    MeshData solid, outline;
  };

  float Stray(float limit) { return limit * (std::generate_canonical<float, 24>(chance) * 2 - 1); }
  Vector3 Stray(Vector3 limit) { return {Stray(limit.x), Stray(limit.y), Stray(limit.z)}; }

  void AddPart(const Part& part, const Placement& parent) {
    for (const Placement& copy : CopiesOf(part, parent)) {
      AddShape(part, copy);
      for (const Part& child : part.children) AddPart(child, copy);
    }
  }

  std::vector<Placement> CopiesOf(const Part& part, const Placement& parent) {
    const Finish finish = part.finish.Over(parent.finish);
    const Matrix orbit = Moved({}, {-part.orbit.y, part.orbit.x, 0}) * Moved({0, 0, part.orbit.z});
    std::vector<Placement> copies;
    for (const auto& [spot, isOdd] : SpotsOf(part)) {
      for (int i = 0; i < part.ring * (part.mirror ? 2 : 1); ++i) {
        if (Stray(0.5f) + 0.5f > part.scatter.keep) continue;
        const float around = 360 * static_cast<float>(i) / static_cast<float>(part.ring);
        const Matrix side = Moved({}, {}, {i < part.ring ? 1.0f : -1.0f, 1, 1}) * Moved({}, {0, around, 0});
        const Vector3 at = part.at + Stray(part.scatter.at);
        const Vector3 turn = part.turn + Stray(part.scatter.turn);
        const Vector3 scale = part.scale * (1 + Stray(part.scatter.scale));
        copies.push_back({parent.toJoint * side * Moved(at) * spot * orbit * Moved({}, turn, scale), finish, isOdd});
      }
    }
    return copies;
  }

  /// The cells of its grid at each of its places, and which are the odd squares.
  static std::vector<std::pair<Matrix, bool>> SpotsOf(const Part& part) {
    std::vector<std::pair<Matrix, bool>> spots;
    const auto [columns, levels, rows] = part.grid;
    const auto centred = [](int index, int count) { return static_cast<float>(2 * index + 1 - count) / 2; };
    for (std::vector<float> place : part.places.empty() ? decltype(part.places){{0, 0, 0}} : part.places) {
      if (place.size() < 3 || place.size() > 5) throw JsonError("expected x, y, z, turn, scale").Within("places");
      if (place.size() < 4) place.push_back(0);
      if (place.size() < 5) place.push_back(1);
      const Matrix there = Moved({place[0], place[1], place[2]}, {0, place[3], 0}, Vector3::One * place[4]);
      for (int i = 0; i < columns * levels * rows; ++i) {
        const int x = i % columns, z = i / columns % rows, y = i / columns / rows;
        const Vector3 cell{centred(x, columns), centred(y, levels), centred(z, rows)};
        spots.emplace_back(there * Moved(cell * part.step), (x + y + z) % 2 == 1);
      }
    }
    return spots;
  }

  void AddShape(const Part& part, const Placement& copy) {
    const Finish& finish = copy.finish;
    const Surface surface = finish.surface.value_or(Surface::Toon);
    const float brightness = 1 + Stray(part.vary);
    const auto seed = static_cast<unsigned>(chance());
    for (const Detail detail : {Detail::Fine, Detail::Coarse, Detail::Far}) {
      if (detail != Detail::Fine && finish.closeUp.value_or(false)) continue;
      if (detail == Detail::Far && surface == Surface::Scenery) continue;
      // Scenery is never seen from close by.
      const Detail cut = surface == Surface::Scenery ? Detail::Coarse : detail;
      auto faces = Painted(part, copy, cut, brightness, seed);
      if (surface == Surface::Scenery && detail == Detail::Coarse && JointOf(copy) == 0) {
        std::erase_if(faces, [](const auto& face) { return MeshData::Unit(face.areaNormal).y < LowestSceneryNormal; });
      }
      if (faces.empty()) continue;

      const bool showsOutline = detail == Detail::Fine || Extent(faces) >= SmallestOutlined;
      pieces.push_back({surface, detail, JointOf(copy),
                        finish.flat.value_or(false) || part.shape.slab ? FlatCrease : SmoothCrease,
                        surface == Surface::Toon && finish.outline.value_or(true) && showsOutline, std::move(faces)});
    }
  }

  /// Adds each piece to its layer, without the faces that lie inside an opaque and closed piece on the same joint,
  /// which no view can show; an outline's faces only when they lie deep enough that pushing them out leaves
  /// them inside.
  void LayOut() {
    std::vector<std::optional<std::vector<std::pair<Vector3, float>>>> solids;
    for (const Piece& piece : pieces) {
      const bool isOpaque = piece.surface == Surface::Toon || piece.surface == Surface::Scenery;
      solids.push_back(isOpaque ? PlanesOfClosed(piece.faces) : std::nullopt);
    }
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      const Piece& piece = pieces[p];
      std::vector<bool> hiddenSolid(piece.faces.size()), hiddenShell(piece.faces.size());
      if (piece.surface != Surface::Shadow) {
        for (std::size_t o = 0; o < pieces.size(); ++o) {
          const Piece& other = pieces[o];
          if (o == p || !solids[o] || other.joint != piece.joint || other.detail != piece.detail) continue;
          for (std::size_t f = 0; f < piece.faces.size(); ++f) {
            if (!hiddenSolid[f]) hiddenSolid[f] = IsWithin(piece.faces[f], *solids[o], HiddenSolidDepth);
            if (hiddenSolid[f] && !hiddenShell[f])
              hiddenShell[f] = IsWithin(piece.faces[f], *solids[o], HiddenShellDepth);
          }
        }
      }
      Layer& layer = layers[piece.surface][piece.detail];
      layer.solid.Add(piece.faces, piece.crease, hiddenSolid);
      if (piece.isOutlined) layer.outline.Add(OutlineShell(piece.faces), NoCrease, hiddenShell);
    }
  }

  std::vector<PaintedFace> Painted(const Part& part, const Placement& copy, Detail detail, float brightness,
                                   unsigned seed) {
    const float volume = Determinant(copy.toJoint);
    std::vector<Face> faces = part.shape.Faces(detail, std::cbrt(std::abs(volume)));
    const Color top = copy.isOdd && part.checker ? *part.checker : copy.finish.color.value_or(Color::White);
    const Color foot = part.foot.value_or(part.shape.disc ? top.WithAlpha(0) : top);
    const auto [lowest, highest] = HeightsOf(faces);
    const MeshVertex base{.joint = JointOf(copy),
                          .glow = static_cast<std::uint8_t>(Clamp01(copy.finish.glow.value_or(0)) * 255),
                          .gloss = static_cast<std::uint8_t>(Clamp01(copy.finish.gloss.value_or(0)) * 255)};

    std::vector<PaintedFace> painted;
    for (Face& face : faces) {
      if (volume < 0) std::reverse(face.begin(), face.end());
      PaintedFace& made = painted.emplace_back();
      for (Vector3& point : face) {
        const bool isRim = part.shape.disc && Approximately(point.Length(), *part.shape.disc);
        const Color color = Lerp(top, foot, isRim ? 1 : InverseLerp(highest, lowest, point.y));
        if (part.rough > 0) point += Noise(point, seed) * part.rough;
        point = copy.toJoint.TransformPoint(point);
        MeshVertex& corner = made.corners.emplace_back(base);
        corner.position = point;
        corner.color = (color * brightness).WithAlpha(color.a);
        model.radius = std::max(model.radius, restPose[base.joint].TransformPoint(point).Length());
      }
      made.areaNormal = AreaNormal(face);
    }
    return painted;
  }

  static std::pair<float, float> HeightsOf(const std::vector<Face>& faces) {
    float lowest = INFINITY, highest = -INFINITY;
    for (const Face& face : faces) {
      for (const Vector3 point : face) {
        lowest = std::min(lowest, point.y);
        highest = std::max(highest, point.y);
      }
    }
    return {lowest, highest};
  }

  std::uint8_t JointOf(const Placement& copy) const {
    const std::string name = copy.finish.on.value_or("Root");
    const auto joint = model.FindJoint(Determinant(copy.toJoint) < 0 ? MirroredName(name) : name);
    if (!joint) throw JsonError("there is no joint " + name).Within("on");
    return static_cast<std::uint8_t>(*joint);
  }

  Model& model;
  std::vector<Matrix> restPose;
  std::vector<Piece> pieces;
  std::map<Surface, std::map<Detail, Layer>> layers;
  std::mt19937 chance;
};

}  // namespace

void AddMeshes(const Part& root, Model& model) { Mesher(model).Run(root); }

}  // namespace content
