/*
 * Turns result codes into short English texts. getText() takes a plain number as a result code and
 * looks it up with meaningOf(), which has one fixed text for each code in its switch and a general
 * one for the rest.
 */
#include "host/services/MessageTexts.h"

namespace quelt::host {

// The views point to string literals, so they stay valid for the whole run and need no owner.
std::string_view meaningOf(iface::ResultCode code) {
  using enum iface::ResultCode;
  // Without a default, the compiler names a code that has no meaning here.
  switch (code) {
    case kOk:
      return "no findings";
    case kErrorsFound:
      return "errors found";
    // Outcome::isAccepted() treats this code like kOk, so such a document can still be printed.
    case kHintsFound:
      return "hints only";
    case kUnknownFailure:
      return "the module failed; the log has the reason";
    case kNoSelectList:
      return "no select list";
    case kForeignUserData:
      return "the request holds no user data that this module has read";
    case kUnsupportedOperation:
      return "the module does not support this operation";
    case kTestDateInRealCase:
      return "a test date is allowed for test cases only";
    case kInternalError:
      return "the module cannot go on; the log has the reason";
    case kInvalidTaxOffice:
      return "the receiver is no valid tax office";
    case kInvalidStateCode:
      return "the receiver is no valid state code";
    // The form has fourteen digits: four for the year and two each for month, day, hour, minute
    // and second.
    case kInvalidTestDate:
      return "the test date is no time of the form yyyyMMddHHmmss";
    case kDuplicateTicket:
      return "two blocks have the same data ticket";
    case kHeaderVersionsDiffer:
      return "the blocks' header versions differ";
    case kStatesDiffer:
      return "the blocks' receivers lie in different federal states";
    case kWrongReceiver:
      return "the receiver does not fit the data type";
    case kNoReader:
      return "the module has no reader for the user data";
    case kUnreadableXml:
      return "the document is no readable transfer document";
    case kInsertedField:
      return "the user data hold a field that only the tax office may fill";
    case kSeveralUserDataElements:
      return "a block has several Nutzdaten elements";
    case kOnlyOneBlockAllowed:
      return "the data type allows only one block";
    case kTooManyBlocks:
      return "the document has more blocks than the data type allows";
    case kNoDataPart:
      return "the document has no DatenTeil";
    case kInvalidPrintTemplate:
      return "the print template is unusable; the log has the reason";
    case kPdfNotWritable:
      return "the PDF file cannot be written";
  }
  // Reached by a number that matches no case, as getText() casts its argument without a range
  // check.
  return "unknown result code";
}

std::string MessageTexts::getText(std::int32_t number) const {
  return std::string(meaningOf(static_cast<iface::ResultCode>(number)));
}

}  // namespace quelt::host
