/*
 * Reads whole streams and files for the host, and offers a module access to the file whose path
 * was set last.
 */
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "host/api/Host.h"
#include "host/services/Iface.h"

namespace quelt::host {

/// Everything up to the end. Both throw std::system_error.
std::string readStream(std::FILE& stream);
std::string readFile(const std::string& path);

class FileSystemObject final : public iface::IFileSystemObject {
 public:
  void setPath(std::string path) override { path_ = std::move(path); }
  const std::string& getPath() const override { return path_; }

  bool hasAccess(Access access) const override;
  std::optional<std::string> read() const override;
  bool create() override;
  void removeCreated() override;

 private:
  std::string path_;
  // The file that the last create() made; none if that call failed or the file was taken back.
  std::optional<std::string> createdPath_;
};

}  // namespace quelt::host
