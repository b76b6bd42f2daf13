#include "host/print/template/Template.h"

#include <algorithm>
#include <map>

#include "host/print/template/Element.h"
#include "host/print/template/References.h"
#include "host/print/template/RowReader.h"

namespace quelt::host::print {
namespace {

using print2::PrintUtil_splitStringX;

/// The configuration of a template that is meant for this engine.
constexpr std::string_view kClient = "swhersteller";
constexpr std::string_view kRendererClass = "FormatTemplateRendererIndexed";
constexpr std::string_view kLayoutClasses[] = {"XMLHaruErstelleDokument", "XMLHaruDruckText",
                                               "XMLHaruDruckTrennlinie",  "XMLHaruTabellenZeile",
                                               "XMLHaruDruckSpalte",      "XMLHaruLaufdatenbereich"};

const Element* findChildWith(const Element& parent, std::string_view attribute, std::string_view value) {
  const auto found = std::ranges::find_if(
      parent.children, [&](const Element& child) { return child.optionalAttribute(attribute) == value; });
  return found == parent.children.end() ? nullptr : &*found;
}

print2::SimplyTypedMap readVariables(const Element& parent) {
  print2::SimplyTypedMap variables;
  for (const Element& child : parent.children) {
    if (child.name != "variable") child.refuseAsMisplaced();
    variables.setStringVariable(child.requiredAttribute("name"), child.requiredAttribute("wert"));
  }
  return variables;
}

Instance readInstance(const Element& element) {
  return {element.requiredAttribute("klassenname"), readVariables(element)};
}

void checkLayoutClass(const Element& registration) {
  const std::string& className = registration.requiredAttribute("klassenname");
  if (std::ranges::count(kLayoutClasses, className) == 0) registration.refuse("names the unknown class " + className);
  if (className != "XML" + registration.requiredAttribute("elementname")) registration.refuse("renames its class");
}

/// The components that the renderer uses, in its order.
std::vector<Instance> readAttendants(const Element& configurations) {
  const Element* configuration = findChildWith(configurations, "klienten", kClient);
  if (configuration == nullptr) configurations.refuse("has nothing for the client " + std::string(kClient));
  const Element* renderer = findChildWith(*configuration, "klassenname", kRendererClass);
  if (renderer == nullptr) configuration->refuse("has no component of the class " + std::string(kRendererClass));

  std::vector<Instance> attendants;
  const std::string names = readVariables(*renderer).getStringVariable("benutzeKomponenten").value_or("");
  for (const std::string& name : PrintUtil_splitStringX(names, ",")) {
    const Element* component = findChildWith(*configuration, "name", name);
    if (component == nullptr) renderer->refuse("uses the unknown component " + name);
    attendants.push_back(readInstance(*component));
  }
  return attendants;
}

class Reader {
 public:
  Template read(const Element& root) && {
    if (root.name != "queltprint") root.refuse("is not the root of a print template");
    // Formats first: all else refers to them.
    readFormats(root.requiredChild("formatvorlagen"));
    for (const Element& child : root.children) {
      if (child.name == "registrierklasse") {
        checkLayoutClass(child);
      } else if (child.name == "konfigurationen") {
        template_.attendants = readAttendants(child);
      } else if (child.name == "laufdaten") {
        for (const Element& form : child.children) template_.forms.push_back(readForm(form));
      } else if (child.name != "formatvorlagen" && child.name != "fixierungen") {
        child.refuseAsMisplaced();
      }
    }
    readDocument(root.requiredChild("fixierungen"));
    return std::move(template_);
  }

 private:
  void readDocument(const Element& fixierungen) {
    for (const Element& child : fixierungen.children) {
      if (child.name == "fixierungsklasse") {
        template_.fixations.push_back(
            {readInstance(child), PrintUtil_splitStringX(child.optionalAttribute("exportvariablen"), ",")});
      } else if (child.name == "globalevariablen") {
        template_.globals.setVariables(readVariables(child));
      } else if (child.name == "ausgabe") {
        const std::string area = child.optionalAttribute("bereich");
        if (!area.empty() && area != "fuss") child.refuse("names the unknown area " + area);
        (area.empty() ? template_.body : template_.footer).push_back(readCall(child));
      } else {
        child.refuseAsMisplaced();
      }
    }
  }

