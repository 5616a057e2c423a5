/*
 * Encrypts and decrypts whole byte strings in memory through OpenSSL's EVP interface. Both public
 * methods run the same routine and differ only in the direction they pass, and any failed step
 * ends in an exception instead of partial output.
 */
#include "frame/masking/xrypto_dat.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace frame {
namespace {

// The values are those that `EVP_CipherInit_ex` expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

std::string Transform(std::string_view input, Direction direction) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input encrypt to 32.
  std::string output(input.size() + XryptoDat::BlockSize, '\0');
  auto* const target = reinterpret_cast<unsigned char*>(output.data());
  int bodySize = 0;
  int tailSize = 0;
  // The chain stops at the first failure, so a null context is never used and the final step
  // follows only a good update.
  const bool succeeded =
      cipher &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, Unsigned(XryptoDat::XKey), Unsigned(XryptoDat::XIv),
                        static_cast<int>(direction)) &&
      EVP_CipherUpdate(cipher.get(), target, &bodySize, Unsigned(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(cipher.get(), target + bodySize, &tailSize);
  if (!succeeded) {
    // A stale entry would be blamed on this thread's next TLS call.
    ERR_clear_error();
    throw std::runtime_error(direction == Direction::Encrypt ? "cannot encrypt" : "cannot decrypt");
  }
  // Cuts the spare room. Encrypting 20 bytes reserves 36 and keeps 32, a body of 16 and a tail of
  // 16.
  output.resize(bodySize + tailSize);
  return output;
}

}  // namespace

std::string XryptoDat::Enc(std::string_view bytes) { return Transform(bytes, Direction::Encrypt); }
std::string XryptoDat::Dec(std::string_view bytes) { return Transform(bytes, Direction::Decrypt); }

}  // namespace frame
