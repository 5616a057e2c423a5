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

Matrix operator*(const Matrix& a, const Matrix& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

}  // namespace engine
