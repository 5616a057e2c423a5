/*
 * Fetches the bytes behind catalog locations and converts them to texts, catalogs or packs. Texts
 * and catalogs go through Fetch, which reads the web or an absolute path and applies a converter.
 * Bundles are looked up in the cache first; then a web address goes to Download, which streams
 * into a BundleDownload, and a local file goes through Fetch with Verify. The web callbacks run
 * after Provide has returned, so they hold copies of what they need.
 */
#include "engine/assets/providers.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

#include "engine/assets/content_cache.h"
#include "engine/assets/http.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Converter = std::function<Resource(std::string)>;

/// The slowest download that is still waited for, some 256 kbit/s.
constexpr std::size_t MinBytesPerSecond = 32 << 10;

// Status 0 means that no whole reply came, so the transport's error is the reason; a 404 gives
// "the server answered 404".
std::string ReasonOf(const HttpResponse& response) {
  return response.status == 0 ? response.error : fmt::format("the server answered {}", response.status);
}

/// Reads a location's bytes and converts them; what the converter throws is the failure's reason.
void Fetch(const ResourceLocation& location, const Async<Resource>& request, const Converter& convert) {
  // A URL can carry an access token, so failures name the key.
  const auto fail = [request, key = location.primaryKey](std::string_view reason) {
    request.Fail(fmt::format("{}: {}", key, reason));
  };
  const auto deliver = [request, convert, fail](std::string bytes) {
    try {
      // A request that already has its outcome, as after a cancellation, is spared the conversion
      // too.
      if (!request.HasOutcome()) request.Succeed(convert(std::move(bytes)));
    } catch (const std::exception& error) {
      fail(error.what());
    }
  };

  if (!IsWebUrl(location.internalId)) {
    // A relative path is never looked up: "data/a.json" fails just like an absolute path that
    // cannot be read.
    auto bytes = location.internalId.starts_with('/') ? ReadFile(location.internalId) : std::nullopt;
    return bytes ? deliver(std::move(*bytes)) : fail("it is not on this device");
  }

  // The request keeps the defaults of HttpRequest, so a reply over 16 MiB or one that takes more
  // than 30 seconds fails.
  const auto id = Http::Send({.url = location.internalId}, [deliver, fail](const HttpResponse& response) {
    if (response.IsOk()) return deliver(response.body);
    fail(ReasonOf(response));
  });
  // Stops the transfer when the request is ended from elsewhere. After a reply this does nothing,
  // since cancelling an ended request is harmless.
  request.Then([id](const Async<Resource>&) { Http::Cancel(id); });
}

/// Fetches a bundle into the cache, checking it against the catalog's size and hash, which it must have.
void Download(const ResourceLocation& location, const Async<Resource>& request) {
  const AssetBundleRequestOptions& options = location.data.value();
  const auto fail = [request, key = location.primaryKey](std::string_view reason) {
    request.Fail(fmt::format("{}: {}", key, reason));
  };
  if (!Hash128::Parse(options.hash).IsValid()) return fail("it has no valid hash");
  // Also guards the arithmetic below: the size divides the progress, and a negative one would
  // become a huge limit when cast to std::size_t.
  if (options.bundleSize <= 0 || options.bundleSize > BundleDownload::MaxBytes) {
    return fail(fmt::format("its size of {} bytes is not allowed", options.bundleSize));
  }

  // Shared by the body and completion callbacks, as std::function needs copyable captures; it
  // lives until the last of them is gone.
  const auto bundle = std::make_shared<BundleDownload>(options.bundleName);
  const auto size = static_cast<float>(options.bundleSize);
  // Designated initializers must keep the order in which HttpRequest declares its fields. The
  // catalog's size is the limit, so a longer reply is stopped on the way, while a shorter one is
  // left for Finish to judge.
  HttpRequest download{
      .url = location.internalId,
      .minBytesPerSecond = MinBytesPerSecond,
      .maxReplyBytes = static_cast<std::size_t>(options.bundleSize),
      .onBody =
          [bundle](std::string_view bytes) {
            try {
              bundle->Append(bytes);
              return true;
            } catch (const std::exception& error) {
              // Logged here because the false returned to Http carries no reason.
              Log::Alert(error.what());
              return false;
            }
          },
      .onProgress =
          [request, size](std::size_t received) {
            // With 512 of 2048 bytes received, the share is 0.25. The lambda holds that fixed
            // number until the next call replaces it.
            request.SetProgress([share = std::min(static_cast<float>(received) / size, 1.0f)] { return share; });
          }};
  const auto id = Http::Send(std::move(download), [request, options, bundle, fail](const HttpResponse& response) {
    if (!response.IsOk()) return fail(ReasonOf(response));
    try {
      // The response has no body here, as onBody took the bytes; Finish checks what was gathered
      // and throws on a mismatch.
      if (!request.HasOutcome()) request.Succeed(bundle->Finish(options));
    } catch (const std::exception& error) {
      fail(error.what());
    }
  });
  request.Then([id](const Async<Resource>&) { Http::Cancel(id); });
}

// Compares the size first, which spares hashing a file of the wrong length. Without a valid hash
// the size alone decides, unlike in Download, which insists on one.
void Verify(std::string_view bytes, const AssetBundleRequestOptions& options) {
  if (std::ssize(bytes) != options.bundleSize) {
    throw std::runtime_error(fmt::format("it has {} bytes instead of {}", bytes.size(), options.bundleSize));
  }
  const Hash128 hash = Hash128::Parse(options.hash);
  if (hash.IsValid() && Hash128::Of(bytes) != hash) throw std::runtime_error("it does not match its hash");
}

}  // namespace

void TextDataProvider::Provide(const ResourceLocation& location, Async<Resource> request) {
  Fetch(location, request, [](std::string text) { return text; });
}

void JsonAssetProvider::Provide(const ResourceLocation& location, Async<Resource> request) {
  // What Parse throws on a malformed catalog becomes the request's failure in Fetch.
  Fetch(location, request, ContentCatalog::Parse);
}

void AssetBundleProvider::Provide(const ResourceLocation& location, Async<Resource> request) {
  const AssetBundleRequestOptions& options = location.data.value();
  if (auto cached = ContentCache::ReadBundle(options.bundleName, Hash128::Parse(options.hash))) {
    return request.Succeed(Pack::Decode(std::move(*cached)));
  }
  if (IsWebUrl(location.internalId)) return Download(location, request);
  // A file of this device is measured before it is read, since a catalog from afar may name any.
  std::error_code unknown;
  // The error_code overload does not throw. When the size cannot be told, the path goes on to
  // Fetch, which reports the unreadable file.
  const auto fileSize = std::filesystem::file_size(location.internalId, unknown);
  if (!unknown && std::cmp_not_equal(fileSize, options.bundleSize)) {
    return request.Fail(
        fmt::format("{}: its file has {} bytes instead of {}", location.primaryKey, fileSize, options.bundleSize));
  }
  Fetch(location, request, [options](std::string bytes) {
    // Measured again on the bytes actually read, since the file may have changed after the check
    // above, and hashed before it is decoded.
    Verify(bytes, options);
    return Pack::Decode(std::move(bytes));
  });
}

}  // namespace engine
