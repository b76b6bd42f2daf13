#include "comp/queltyxo2/services/TransferDocument.h"

#include <algorithm>

#include "comp/queltyxo2/HostAccess.h"
#include "comp/queltyxo2/adapters/YxoLoggerAdapter.h"
#include "comp/queltyxo2/adapters/YxoSteuerungsInformation.h"
#include "comp/queltyxo2/data/YXOErklDaten.h"
#include "comp/queltyxo2/data/YXONutzdatenListe.h"
#include "comp/queltyxo2/services/InheritedNamespaces.h"
#include "runtime/base/Exceptions.h"
#include "util/xml/XmlReader.h"

namespace quelt::yxo2 {
namespace {

using util::xml::XmlQuery;
using util::xml::XmlResultSet;
using Namespaces = XmlResultSet::Namespaces;

constexpr std::string_view kTorvel = "/Torvel[1]";
constexpr std::string_view kDatenTeil = "/Torvel[1]/DatenTeil[1]";
constexpr std::string_view kBlock = "/Torvel[1]/DatenTeil[1]/Nutzdatenblock";

// Below a block.
constexpr std::string_view kHeader = "NutzdatenHeader";
constexpr std::string_view kNutzdaten = "Nutzdaten";

// Below a header.
constexpr std::string_view kZusatzInfo = "Zusatz/Info";

struct HeaderText {
  std::string_view path;
  void (YXODaten::*store)(std::string_view);
};

constexpr HeaderText kHeaderTexts[] = {
    {"NutzdatenTicket[1]", &YXODaten::setNutzdatenTicket},
    {"@version", &YXODaten::setHeaderVersion},
    {"Empfaenger[1]", &YXODaten::setEmpfaenger},
    {"Empfaenger[1]/@id", &YXODaten::setEmpfaengerId},
    {"Hersteller[1]/ProduktName[1]", &YXODaten::setProduktName},
    {"Hersteller[1]/ProduktVersion[1]", &YXODaten::setProduktVersion},
    {"DatenLieferant[1]", &YXODaten::setDatenLieferant},
};

XmlQuery createQuery() {
  XmlQuery header(kHeader, XmlQuery::kUnlimited);
  for (const HeaderText& text : kHeaderTexts) header.addChildQuery(text.path);
  header.addChildQuery(kZusatzInfo);

  XmlQuery block(kBlock, XmlQuery::kUnlimited);
  block.addChildQuery(std::move(header));
  block.addChildQuery(kNutzdaten);

  XmlQuery root(kDatenTeil);
  root.addChildQuery(kTorvel);
  root.addChildQuery(std::move(block));
  return root;
}

std::unique_ptr<YXODaten> createBlock(const XmlResultSet& header, std::size_t number, BlockKind kind) {
  std::unique_ptr<YXODaten> block =
      kind == BlockKind::kDeclaration
          ? std::make_unique<YXOEErklDaten>()
          : std::make_unique<YXODaten>(std::string(kBlock) + '[' + std::to_string(number) + "]/Nutzdaten[1]");
  for (const HeaderText& text : kHeaderTexts) (*block.*text.store)(header.getValue(text.path));
  block->setZusatzInfos(header.getValues(kZusatzInfo));
  return block;
}

/// The ticket is copied into each finding, and the first receiver is compared with each block. Without a bound, time
/// and memory would grow with the square of the document.
bool hasOverlongTicketOrReceiver(const YXODaten& block) {
  constexpr std::size_t kMaxBytes = 1024;
  return std::max({block.getNutzdatenTicket().size(), block.getEmpfaenger().size(), block.getEmpfaengerId().size()}) >
         kMaxBytes;
}

/// The declarations of the elements around the user data, but for those of `Nutzdaten`, borrowed from the reading.
struct EnvelopeNamespaces {
  const Namespaces* torvel;
  const Namespaces* datenTeil;
  /// One for each block.
  std::vector<const Namespaces*> blocks;
};

/// What an element declares: mostly nothing.
const Namespaces* declaredBy(const Namespaces* namespaces) {
  static const Namespaces kNone;
  return namespaces != nullptr ? namespaces : &kNone;
}

/// The envelope's declarations go into every block that uses them. Were they allowed to outweigh the document, time
/// would grow with the square of it; a document of one block never does, as each stands in it once at least.
class NamespaceBudget {
 public:
  explicit NamespaceBudget(std::size_t documentSize) : left_(documentSize) {}

