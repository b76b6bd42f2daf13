#pragma once

#include <memory>
#include <string>

#include "runtime/data/txml/IXMLReader.h"

namespace torvelrules_46_0 {

class TXMLParser;

struct TXMLReaderSettings {
  /// The data kind of a root without an "art" attribute; where it does not apply, the root's name is.
  std::string defaultDatenart;
  /// When the root is not in the path, `defaultDatenart` applies only if this is not empty.
  std::string rootElementName;
  /// Whether paths begin with the root, and not below it.
  bool rootInPath = true;
  /// If not empty, the root's name in paths.
  std::string rootPathName;
  /// Whether the text is framed by a `Nutzdaten` element, so that it may have several top-level elements.
  bool wrapInNutzdaten = false;
  /// Whether the reference attributes go to the context's `referenzen`.
  bool keepIdentifiers = false;
};

/// Reads TXML: each leaf element becomes one value, named by its path and by the position of each path element among
/// its siblings of the same name. Opens no file or URL, and refuses entity and attribute-list declarations, paths of
/// more than 1,024 bytes, and more than 1,024 open elements or namespace declarations in scope.
///
/// Holds nothing of the XML library between reads, so it is safe from any thread and may outlive the library, which
/// the host must have initialised during a read.
class TXMLReader final : public IXMLReader {
 public:
  /// See `TXMLReaderSettings`.
  TXMLReader(std::string defaultDatenart, std::string rootElementName, bool rootInPath, std::string rootPathName,
             bool wrapInNutzdaten, bool keepIdentifiers);
  explicit TXMLReader(bool rootInPath, bool keepIdentifiers = false);

  void read(std::string_view nutzdaten, const TXMLReaderContext& context, ILogger& logger,
            LesefehlerListe& fehler) const override;

  const TXMLReaderSettings& getSettings() const { return settings_; }

 private:
  TXMLReaderSettings settings_;
};

/// Reads as the given reader does, but keeps its parser from one read to the next, which is much faster for many small
/// blocks. For one thread at a time; must be destroyed before the host terminates the XML library.
class TXMLReaderSession final : public IXMLReader {
 public:
  /// Copies the reader's settings.
  explicit TXMLReaderSession(const TXMLReader& reader);
  ~TXMLReaderSession() override;

  void read(std::string_view nutzdaten, const TXMLReaderContext& context, ILogger& logger,
            LesefehlerListe& fehler) const override;

 private:
  TXMLReaderSettings settings_;
  mutable std::unique_ptr<TXMLParser> parser_;
};

}  // namespace torvelrules_46_0
