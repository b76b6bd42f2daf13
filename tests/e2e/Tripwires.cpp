/*
 * Wraps inotify and a listening loopback socket, so that a test can see files being opened and
 * connections being made. System calls whose failure would spoil the watch go through checked,
 * which turns it into an exception.
 */
#include "tests/e2e/Tripwires.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <arpa/inet.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quelt::test {
namespace {

int checked(int result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

}  // namespace

FolderWatch::FolderWatch(const std::string& folder) : descriptor_(checked(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))) {
  checked(inotify_add_watch(descriptor_, folder.c_str(), IN_OPEN | IN_CREATE | IN_MOVED_TO));
}

FolderWatch::~FolderWatch() { close(descriptor_); }

std::vector<std::string> FolderWatch::takeTouchedFiles() const {
  std::vector<std::string> names;
  alignas(inotify_event) char buffer[BUFSIZ];
  // The descriptor doesn't block, so read fails once the queue is empty and the loop ends.
  for (ssize_t size = 0; (size = read(descriptor_, buffer, sizeof(buffer))) > 0;) {
    for (const char* next = buffer; next < buffer + size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(next);
      // An event without a name concerns the watched folder itself.
      if ((event->mask & IN_ISDIR) == 0 && event->len > 0) names.emplace_back(event->name);
      next += sizeof(inotify_event) + event->len;
    }
  }
  return names;
}

WatchedAddress::WatchedAddress() : socket_(checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof(address);
  checked(bind(socket_, reinterpret_cast<sockaddr*>(&address), size));
  // The port was left at 0 for the system to choose, so it must be asked for.
  checked(getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size));
  checked(listen(socket_, 1));
  url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  listener_ = std::thread([this] {
    for (int call = 0; (call = accept(socket_, nullptr, nullptr)) >= 0; close(call)) ++calls_;
  });
}

WatchedAddress::~WatchedAddress() {
  shutdown(socket_, SHUT_RDWR);  // Ends the wait in accept.
  listener_.join();
  // Closed only after the join, since the thread still uses the descriptor until then.
  close(socket_);
}

}  // namespace quelt::test
