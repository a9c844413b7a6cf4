#pragma once

#include <map>

#include "core/value.h"
#include "platform/host.h"
#include "platform/lifetime.h"

namespace velmora::sptools {

/// An answer's header lines by name, and its status as the text "ResultCode".
using HeaderMap = std::map<std::string, Value, std::less<>>;

/// What to fetch and where to keep it. Exactly one of `onFinished` and `onError` is called.
struct DownloadOptions {
    std::string url;  ///< "http://host/path".
    std::string filename;
    Directory dir = Directory::Documents;
    std::function<void(const HeaderMap&)> onHeader;
    std::function<void(std::int64_t held, std::int64_t total)> onProgress;
    std::function<void()> onFinished;
    std::function<void()> onError;
};

/// An attempt that receives nothing for this long has failed.
inline constexpr Millis DOWNLOAD_STALL_LIMIT = 15s;

/// Fetches a file over plain HTTP without holding up a frame, going on from whatever part of it is already
/// there. A failed attempt is made once more. The download stops when its owner ends.
void httpDownload(const Lifetime& owner, const Host& host, DownloadOptions options);

}  // namespace velmora::sptools
