#pragma once

#include <cstdint>

namespace quelt::plugin2::iface {

/// How a service call ended. The first three are verdicts on the data; every other code is a hard failure, after which
/// there is no verdict.
enum class ResultCode : std::int32_t {
  kOk = 0,
  kErrorsFound = 610001002,
  kHintsFound = 610001003,

  kUnknownFailure = 610001001,
  kNoSelectList = 610001008,
  kForeignUserData = 610001017,
  kUnsupportedOperation = 610001018,
  kTestDateInRealCase = 610001019,
  kInternalError = 610001032,
  kInvalidTaxOffice = 610001038,
  kInvalidStateCode = 610001528,
  kInvalidTestDate = 610001861,
  kDuplicateTicket = 610001865,
  kHeaderVersionsDiffer = 610001866,
  kStatesDiffer = 610001867,
  kWrongReceiver = 610001869,

  kNoReader = 610301001,
  kUnreadableXml = 610301006,
  kInsertedField = 610301106,
  kSeveralUserDataElements = 610301109,
  kOnlyOneBlockAllowed = 610301110,
  kTooManyBlocks = 610301115,
  kNoDataPart = 610301252,

  kInvalidPrintTemplate = 610501001,
  kPdfNotWritable = 610501004,
};

constexpr std::int32_t toNumber(ResultCode code) { return static_cast<std::int32_t>(code); }

}  // namespace quelt::plugin2::iface
