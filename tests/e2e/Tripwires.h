#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// What a test lays out to see whether a document can make the module reach for something.

namespace quelt::test {

/// Notices each file that is opened or created directly in a folder, even if it is gone again.
class FolderWatch {
 public:
  explicit FolderWatch(const std::string& folder);
  ~FolderWatch();

  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  /// The names since the last call.
  std::vector<std::string> takeTouchedFiles() const;

 private:
  int descriptor_;
};

/// A port of this machine that counts its callers and hangs up on them.
class WatchedAddress {
 public:
  WatchedAddress();
  ~WatchedAddress();

  const std::string& url() const { return url_; }
  int callCount() const { return calls_; }

 private:
  int socket_;
  std::string url_;
  std::atomic<int> calls_ = 0;
  std::thread listener_;
};

}  // namespace quelt::test