  /// Whether the declarations carried into one more block still fit.
  bool take(const UserDataInPlace& inPlace) {
    if (inPlace.carriedBytes > left_) return false;
    left_ -= inPlace.carriedBytes;
    return true;
  }

 private:
  std::size_t left_;
};

ResultCode readBlocks(const std::vector<XmlResultSet>& elements, const EnvelopeNamespaces& envelope,
                      iface::IHostContext& host, iface::IRequest& request, const rules::IXMLReader* reader,
                      BlockKind kind, const rules::IMetaDataValidierung* meta) {
  Progress progress(host, iface::ProgressPhase::kReading, elements.size());
  YxoLoggerAdapter logger(host);
  const auto identifiers = std::make_shared<IdentifierPool>();
  NamespaceBudget namespaceBudget(request.getTransferDocument().size());
  auto blocks = std::make_unique<YXONutzdatenListe>();
  for (const XmlResultSet& element : elements) {
    const std::size_t number = blocks->size() + 1;
    if (element.getValueCount(kNutzdaten) > 1) {
      logError("Mehrere Nutzdaten-Elemente innerhalb des ", number, ". Nutzdatenblocks gefunden");
      return ResultCode::kSeveralUserDataElements;
    }
    auto block = createBlock(element.getChildResultSet(kHeader), number, kind);
    if (hasOverlongTicketOrReceiver(*block)) {
      logError("NutzdatenTicket oder Empfaenger des ", number, ". Nutzdatenblocks ist zu lang");
      return ResultCode::kUnreadableXml;
    }
    block->setIdentifierPool(identifiers);
    if (meta != nullptr) block->keepOnlyWhatRulesRead(*meta);
    const std::optional<std::string_view> txml = element.findRawValue(kNutzdaten);
    if (!txml) {
      logError("Kein Nutzdaten-Element innerhalb des ", number, ". Nutzdatenblock gefunden");
      return ResultCode::kUnreadableXml;
    }
    progress.report(blocks->size());
    if (reader == nullptr) {
      logError("Kein YXO-Reader vorhanden");
      return ResultCode::kNoReader;
    }
    const std::optional<UserDataInPlace> inPlace =
        withInheritedNamespaces(*txml, {declaredBy(element.getNamespaces(kNutzdaten).front()),
                                        declaredBy(envelope.blocks[number - 1]), envelope.datenTeil, envelope.torvel});
    if (inPlace && !namespaceBudget.take(*inPlace)) {
      logError("Die Namensraeume ueber den Nutzdaten des ", number, ". Nutzdatenblocks sind zu lang");
      return ResultCode::kUnreadableXml;
    }
    logInfo("Lese mit YXO-XML Reader");
    const ResultCode result = readXml(inPlace ? inPlace->text : *txml, number, *reader, logger, *block, kind);
    if (result != ResultCode::kOk) return result;
    blocks->add(std::move(block));
  }
  request.setNutzdaten(std::move(blocks));
  progress.finish();
  return ResultCode::kOk;
}

void registerPrivateKennnummern(const YXODaten& aliase, YXODaten& block) {
  auto* erklaerung = dynamic_cast<YXOEErklDaten*>(&block);
  if (erklaerung == nullptr) {
    logError("Nutzdaten liegen nicht im erwartetem Typ vor.");
    return;
  }
  for (const auto& [identifier, alias] : aliase.getFelder()) erklaerung->registerPrivateKennnummer(identifier, alias);
}

ResultCode reportReadErrors(const rules::LesefehlerListe& fehler) {
  if (fehler.empty()) return ResultCode::kOk;
  logError("Das Einlesen durch den YXO-Reader hat ", fehler.size(), " Fehler geliefert: ");
  for (const rules::Lesefehler art : fehler) {
    const auto& [code, text] = rules::textsOf(art);
    logError("Einlesefehler: Code ", code, "; Text \"", text, '"');
  }
  return ResultCode::kUnreadableXml;
}

}  // namespace

ResultCode readNutzdaten(iface::IHostContext& host, iface::IRequest& request, const rules::IXMLReader* reader,
                         BlockKind kind, const rules::IMetaDataValidierung* meta) {
  const MethodenTrace trace(LogLevel::kInfo, "quelt::yxo2::readNutzdaten");
  logInfo("Lese DatenTeil...");
  try {
    const XmlResultSet document =
        readXmlToResultSet(request.getTransferDocument(), createQuery(), {.expectedEncoding = "UTF-8"});
    if (document.hasError()) {
      logError("Fehler beim Lesen der XML-Daten: ", document.getMessage());
      return ResultCode::kUnreadableXml;
    }
    const std::optional<std::string_view> datenTeil = document.findRawValue(kDatenTeil);
    if (!datenTeil) {
      logError("Keinen DatenTeil in den XML-Daten gefunden");
      return ResultCode::kNoDataPart;
    }
    request.setDataPart(*datenTeil);

    const std::vector<XmlResultSet> elements = document.getChildResultSets(kBlock);
    if (elements.empty()) {
      logError("Kein Nutzdatenblock in den XML-Daten gefunden");
      return ResultCode::kUnreadableXml;
    }
    const EnvelopeNamespaces envelope{.torvel = declaredBy(document.getNamespaces(kTorvel).front()),
                                      .datenTeil = declaredBy(document.getNamespaces(kDatenTeil).front()),
                                      .blocks = document.getNamespaces(kBlock)};
    return readBlocks(elements, envelope, host, request, reader, kind, meta);
  } catch (const XmlResultSet::ParseException& error) {
    logError("Fehler beim Einlesen des XML-Daten: ", error.what(), error.getName());
    return ResultCode::kUnreadableXml;
  }
}

ResultCode readXml(std::string_view txml, std::size_t blockNumber, const rules::IXMLReader& reader,
                   rules::ILogger& logger, YXODaten& block, BlockKind kind) {
  const MethodenTrace trace(LogLevel::kDebug, "quelt::yxo2::readXml");
  logDebug("nutzdatenIdx=", blockNumber);
  try {
    YxoSteuerungsInformation steuerung;
    // Only a declaration reads them. Each keeps its occurrence whole, so the others would pay for every one.
    const bool readsAliases = kind == BlockKind::kDeclaration;
    YXODaten aliase;
    rules::LesefehlerListe fehler;
    logDebug("Beginne einlesen XML...");
    reader.read(txml, {.steuerung = steuerung, .daten = block, .aliase = readsAliases ? &aliase : nullptr}, logger,
                fehler);
    if (readsAliases) registerPrivateKennnummern(aliase, block);
    logDebug("Ende einlesen XML.");

    block.setNutzdatenArt(steuerung.getTextA());
    block.setNutzdatenVersion(steuerung.getTextB());
    block.setAnhaengeVersion(steuerung.getTextC());
    return reportReadErrors(fehler);
  } catch (const rules::XMLException& error) {
    logError("XMLException aufgetreten, Nachricht: ", error.what());
    return ResultCode::kUnreadableXml;
  } catch (const std::runtime_error& error) {
    logError("Laufzeitfehler aufgetreten, Nachricht: ", error.what());
    return ResultCode::kUnknownFailure;
  }
}

}  // namespace quelt::yxo2
