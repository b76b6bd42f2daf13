/*
 * Answers the commands schema, lists and info from what the loaded module says about itself. Each
 * run creates the service that it needs from the environment's settings and writes what it gets to
 * the console. An unknown or damaged schema ends the command with a CommandError, while a list
 * that cannot be had is reported by its result code and a failure status.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/cli/Commands.h"
#include "util/Zlib.h"

// The commands that ask the module about itself and take no document.

namespace quelt::host::cli {
namespace {

std::string inflateSchema(const iface::ISchemaResolverService& resolver, const std::string& name) {
  const std::optional<iface::CompressedFile> file = resolver.resolveSchema(name);
  if (!file) throw CommandError("the module has no schema '" + name + "'; 'quelt-host schema' lists the names");

  std::string text = util::inflate(file->bytes, file->inflatedSize).text;
  // The module states the size of the inflated text, so a text of another length counts as damaged
  // and is not written out.
  if (text.size() != file->inflatedSize) throw CommandError("the module's schema '" + name + "' is damaged");
  return text;
}

/// The schemas that the service names, and those that they include or import.
std::vector<std::string> schemaNames(const iface::ISchemaResolverService& resolver) {
  std::vector<std::string> names;
  const auto add = [&](const std::optional<std::string>& name) {
    // Names that the module cannot resolve are left out, as inflateSchema would throw on them.
    // Names already listed are left out too, which ends the search when two schemas include each
    // other.
    if (name && resolver.resolveSchema(*name) && std::ranges::find(names, *name) == names.end()) names.push_back(*name);
  };
  add(resolver.getMainSchemaName());
  add(resolver.getSecondSchemaName());

  constexpr std::string_view kReference = "schemaLocation=\"";
  // The list grows while it is walked, so the loop goes by index: push_back may move the elements
  // and would invalidate iterators. It ends when the last schema adds no new name.
  for (std::size_t next = 0; next < names.size(); ++next) {
    const std::string schema = inflateSchema(resolver, names[next]);
    for (std::size_t at = schema.find(kReference); at != std::string::npos; at = schema.find(kReference, at)) {
      at += kReference.size();
      // Here at stands on the first character of the name: with 100 there and the closing quote at
      // 110, ten characters are taken. The search then goes on from at.
      add(schema.substr(at, schema.find('"', at) - at));
    }
  }
  return names;
}

std::string nameOf(iface::ServiceType type) {
  switch (type) {
    case iface::ServiceType::kSelectList:
      return "select lists";
    case iface::ServiceType::kDataProcessing:
      return "data processing";
    case iface::ServiceType::kProcessingInfo:
      return "processing information";
    case iface::ServiceType::kSchemaResolver:
      return "schema resolver";
  }
  // A type that the switch does not name is shown by its number.
  return "type " + std::to_string(static_cast<int>(type));
}

/// The service answers by name only; these are the names that this host knows.
constexpr const char* kProcessingProperties[] = {
    "isBetaVersion",
    "verfahren",
    "datenArt",
    "allowNonAuthenticatedTransmission",
    "allowAuthenticatedTransmission",
    "allowPrinting",
    "validateXmlFull",
    "allowMultipleData",
    "validReceiver",
};

std::string entry(const std::string& name, const std::string& value) { return "  " + name + ": " + value + '\n'; }

}  // namespace

ExitStatus run(const SchemaCommand& command, const Environment& environment) {
  const auto resolver = environment.module.createSchemaResolver(HostContext(environment.settings));
  if (command.name.empty()) {
    // The whole list is found before the first name is written, so a damaged schema leaves no
    // partial list.
    for (const std::string& name : schemaNames(*resolver)) environment.console.write(name);
  } else {
    environment.console.write(inflateSchema(*resolver, command.name));
  }
  return ExitStatus::kSuccess;
}

ExitStatus run(const ListsCommand& command, const Environment& environment) {
  const auto service = environment.module.createSelectLists(HostContext(environment.settings));
  std::string document;
  const iface::ResultCode code = service->getSelectList(command.field, document);
  if (code == iface::ResultCode::kOk) {
    environment.console.write(document);
    return ExitStatus::kSuccess;
  }
  if (code == iface::ResultCode::kNoSelectList) {
    environment.console.say("the data type has no field" + (command.field.empty() ? "" : " '" + command.field + "'") +
                            " with an open list of values; its fixed lists are in the schemas");
  }
  environment.console.showResult(code);
  return ExitStatus::kFailure;
}

ExitStatus run(const InfoCommand& /*command*/, const Environment& environment) {
  const ModuleVersions& versions = environment.module.versions();
  std::string text = "Versions\n" + entry("product", versions.product) + entry("file", versions.file) +
                     entry("interface", versions.interface);

  for (const ServiceRegistration& registration : environment.module.registrations()) {
    text += "\nService: " + nameOf(registration.type) + '\n';
    text += entry("factory", registration.factoryName) + entry("data type", registration.dataTypeKey);
    for (const auto& [name, value] : registration.info) text += entry(name, value);
  }

  text += "\nProcessing properties\n";
  const auto service = environment.module.createProcessingInfo(HostContext(environment.settings));
  for (const char* name : kProcessingProperties) {
    // A property for which the service gives no value gets no line.
    if (const std::optional<std::string> value = service->getProperty(name)) text += entry(name, *value);
  }
  environment.console.write(text);
  return ExitStatus::kSuccess;
}

}  // namespace quelt::host::cli
