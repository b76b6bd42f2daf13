#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/api/Export.h"

// What a host offers its modules at any time, and the table through which they reach it.

namespace quelt::plugin2::iface {

/// The host's own state behind one service. A module only hands it back to the factory functions.
class QUELT_API IHostContext {
 public:
  virtual ~IHostContext() = default;
};

enum class LogLevel : std::int32_t { kTrace = 0, kDebug = 1, kInfo = 2, kWarning = 3, kError = 4 };

/// The host's log. Called from every thread that calls a service.
class QUELT_API IHostLogger {
 public:
  virtual ~IHostLogger() = default;

  /// One line of UTF-8.
  virtual void log(LogLevel level, std::string_view text) = 0;
  /// False lets a module save the work of building a line that the host would drop.
  virtual bool isEnabled(LogLevel /*level*/) const { return true; }
};

/// The host's settings. A key that it does not know, or whose value is of another kind, has no value.
class QUELT_API ISettings {
 public:
  virtual ~ISettings() = default;

  virtual std::optional<std::string> getText(std::string_view key) const = 0;
  virtual std::optional<std::int32_t> getInteger(std::string_view key) const = 0;
  virtual std::optional<bool> getBool(std::string_view key) const = 0;
};

namespace settings {
/// Text, yyyyMMddHHmmss or empty: what the rules take as now. For test cases only.
inline constexpr std::string_view kTestDate = "test.datum";
/// Integers: how many errors and hints a result document lists at most.
inline constexpr std::string_view kMaxErrors = "validieren.fehler_max";
inline constexpr std::string_view kMaxHints = "validieren.hinweise_max";
/// Bool: the rule runtime's debug and trace lines.
inline constexpr std::string_view kDetailedLog = "log.detailliert";
/// Text: a print template, or the path of one; empty for the built-in template.
inline constexpr std::string_view kPrintTemplate = "druck.vorlage";
}  // namespace settings

/// One file, named by `setPath`.
class QUELT_API IFileSystemObject {
 public:
  enum class Access { kExists, kWrite };

  virtual ~IFileSystemObject() = default;

  virtual void setPath(std::string path) = 0;
  virtual const std::string& getPath() const = 0;

  virtual bool hasAccess(Access access) const = 0;
  /// The whole content; none when the file cannot be read.
  virtual std::optional<std::string> read() const = 0;
  /// Creates the file, empty. Fails if anything of that name exists.
  virtual bool create() = 0;
  /// Removes the file if the last `create` made it.
  virtual void removeCreated() = 0;
};

enum class ProgressPhase : std::int32_t { kReading = 10, kProcessing = 30 };

class QUELT_API IProgress {
 public:
  virtual ~IProgress() = default;

  /// `done` of `total` blocks are through the phase.
  virtual void report(ProgressPhase phase, std::size_t done, std::size_t total) = 0;
};

/// A place in the table of factory functions, and the type of the function there. Any of them may answer null. A plain
/// pointer is borrowed: the settings live as long as the context, the logger as long as the module is loaded.
template <class Func>
struct FactoryId {
  std::uint32_t value;
};

inline constexpr FactoryId<const ISettings*(IHostContext&)> kSettingsFactory{1};
inline constexpr FactoryId<std::unique_ptr<IFileSystemObject>(IHostContext&)> kFileSystemObjectFactory{3};
inline constexpr FactoryId<std::unique_ptr<IProgress>(IHostContext&)> kProgressFactory{4};
inline constexpr FactoryId<IHostLogger*()> kLoggerFactory{8};

using AnyFactoryFunc = void (*)();

QUELT_API AnyFactoryFunc getFactoryFuncById(std::uint32_t id);
QUELT_API void setFactoryFuncById(std::uint32_t id, AnyFactoryFunc func);

/// Null when the host offers no such function.
template <class Func>
Func* getFactoryFunc(FactoryId<Func> id) {
  return reinterpret_cast<Func*>(getFactoryFuncById(id.value));
}

/// For the host, before it calls a module: a module may keep the functions that it has looked up.
template <class Func>
void setFactoryFunc(FactoryId<Func> id, std::type_identity_t<Func>* func) {
  setFactoryFuncById(id.value, reinterpret_cast<AnyFactoryFunc>(func));
}

}  // namespace quelt::plugin2::iface
