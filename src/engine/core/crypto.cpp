/*
 * Hashes bytes with SHA-256, at once or in pieces, and makes random bytes, numbers and ids. The
 * randomness comes through SecureRandomBytes, which asks OpenSSL unless a seed was set; from then
 * on one generator, shared under a lock, serves all callers, and results repeat only if the calls
 * come in the same order.
 */
#include "engine/core/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>

namespace engine {

std::string Sha256Hex(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
  return ToHex(digest);
}

struct Sha256Stream::State {
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Sha256Stream::Sha256Stream() : state(std::make_unique<State>()) {
  if (!state->context || EVP_DigestInit_ex(state->context.get(), EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 is not at hand");
  }
}

Sha256Stream::~Sha256Stream() = default;

void Sha256Stream::Add(std::string_view bytes) { EVP_DigestUpdate(state->context.get(), bytes.data(), bytes.size()); }

std::string Sha256Stream::Hex() const {
  // Finishing ends a context, so a copy is finished and the original can still take more bytes.
  const State finished;
  EVP_MD_CTX_copy_ex(finished.context.get(), state->context.get());
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  EVP_DigestFinal_ex(finished.context.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr);
  return ToHex(digest);
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string hex;
  // The byte 47 is 2 times 16 plus 15 and gives `2f`. It is read as unsigned, since a negative one
  // would index before the digits.
  for (const unsigned char byte : bytes) hex += {Digits[byte >> 4], Digits[byte & 15]};
  return hex;
}

namespace {

struct SeededRandom {
  std::mutex lock;
  std::optional<std::mt19937_64> generator;
};

SeededRandom& Seeded() {
  static SeededRandom seeded;
  return seeded;
}

}  // namespace

void UseSeededRandomForPlays(std::uint64_t seed) {
  const std::scoped_lock locked(Seeded().lock);
  // Seeding again starts the sequence over.
  Seeded().generator.emplace(seed);
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  {
    SeededRandom& seeded = Seeded();
    const std::scoped_lock locked(seeded.lock);
    if (seeded.generator) {
      // Each byte uses up a whole draw and keeps its top 8 bits.
      for (char& byte : bytes) byte = static_cast<char>((*seeded.generator)() >> 56);
      return bytes;
    }
  }
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the secure random generator failed");
  }
  return bytes;
}

SecureRandomBits::result_type SecureRandomBits::operator()() const {
  result_type bits = 0;
  std::memcpy(&bits, SecureRandomBytes(sizeof bits).data(), sizeof bits);
  return bits;
}

std::string NewGuid() {
  std::string guid = ToHex(SecureRandomBytes(16));
  // Goes from the back, so that each place still counts in the bare 32 digits.
  for (const std::size_t dash : {20, 16, 12, 8}) guid.insert(dash, 1, '-');
  return guid;
}

}  // namespace engine
