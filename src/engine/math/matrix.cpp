#include "engine/math/matrix.h"

#include <bit>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace engine {
namespace {

glm::mat4 ToGlm(const Matrix& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Matrix FromGlm(const glm::mat4& matrix) { return std::bit_cast<Matrix>(matrix); }

}  // namespace

Matrix Matrix::Compose(Vector3 position, const Quaternion& rotation, Vector3 scale) {
  glm::mat4 matrix = glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = {position.x, position.y, position.z, 1};
  return FromGlm(matrix);
}

Matrix Matrix::Inverse() const {
  const glm::mat4 matrix = ToGlm(*this);
  return FromGlm(std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : glm::mat4(0));
}

float Matrix::LargestScale() const {
  return std::sqrt(std::max({Column(0).SqrLength(), Column(1).SqrLength(), Column(2).SqrLength()}));
}

float Matrix::StretchBound() const {
  // The largest stretch squared is the largest eigenvalue of the columns' dot products, which no row's sum of
  // magnitudes falls below; without skew the rows hold only their columns' squared lengths.
  float most = 0;
  for (int i = 0; i < 3; ++i) {
    float row = 0;
    for (int j = 0; j < 3; ++j) row += std::abs(Dot(Column(i), Column(j)));
    most = std::max(most, row);
  }
  return std::sqrt(most);
}

Matrix operator*(const Matrix& a, const Matrix& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

}  // namespace engine
