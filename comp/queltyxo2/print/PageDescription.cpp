/*
 * Chooses the text of the print template. The host's setting is read first and taken either as XML
 * or as the path of a file, and the built-in template is inflated only when that leaves an empty
 * text. Trouble with the setting is logged and leads to the fallback or to the raw setting,
 * whereas a failed inflation leaves the caller without a template.
 */
#include "comp/queltyxo2/print/PageDescription.h"

#include <utility>

#include "comp/queltyxo2/Log.h"
#include "util/FileSystem.h"
#include "util/Strings.h"
#include "util/Zlib.h"

namespace quelt::yxo2::PrintUtils {
namespace {

std::optional<std::string> readSetting(iface::IHostContext& host) {
  const auto factory = iface::getFactoryFunc(iface::kSettingsFactory);
  if (factory == nullptr) {
    logError("Factory fuer Quelt-Einstellungen koennen nicht instanziiert werden");
    return std::nullopt;
  }
  const iface::ISettings* settings = factory(host);
  if (settings == nullptr) {
    logError("Kann Objekt fuer Quelt-Einstellungen nicht instanziieren");
    return std::nullopt;
  }
  std::optional<std::string> setting = settings->getText(iface::settings::kPrintTemplate);
  if (!setting) logError("Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
  // An unreadable setting becomes an empty text here, which has the same effect for the caller as
  // nullopt: the built-in template is used.
  return std::move(setting).value_or("");
}

std::optional<std::string> readTemplateFile(iface::IHostContext& host, const std::string& path) {
  const auto factory = iface::getFactoryFunc(iface::kFileSystemObjectFactory);
  const auto file = factory != nullptr ? factory(host) : nullptr;
  if (!file) {
    logError("Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
    return std::nullopt;
  }
  file->setPath(path);
  // A setting that names no file is not logged as an error, since the caller then keeps its text.
  if (util::getPathType(file->getPath()) != util::PathType::kFile) return std::nullopt;

  logInfo(
      "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
      "Dateipfad.");
  std::optional<std::string> content = file->read();
  if (!content) logError("Die Druckvorlage \"", path, "\" konnte nicht gelesen werden");
  return content;
}

/// Empty when the host has none.
std::string getExternalTemplate(iface::IHostContext& host) {
  const std::optional<std::string> setting = readSetting(host);
  if (!setting) return {};
  // The preamble may stand anywhere in the text. XML without one is first tried as a path.
  if (util::contains(*setting, "<?xml")) return *setting;
  // Only nullopt brings back the setting itself. A file read as an empty text counts as an answer
  // and so leads to the built-in template.
  return readTemplateFile(host, *setting).value_or(*setting);
}

std::optional<std::string> inflateTemplate(const iface::CompressedFile& file) {
  util::Inflated inflated = util::inflate(file.bytes, file.inflatedSize);
  if (inflated.error == 0) return std::move(inflated.text);
  logError("Die eingebaute Druckvorlage konnte nicht entpackt werden, zlib-Fehlercode = ", inflated.error);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> getPageDescription(iface::IHostContext& host, const iface::CompressedFile& builtIn) {
  std::string external = getExternalTemplate(host);
  if (external.empty()) return inflateTemplate(builtIn);
  logInfo("quelt::yxo2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
  return external;
}

}  // namespace quelt::yxo2::PrintUtils
