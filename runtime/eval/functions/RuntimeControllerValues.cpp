/*
 * Turns the occurrence of a field into the values that rules compute with: text, numbers, lengths,
 * substrings, indexes and counts. Content comes from `speicher_`, and the checked getters ask
 * `isEvaluable` first, so a field that may not be judged yields an excluded value. Flags travel
 * with the results, which lets a caller tell an empty field from an excluded one. The substring
 * functions build on `getStringValue` and pass its flags on.
 */
#include "runtime/base/text/Strings.h"
#include "runtime/base/text/Utf8.h"
#include "runtime/data/store/FeldWerteSpeicher.h"
#include "runtime/eval/functions/RuntimeController.h"

namespace torvelrules_46_0 {

std::string_view RuntimeController::getText(const Occurrence& field) const {
  return isEvaluable(*field) ? std::string_view(speicher_.getWert(*field)) : std::string_view();
}

YXOString RuntimeController::getStringValue(const Occurrence& field) const {
  if (!isEvaluable(*field)) return YXOString::EXCLUDED;
  const std::string& text = speicher_.getWert(*field);
  return text.empty() ? YXOString::EMPTY : YXOString(text);
}

YXORationalNumber RuntimeController::getNumberValue(const Occurrence& field) const {
  return isEvaluable(*field) ? getNumberValueUnchecked(*field) : YXORationalNumber(YXOString::EXCLUDED, nullptr);
}

// Skips the `isEvaluable` test, so the caller must have made it. An empty value still carries the
// field's format definition, which is looked up by name.
YXORationalNumber RuntimeController::getNumberValueUnchecked(const RtInternalIdentifier& identifier) const {
  const std::string& text = speicher_.getWert(identifier);
  if (!text.empty()) return YXORationalNumber(text);
  return YXORationalNumber(YXOString::EMPTY, meta_.getFormatDefinition(identifier.getName()));
}

YXORationalNumber RuntimeController::getLength(const Occurrence& field) const {
  if (!isEvaluable(*field)) return YXORationalNumber::EXCLUDED_ZERO;
  const std::string& text = speicher_.getWert(*field);
  return YXORationalNumber(utf8Length(text), {.mayBeGreater = text.empty()});
}

YXOString RuntimeController::getSubstring(const Occurrence& field, int start, int end) const {
  const YXOString value = getStringValue(field);
  // The range is zero-based and excludes `end`: on a text of length 5, 2 to 5 gives three
  // characters, while 2 to 6 does not fit and gives an empty text. The flags are kept either way.
  const bool fits = 0 <= start && start <= end && end <= utf8Length(value.getText());
  return YXOString(fits ? utf8Substring(value.getText(), start, end - start) : std::string(), value.getFlags());
}

YXORationalNumber RuntimeController::getSubstringNumber(const Occurrence& field, int start, int end) const {
  const YXOString part = getSubstring(field, start, end);
  return YXORationalNumber(isDigits(part.getText()) ? RationalNumber(part.getText()) : RationalNumber(),
                           {.excluded = part.isExcluded(), .mayBeGreater = part.isUncertain()});
}

YXORationalNumber RuntimeController::getFirstIndex(const Occurrence& field) const {
  return isFilled(*field) ? YXORationalNumber(field.getIndex(0)) : YXORationalNumber::EXCLUDED_ZERO;
}

YXORationalNumber RuntimeController::getCurrentIndex(const Occurrence& field) const {
  const int index = Occurrence(speicher_.resolveIdentifier(*field)).getLastIndex();
  return index == kKeinTreffer ? YXORationalNumber::EXCLUDED_ZERO : YXORationalNumber(index);
}

YXORationalNumber RuntimeController::countIndexValues(std::string_view form, int usb) const {
  // Under a restricted validation the count is excluded. Otherwise it is marked as possibly too
  // low.
  if (layerBits_.isRestricted()) return YXORationalNumber::EXCLUDED_ZERO;
  return YXORationalNumber(speicher_.getIndexWertAnzahl(form, usb), {.mayBeGreater = true});
}

YXORationalNumber RuntimeController::countBlocks() const {
  if (layerBits_.isRestricted()) return YXORationalNumber::EXCLUDED_ZERO;
  return YXORationalNumber(speicher_.getMaxUsb(), {.mayBeGreater = true});
}

}  // namespace torvelrules_46_0