  void readFormats(const Element& formats) {
    for (const Element& format : formats.children) {
      const std::string& id = format.requiredAttribute("id");
      if (!formatIndexes_.emplace(id, formatIndexes_.size()).second) format.refuse("repeats the id " + id);
    }
    for (const Element& element : formats.children) {
      Format format{.id = element.requiredAttribute("id")};
      if (element.name == "vorlage") {
        for (const Element& step : element.children) format.steps.push_back(readStep(step));
      } else if (element.name == "bedingtevorlage") {
        format.steps.emplace_back(readChoice(element.requiredChild("alternativen")));
      } else {
        element.refuseAsMisplaced();
      }
      template_.formats.push_back(std::move(format));
    }
  }

  Step readStep(const Element& element) const {
    if (element.name == "ausgabe") return readCall(element);
    if (element.name == "HaruDruckText") return readText(element);
    if (element.name == "HaruDruckTrennlinie") return readDivider(element);
    if (element.name == "HaruTabellenZeile") return readTableRow(element);
    if (element.name == "HaruErstelleDokument") return DocumentTitle{element.requiredAttribute("titel")};
    if (element.name == "HaruLaufdatenbereich") return RunDataArea{};
    element.refuseAsMisplaced();
  }

  Choice readChoice(const Element& alternatives) {
    Choice choice;
    for (const Element& alternative : alternatives.children) {
      if (alternative.name != "alternative") alternative.refuseAsMisplaced();
      choice.alternatives.push_back({template_.conditions.size(), readCall(alternative)});

      const Element& element = alternative.requiredChild("bedingung");
      Instance condition{.className = element.requiredAttribute("auswerten")};
      for (const auto& [name, value] : element.attributes) condition.parameters.setStringVariable(name, value);
      template_.conditions.push_back(std::move(condition));
    }
    return choice;
  }

  Call readCall(const Element& element) const {
    const std::string& id = element.requiredAttribute("vorlageRef");
    const auto format = formatIndexes_.find(id);
    if (format == formatIndexes_.end()) element.refuse("refers to the unknown vorlage " + id);

    Call call{.format = format->second};
    for (const Element& child : element.children) {
      if (child.name == "textvariable") call.variables.emplace_back(child.requiredAttribute("name"), child.text);
    }
    return call;
  }

  Node readForm(const Element& element) const {
    if (element.name != "vordruck") element.refuseAsMisplaced();
    return {Node::Kind::kForm, element.requiredAttribute("name"), readCall(element), readContent(element)};
  }

  std::vector<Node> readContent(const Element& parent) const {
    std::vector<Node> nodes;
    for (const Element& child : parent.children) {
      if (child.name == "block") {
        nodes.push_back({.kind = Node::Kind::kBlock, .call = readCall(child), .children = readContent(child)});
      } else if (child.name == "statischerinhalt") {
        nodes.push_back({.kind = Node::Kind::kHeading, .call = readCall(child)});
      } else if (child.name == "feld") {
        nodes.push_back({.kind = Node::Kind::kField, .name = child.requiredAttribute("id"), .call = readCall(child)});
        nodes.back().call.variables.emplace_back("feld.zeilennummer", child.optionalAttribute("zeilennummer"));
      } else if (child.name != "textvariable") {
        child.refuseAsMisplaced();
      }
    }
    return nodes;
  }

  Template template_;
  std::map<std::string, std::size_t> formatIndexes_;
};

}  // namespace

Template readTemplate(std::string_view text) {
  Template result = Reader().read(parseElements(text));
  checkReferences(result);
  return result;
}

}  // namespace quelt::host::print
