/*
 * Keeps one version text per boot in a `Base58Text`, and reads it back as a plain string.
 */
#include "frame/boot/master_version.h"

#include "engine/core/per_boot.h"
#include "engine/core/strings.h"
#include "frame/masking/base58.h"

namespace frame {
namespace {

PerBoot<Base58Text> heldVersion;

}  // namespace

void MasterVersion::SetMasterVersion(std::string_view version) { *heldVersion = version; }
std::string MasterVersion::GetMasterVersion() { return heldVersion->Get(); }
// A version of nothing but blanks counts as unset.
bool MasterVersion::IsSetMasterVersion() { return !Trim(GetMasterVersion()).empty(); }

}  // namespace frame
