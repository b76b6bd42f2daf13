/*
 * Turns a data set into TXML text. `write` refuses arguments it has no use for, has the entity
 * tree built, and passes it to a renderer made for that one call. The renderer splits the
 * document's top level by name: attachments become a part of their own behind the main part. Both
 * parts use the same recursive `append`, and only when their elements are complete do namespace
 * and version go into the first start tag.
 */
#include "runtime/data/txml/TXMLWriter.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/base/text/Paths.h"
#include "runtime/data/meta/MetaQueries.h"
#include "runtime/data/meta/Properties.h"
#include "runtime/data/txml/Entity.h"
#include "runtime/data/txml/EscapeXml.h"
#include "runtime/data/txml/TXMLNames.h"

namespace torvelrules_46_0 {
namespace {

using D = IMetaDatenartVZApp;

/// The last schema version in which the attachments have one "Anhaenge" level and no namespace of their own.
constexpr std::string_view kAltesSchema = "1.8";

// An empty value leaves the attribute out altogether, instead of writing it with empty quotes.
std::string attributeIfSet(std::string_view name, std::string_view value) {
  return value.empty() ? std::string() : xmlAttribute(name, value);
}

// Needs at least one tag in `xml`: without a '>' `find` gives `npos` and `insert` throws
// `std::out_of_range`. Attributes that the tag already has stay in front.
void addToFirstTag(std::string& xml, std::string_view attributes) { xml.insert(xml.find('>'), attributes); }

std::string_view nameOf(const Entity& entity) { return lastPathElement(entity.fullName); }

/// The inner level of doubled attachments, or the entity itself if it has none. The document has no place for what
/// stands beside the inner level, so that is refused rather than lost.
const Entity& innerAnhaenge(const Entity& anhaenge) {
  const auto isInner = [](const auto& child) { return nameOf(*child.second) == kAnhaenge; };
  // Only direct children are searched. The name is the last path element, so the outer and the
  // inner level look alike here.
  const auto inner = std::ranges::find_if(anhaenge.children, isInner);
  if (inner == anhaenge.children.end()) return anhaenge;
  for (const auto& [place, child] : anhaenge.children) {
    // Compares the child itself and not its name, so a second inner level is refused as well.
    if (child != inner->second) {
      throw std::invalid_argument("The given data holds more than the inner attachments (see " + child->fullName +
                                  ").");
    }
  }
  return *inner->second;
}

/// Renders the tree of one `write`.
class TXMLWriterInternal {
 public:
  // References are dropped here when the data type lacks the annotation, so the other methods need
  // only test the pointer for null.
  TXMLWriterInternal(const D& datenart, const IReferenzInformation* referenzen, bool escapeWerte)
      : datenart_(datenart),
        referenzen_(findAnnotation(datenart, "RABE_DV") ? referenzen : nullptr),
        escapeWerte_(escapeWerte) {}

  // Each part is built in a string of its own because `addToFirstTag` reaches only the first tag.
  // In a shared string the attachments' namespace would land on the main root.
  std::string render(const Entity& document) const { return mainPart(document) + attachmentsPart(document); }

 private:
  std::string mainPart(const Entity& document) const {
    const std::string& rootName = getTXMLRootElementName(datenart_);
    const bool groupAsRoot = isTXMLRootGroupLevelAsRoot(datenart_);
    std::string xml;
    for (const auto& [place, root] : document.children) {
      // With the group as root, the group's element itself takes the root name: a group "g" under
      // root "R" gives <R>...</R>, otherwise <R><g>...</g></R>.
      if (nameOf(*root) != kAnhaenge) append(*root, groupAsRoot ? rootName : nameOf(*root), xml);
    }
    // An empty document still gets its root element, which also gives `addToFirstTag` the tag it
    // needs.
    if (!groupAsRoot || xml.empty()) xml = '<' + rootName + '>' + xml + "</" + rootName + '>';

    std::string attributes = mainNamespace() + xmlAttribute("version", version());
    if (referenzen_ != nullptr) {
      attributes += attributeIfSet("rabeId", referenzen_->getRabeId());
      attributes += attributeIfSet("verifikationsId", referenzen_->getVerifikationsId());
    }
    addToFirstTag(xml, attributes);
    return xml;
  }

  std::string attachmentsPart(const Entity& document) const {
    const std::string& schema = getTXMLSchemaSpecificationVersion(datenart_);
    // Tests for inequality, not for order: an empty version and "1.8" take the old form, every
    // other text the newer one.
    const bool newerSchema = !schema.empty() && schema != kAltesSchema;
    std::string xml;
    for (const auto& [place, root] : document.children) {
      // With a newer schema the outer of two levels is skipped, so its content appears under a
      // single element. The old form writes the entity as it stands.
      if (nameOf(*root) == kAnhaenge) append(newerSchema ? innerAnhaenge(*root) : *root, kAnhaenge, xml);
    }
    // Must come before the attributes are added, since there is no tag to take them.
    if (xml.empty()) return xml;

    // In the old form the attachments share the main part's namespace, which is left out when
    // empty.
    const std::string xmlns = newerSchema ? xmlAttribute("xmlns", getAnhaengeNamespace(datenart_)) : mainNamespace();
    addToFirstTag(xml, xmlns + xmlAttribute("version", getAnhaengeVersion(datenart_)));
    return xml;
  }

  // Writes start tag, value, children and end tag, in this order. The name is passed in because a
  // top-level entity may be written under another one than its own.
  void append(const Entity& entity, std::string_view name, std::string& xml) const {
    xml.append("<").append(name);
    if (entity.feld && referenzen_ != nullptr) {
      xml += attributeIfSet("referenzId", referenzen_->getReferenzId(*entity.feld));
    }
    xml += '>';
    // Without escaping the value goes out as it is, so it must already be valid as XML content.
    xml += escapeWerte_ ? escapeXml(entity.wert) : entity.wert;
    for (const auto& [place, child] : entity.children) append(*child, nameOf(*child), xml);
    xml.append("</").append(name).append(">");
  }

  std::string mainNamespace() const { return attributeIfSet("xmlns", getDVLNamespace(datenart_)); }

  std::string version() const {
    // This property decides which other property supplies the main part's version. The attachments
    // have a version of their own.
    const bool vzBasiert = property<bool>(datenart_, D::KEY_VZbasiert);
    return propertyOr<std::string>(datenart_, vzBasiert ? D::KEY_VZ : D::KEY_AppVersion);
  }

  // Borrowed, like the references: the renderer must not outlive the call that made it.
  const D& datenart_;
  /// Null unless references are written.
  const IReferenzInformation* referenzen_;
  bool escapeWerte_;
};

}  // namespace

TXMLWriter::TXMLWriter(const IMetaDatenartVZApp& datenart) : datenart_(datenart) {
  if (!property<bool>(datenart, D::KEY_PfadDV)) {
    throw std::invalid_argument("The given IMetaDatenartVZApp must not correspond to an H model.");
  }
}

std::string TXMLWriter::write(const IDaten& daten, const ZusatzDaten* zusatzDaten,
                              const IReferenzInformation* referenzen, const XMLWriterParameter& parameter) const {
  if (zusatzDaten != nullptr && !zusatzDaten->empty()) {
    throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
  }
  if (!parameter.vorsatz.empty()) {
    throw std::invalid_argument("The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
  }
  // The tree is a temporary that lives until the end of this statement, which is enough because
  // `render` returns a string of its own.
  return TXMLWriterInternal(datenart_, referenzen, parameter.escapeWerte).render(buildEntityTree(daten, datenart_));
}

}  // namespace torvelrules_46_0
