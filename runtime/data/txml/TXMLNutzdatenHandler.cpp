/*
 * Turns parse events into stored values by the rule that an element which ends before another one
 * starts, Nutzdaten aside, is a leaf. startElement resets the state of the current element and
 * reads its attributes, characters collects text, and endElement stores a leaf while its path is
 * still current. The first element other than Nutzdaten is the root and supplies the data kind and
 * version. Attribute problems become findings and the parse goes on, whereas exceeded limits and
 * fatal errors end it by an exception.
 */
#include "runtime/data/txml/TXMLNutzdatenHandler.h"

#include <optional>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "runtime/base/text/Paths.h"
#include "runtime/base/text/Strings.h"
#include "runtime/data/txml/TXMLNames.h"
#include "runtime/data/txml/TXMLParser.h"

namespace torvelrules_46_0 {
namespace {

using xercesc::Attributes;

/// An element of this name is ignored at any depth; its content is not.
constexpr std::u16string_view kNutzdaten = u"Nutzdaten";
/// The one version of the attachments part whose paths have a single "Anhaenge" level.
constexpr std::string_view kErsteAnhaengeVersion = "1";

/// Every value is stored with its whole path, so long paths would make memory grow with the square of the document.
constexpr std::size_t kMaxPathLength = 1024;
/// The parser's time for an element grows with its depth. Only nested `Nutzdaten` elements get as far as this.
constexpr int kMaxDepth = 1024;
/// It also grows with the number of namespace declarations in scope.
constexpr int kMaxNamespaces = 1024;

/// Looks up the attributes that an element may have, and tells whether it has any others.
class KnownAttributes {
 public:
  // The count starts at the number of attributes and falls with each one taken. With version, art
  // and foo present, taking the first two leaves 1, so there are others.
  KnownAttributes(const Attributes& attributes, UniversalStringTranscoder& transcoder)
      : attributes_(attributes), transcoder_(transcoder), unknown_(attributes.getLength()) {}

  // Ask for each name only once, since every hit lowers the count. An attribute that is present
  // but empty gives an empty string, not nullopt.
  std::optional<std::string> take(const XMLCh* qualifiedName) {
    const XMLCh* value = unknown_ > 0 ? attributes_.getValue(qualifiedName) : nullptr;
    if (value == nullptr) return std::nullopt;
    --unknown_;
    return transcoder_.transcode(value);
  }

  std::string takeOrEmpty(const XMLCh* qualifiedName) { return take(qualifiedName).value_or(std::string()); }

  void takeNamespace(const XMLCh* uri) {
    for (XMLSize_t i = 0; i < attributes_.getLength(); ++i) {
      if (xercesc::XMLString::equals(attributes_.getURI(i), uri)) --unknown_;
    }
  }

  bool hasOthers() const { return unknown_ > 0; }

 private:
  const Attributes& attributes_;
  UniversalStringTranscoder& transcoder_;
  XMLSize_t unknown_;
};

/// "[1,1,2]".
std::string indexText(const std::vector<int>& indizes) {
  std::vector<std::string> numbers;
  numbers.reserve(indizes.size());
  for (const int index : indizes) numbers.push_back(std::to_string(index));
  return '[' + join(numbers, ',') + ']';
}

}  // namespace

// The debug level is asked once, so a change during the parse has no effect. A null referenzen_
// switches off all storing of identifiers.
TXMLNutzdatenHandler::TXMLNutzdatenHandler(const TXMLReaderSettings& settings, const TXMLReaderContext& context,
                                           ILogger& logger, LesefehlerListe& fehler,
                                           UniversalStringTranscoder& transcoder)
    : settings_(settings),
      context_(context),
      referenzen_(settings.keepIdentifiers ? context.referenzen : nullptr),
      logger_(logger),
      debug_(logger.isDebugEnabled()),
      fehler_(fehler),
      transcoder_(transcoder) {}

void TXMLNutzdatenHandler::startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                                        const Attributes& attributes) {
  // Counted before the Nutzdaten test, as endElement also counts down before it; otherwise the two
  // would drift apart.
  if (++depth_ > kMaxDepth) throwParseError("Die Elemente sind zu tief verschachtelt");
  const std::u16string_view name = localName;
  // Leaving before the reset keeps the enclosing element's text and pending state, and keeps
  // rootExpected_ set, so the first element inside a frame is still the root.
  if (name == kNutzdaten) return;

  valuePending_ = true;
  text_.clear();
  alias_.clear();
  referenzId_.clear();
  name_.clear();
  transcoder_.append(name, name_);

  const bool isRoot = std::exchange(rootExpected_, false);
  if (isRoot) {
    readRootAttributes(attributes);
    if (!settings_.rootInPath) return;
  }
  // A root named Anhaenge that is in the path passes through here as well, and keeps its name even
  // if rootPathName is set.
  if (name_ == kAnhaenge) {
    readAnhaengeAttributes(attributes);
  } else if (!isRoot) {
    readFieldAttributes(attributes);
  } else if (!settings_.rootPathName.empty()) {
    name_ = settings_.rootPathName;
  }

  path_.enter(name_);
  // Measured after the new name has joined the path; exactly 1,024 bytes are still accepted.
  if (path_.current().pfad.size() > kMaxPathLength) {
    throwParseError("Der Pfad eines Elements ist laenger als " + std::to_string(kMaxPathLength) + " Bytes");
  }
}

