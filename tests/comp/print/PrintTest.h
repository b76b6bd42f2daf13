#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comp/queltyxo2/print/PrintDaten.h"
#include "host/api/print/DataSetService.h"
#include "tests/comp/HostedTest.h"

namespace quelt::test {

using Texts = std::map<std::string, std::string>;

/// Converts only what is not empty and has no "?" in it, and knows two tax offices.
struct FakePrintSupport final : iface::PrintSupport {
  std::optional<std::string> formatStNr(std::string_view number) const override { return convert("StNr", number); }
  std::optional<std::string> convertToBescheidEWAz(std::string_view number) const override {
    return convert("EWAz", number);
  }
  std::optional<FinanzamtName> getFinanzamtName(std::string_view number) const override {
    if (number == "9198") return FinanzamtName{"Talheim", ""};
    if (number == "9199") return FinanzamtName{"Talheim", "Nord"};
    return std::nullopt;
  }

  static std::optional<std::string> convert(const std::string& kind, std::string_view number) {
    if (number.empty() || number.find('?') != std::string_view::npos) return std::nullopt;
    return kind + '(' + std::string(number) + ')';
  }
};

/// One block, and a format state whose data-set service reads it once `open` has been called.
class PrintTest : public HostedTest {
 protected:
  /// Replaces the block's fields by first occurrences with these paths below `container`.
  void fill(const Texts& fields, const std::string& container = "") {
    block.setFelder({});
    for (const auto& [path, value] : fields) block.setWert(yxo2::YXOIdentifier(container + path, true), value);
  }

  yxo2::PrintDaten& open(const rules::IMetaDatenartVZApp& datenart = testDatenart()) {
    printDaten.emplace(block, 0, 1, &datenart, request.getControlData(), "x.pdf", printSupport);
    service = std::make_shared<print2::DataSetServiceQueltDataImpl>(&*printDaten);
    state.addService(service->getDataSetServiceName(), service);
    return *printDaten;
  }

  /// The warnings and errors since the last call.
  std::vector<std::string> complaints() {
    std::vector<std::string> lines = std::exchange(log, {});
    std::erase_if(lines, [](const std::string& line) { return line < "3"; });
    return lines;
  }

  /// The map's own variables that start with `prefix`, without it.
  static Texts textsOf(const print2::SimplyTypedMap& variables, std::string_view prefix = "") {
    Texts texts;
    for (const auto& [name, value] : variables.getEntries()) {
      if (name.starts_with(prefix)) texts[name.substr(prefix.size())] = print2::toText(value);
    }
    return texts;
  }

  yxo2::YXODaten block{"/Block"};
  FakePrintSupport printSupport;
  std::optional<yxo2::PrintDaten> printDaten;
  std::shared_ptr<print2::DataSetServiceQueltDataImpl> service;
  print2::FormatState state;
  print2::FormatStateVariables& globals = *state.getVariables(print2::Scope::kGlobal);
};

/// A state that has its services but no variables.
struct StateWithoutVariables : print2::FormatState {
  print2::FormatStateVariables* getVariables(print2::Scope /*scope*/) override { return nullptr; }
};

}  // namespace quelt::test
