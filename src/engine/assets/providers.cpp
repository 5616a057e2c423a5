#include "engine/assets/providers.h"

#include <fmt/format.h>

#include "engine/assets/content_cache.h"
#include "engine/assets/http.h"
#include "engine/core/files.h"

namespace engine {
namespace {

using Converter = std::function<Resource(std::string)>;

/// Reads a location's bytes and converts them; what the converter throws is the failure's reason.
void Fetch(const ResourceLocation& location, const Async<Resource>& request, const Converter& convert) {
  // A URL can carry an access token, so failures name the key.
  const auto fail = [request, key = location.primaryKey](std::string_view reason) {
    request.Fail(fmt::format("{}: {}", key, reason));
  };
  const auto deliver = [request, convert, fail](std::string bytes) {
    try {
      if (!request.HasOutcome()) request.Succeed(convert(std::move(bytes)));
    } catch (const std::exception& error) {
      fail(error.what());
    }
  };

  if (!IsWebUrl(location.internalId)) {
    auto bytes = location.internalId.starts_with('/') ? ReadFile(location.internalId) : std::nullopt;
    return bytes ? deliver(std::move(*bytes)) : fail("it is not on this device");
  }

  HttpRequest download{.url = location.internalId};
  if (location.data) {
    download.maxReplyBytes = std::max<std::size_t>(download.maxReplyBytes, location.data->bundleSize);
    download.onProgress = [request, size = static_cast<float>(location.data->bundleSize)](std::size_t received) {
      request.SetProgress([share = std::min(received / size, 1.0f)] { return share; });
    };
  }
  const auto id = Http::Send(std::move(download), [deliver, fail](const HttpResponse& response) {
    if (response.IsOk()) return deliver(response.body);
    fail(response.status == 0 ? response.error : fmt::format("the server answered {}", response.status));
  });
  request.Then([id](const Async<Resource>&) { Http::Cancel(id); });
}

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
  Fetch(location, request, ContentCatalog::Parse);
}

void AssetBundleProvider::Provide(const ResourceLocation& location, Async<Resource> request) {
  const AssetBundleRequestOptions& options = location.data.value();
  if (auto cached = ContentCache::ReadBundle(options.bundleName, Hash128::Parse(options.hash))) {
    return request.Succeed(Pack::Decode(std::move(*cached)));
  }
  Fetch(location, request, [options, isDownload = IsWebUrl(location.internalId)](std::string bytes) {
    Verify(bytes, options);
    auto pack = Pack::Decode(bytes);
    if (isDownload) ContentCache::StoreBundle(options.bundleName, bytes);
    return pack;
  });
}

}  // namespace engine
