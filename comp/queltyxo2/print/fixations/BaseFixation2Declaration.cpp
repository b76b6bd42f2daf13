/*
 * Builds the texts that describe the declaration: period, tax number, name of the PDF, listed
 * fields, and the description with its signature line. The methods are independent of each other
 * and pass their results through `exports`. `exportDocumentType` also reads from there, so the
 * document type must have been exported before it is called. Helpers turn a period code into
 * words, clean parts of a file name and cut a text into sentences.
 */
#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/print/EngineAccess.h"
#include "comp/queltyxo2/print/PrintVariables.h"
#include "comp/queltyxo2/print/fixations/BaseFixation2.h"
#include "util/Conversions.h"
#include "util/Utf8.h"

namespace quelt::print2::businesslogic {
namespace {

// The position is the month's number less one, so the order must not change.
constexpr std::string_view kMonths[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr int kWholeYear = 19;
constexpr int kFirstQuarter = 41;
constexpr int kLastQuarter = 44;

std::string periodWord(std::string_view code) {
  // An empty code means the whole year, just like 19. Other text must be an integer, because
  // `parseInt` is not guarded here.
  const int number = code.empty() ? kWholeYear : util::parseInt(code);
  // Code 5 reads `kMonths[4]`, "Mai". The range check keeps 0, negative numbers and anything above
  // 12 away from the array.
  if (number >= 1 && number <= std::ssize(kMonths)) return std::string(kMonths[number - 1]);
  if (number == kWholeYear) return "Kalenderjahr";
  if (number >= kFirstQuarter && number <= kLastQuarter) {
    // Code 42 gives 42 - 41 + 1 = 2, so "2. Kalendervierteljahr".
    return std::to_string(number - kFirstQuarter + 1) + ". Kalendervierteljahr";
  }
  yxo2::logError("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", code, " - wird ignoriert");
  // `exportPeriod` still writes its variable then, with just a blank and the year.
  return {};
}

/// With '_' for each separator and control character, and for whatever is no UTF-8.
std::string fileNamePart(std::string_view text) {
  std::string part;
  while (!text.empty()) {
    // Must be read before `popCharacter` takes the character off the front of `text`. The tax
    // number "12/345/678" ends up as "12_345_678".
    const std::optional<char32_t> code = util::firstCodePoint(text);
    const std::string_view character = util::popCharacter(text);
    part += !code || code == U'/' || code == U'\\' || util::isControl(*code) ? "_" : character;
  }
  return part;
}

/// Each with its full stop.
std::vector<std::string_view> sentencesOf(std::string_view text) {
  constexpr std::string_view kEnd = ". ";
  std::vector<std::string_view> sentences;
  // "A. B. C" yields "A.", "B." and "C". Every full stop followed by a blank separates, also one
  // in an abbreviation such as "z. B.".
  for (std::size_t end = text.find(kEnd); end != std::string_view::npos; end = text.find(kEnd)) {
    sentences.push_back(text.substr(0, end + 1));
    text.remove_prefix(end + kEnd.size());
  }
  // The rest is added even when it is empty, so the result has at least one entry. The entries
  // point into the caller's text, which must outlive them.
  sentences.push_back(text);
  return sentences;
}

}  // namespace

bool BaseFixation2::exportPeriod(SimplyTypedMap& exports, std::string_view name, std::string_view year,
                                 std::string_view code) const {
  exports.setStringVariable(name, periodWord(code).append(" ").append(year));
  return true;
}

bool BaseFixation2::exportTaxNumber(const iface::PrintSupport& printSupport, std::string_view taxNumber,
                                    const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                    std::string_view name) const {
  const std::optional<std::string> printed = printSupport.formatStNr(taxNumber);
  if (!printed) {
    // Nothing is exported in this case, and the caller learns of it only by the answer.
    yxo2::logError("Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
    return false;
  }
  exports.setStringVariable(name, textOf(parameters, "prefix.steuernummer") + *printed);
  return true;
}

void BaseFixation2::exportOutputFileName(const iface::IControlData& printContext, std::string_view year,
                                         std::string_view taxNumber, SimplyTypedMap& exports) const {
  const std::string stem = fileNamePart(year) + printContext.getDataTypeName() + fileNamePart(taxNumber);
  // The ending keeps a preview from getting the same name as the real print of the same
  // declaration.
  exports.setStringVariable("queltprint.output.filename", stem + (printContext.isPreview() ? "_Preview.pdf" : ".pdf"));
}

void BaseFixation2::exportFieldVariables(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                         std::string_view listName, bool optional) const {
  const std::string prefix = textOf(parameters, "prefix.feldvariablen");
  for (const std::string& pfad : PrintUtil_splitStringX(textOf(parameters, listName), ",")) {
    // The variable is called like the field, behind the common prefix: prefix "x." and field "abc"
    // give "x.abc".
    exportDataField(state, pfad, exports, prefix + pfad, optional, "");
  }
}

void BaseFixation2::exportDocumentType(bool withoutSignature, bool firstVariant, const DocumentTypeTexts& texts,
                                       const SimplyTypedMap& parameters, SimplyTypedMap& exports) const {
  constexpr std::string_view kDescription = "export.block103031.beschreibung";
  const DocumentTypeTexts::Variants& variants = withoutSignature ? texts.withoutSignature : texts.withSignature;
  const std::string description = textOf(parameters, firstVariant ? variants.first : variants.second);
  // Read from the exports, not the parameters. If it is not set yet, the description is not split.
  const std::string type = textOf(exports, variable::kDokumentTyp);
  const bool bySentence = type == dokumenttyp::kFZD || type == dokumenttyp::kFZDoMStB || type == dokumenttyp::kKEeU;

  // For these types, "A. B." becomes ".1" with "A." and ".2" with "B.", and the undivided variable
  // gets "-" in place of the text.
  if (withoutSignature && bySentence) {
    int number = 0;
    for (const std::string_view sentence : sentencesOf(description)) {
      exports.setStringVariable(std::string(kDescription) + '.' + std::to_string(++number), sentence);
    }
    exports.setStringVariable(kDescription, "-");
  } else {
    exports.setStringVariable(kDescription, description);
  }
  if (!withoutSignature) {
    exports.setStringVariable("export.block1030.unterschriftlinie", textOf(parameters, texts.signatureLine));
  }
}

}  // namespace quelt::print2::businesslogic