void TXMLNutzdatenHandler::readRootAttributes(const Attributes& attributes) {
  KnownAttributes known(attributes, transcoder_);

  const std::optional<std::string> version = known.take(u"version");
  // An empty version is passed on and also reported; a missing one is only reported and leaves the
  // earlier text B in place.
  if (version) context_.steuerung.setTextB(*version);
  if (!version || version->empty()) fehler_.push_back(Lesefehler::kVersionNichtGesetzt);

  const bool hasDefault =
      (settings_.rootInPath || !settings_.rootElementName.empty()) && !settings_.defaultDatenart.empty();
  // An art attribute wins even when it is empty. Without one, a default "X" applies if the root is
  // in the path or rootElementName is set; otherwise the root's own name is used.
  context_.steuerung.setTextA(known.take(u"art").value_or(hasDefault ? settings_.defaultDatenart : name_));

  // Taken even if identifiers are not kept, so that they do not count as invalid attributes.
  const std::string rabeId = known.takeOrEmpty(u"rabeId");
  const std::string verifikationsId = known.takeOrEmpty(u"verifikationsId");
  if (referenzen_ != nullptr && !rabeId.empty()) referenzen_->setRabeId(rabeId);
  if (referenzen_ != nullptr && !verifikationsId.empty()) referenzen_->setVerifikationsId(verifikationsId);

  // Attributes of the schema instance namespace, such as xsi:schemaLocation, are allowed on the
  // root only.
  known.takeNamespace(xercesc::SchemaSymbols::fgURI_XSI);
  if (known.hasOthers()) fehler_.push_back(Lesefehler::kUngueltigeAttributeVorhanden);
}

void TXMLNutzdatenHandler::readFieldAttributes(const Attributes& attributes) {
  if (attributes.getLength() == 0) return;
  KnownAttributes known(attributes, transcoder_);
  alias_ = known.takeOrEmpty(u"alias");
  referenzId_ = known.takeOrEmpty(u"referenzId");
  if (known.hasOthers()) fehler_.push_back(Lesefehler::kUngueltigeAttributeVorhanden);
}

void TXMLNutzdatenHandler::readAnhaengeAttributes(const Attributes& attributes) {
  KnownAttributes known(attributes, transcoder_);
  const std::string version = known.takeOrEmpty(u"version");
  // At most one finding arises here, and a missing version hides any other attributes. The version
  // is set only if it stands alone, and storeLeaf later chooses the form of the path by it.
  if (version.empty()) {
    fehler_.push_back(Lesefehler::kAnhaengeVersionNichtGesetzt);
  } else if (known.hasOthers()) {
    fehler_.push_back(Lesefehler::kUngueltigeAttributeVorhanden);
  } else {
    context_.steuerung.setTextC(version);
  }
}

void TXMLNutzdatenHandler::characters(const XMLCh* text, XMLSize_t length) {
  // Text after a child has ended is dropped, and text before a child is cleared when that child
  // starts, so mixed content never becomes a value.
  if (valuePending_) text_.append(text, length);
}

void TXMLNutzdatenHandler::endElement(const XMLCh*, const XMLCh* localName, const XMLCh*) {
  --depth_;
  if (localName == kNutzdaten) return;
  // Cleared at the first end, so that the parent, which ends next, is not taken for a leaf too.
  const bool isLeaf = std::exchange(valuePending_, false);
  if (path_.empty()) return;  // The root, where it is no level of the path.
  // Must come before leave, because storeLeaf reads the current path.
  if (isLeaf) storeLeaf();
  path_.leave();
}

void TXMLNutzdatenHandler::storeLeaf() {
  const TXMLIdentifierImpl& leaf = path_.current();
  if (firstPathElement(leaf.pfad) == kAnhaenge) {
    const std::string& version = context_.steuerung.getTextC();
    if (!version.empty() && version != kErsteAnhaengeVersion) {
      TXMLIdentifierImpl doubled('/' + std::string(kAnhaenge) + leaf.pfad, leaf.indizes);
      // The added second level always gets index 1: /Anhaenge/A/B with [1,2,1] becomes
      // /Anhaenge/Anhaenge/A/B with [1,1,2,1].
      doubled.indizes.insert(doubled.indizes.begin() + 1, 1);
      store(doubled);
      return;
    }
  }
  store(leaf);
}

void TXMLNutzdatenHandler::store(const IIdentifier& identifier) {
  if (debug_) {
    logger_.debug("Fuege Element '" + identifier.getPfad() + "' mit Indices " + indexText(identifier.getIndizes()) +
                  " und Wert hinzu.");
  }
  wert_.clear();
  transcoder_.append(text_, wert_);
  // An empty leaf is stored too, with an empty value, whereas an empty alias or referenzId is not
  // passed on.
  context_.daten.setWert(identifier, wert_);
  if (context_.aliase != nullptr && !alias_.empty()) context_.aliase->setWert(identifier, alias_);
  if (referenzen_ != nullptr && !referenzId_.empty()) referenzen_->addReferenzId(identifier, referenzId_);
}

void TXMLNutzdatenHandler::startPrefixMapping(const XMLCh*, const XMLCh*) {
  // SAX reports an element's declarations before its start, so this limit takes effect before
  // startElement runs.
  if (++namespaces_ > kMaxNamespaces) throwParseError("Es sind zu viele Namensraeume deklariert");
}

void TXMLNutzdatenHandler::warning(const xercesc::SAXParseException& exception) {
  if (logger_.isWarnEnabled()) logger_.warn(transcoder_.transcode(exception.getMessage()));
}

// Errors that are not fatal are only logged, and the parse goes on.
void TXMLNutzdatenHandler::error(const xercesc::SAXParseException& exception) {
  if (logger_.isErrorEnabled()) logger_.error(transcoder_.transcode(exception.getMessage()));
}

void TXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& exception) {
  error(exception);
  // Leaves the parse; TXMLParser::run turns it into the project's XMLException.
  throw xercesc::SAXParseException(exception);
}

}  // namespace torvelrules_46_0
