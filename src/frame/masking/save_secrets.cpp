#include "frame/masking/xrypto_dat.h"
#include "frame/masking/xrypto_mem.h"

// The only file that sees the build settings of cmake/save_secrets.cmake.

namespace frame {

static_assert(std::string_view(SAVE_KEY).size() == XryptoDat::BlockSize);
static_assert(std::string_view(SAVE_IV).size() == XryptoDat::BlockSize);

constinit const std::int64_t XryptoMem::Seed = static_cast<std::int64_t>(SAVE_MASK);
constinit const std::string_view XryptoDat::XKey = SAVE_KEY;
constinit const std::string_view XryptoDat::XIv = SAVE_IV;

}  // namespace frame
