#pragma once

// The numbers under which FormaleFehler.json lists its texts.

namespace torvelrules_46_0 {

/// The formal errors that the runtime itself finds.
enum class RuntimeFormalErrorEnum {
  kKeinFehler = 0,

  // Plain numbers.
  kZahlNichtGanzzahlig = 1,
  kZahlFormat = 2,
  kZahlFormatMitVorzeichen = 3,
  kZahlNachkommastellenVonBis = 4,
  kZahlKeineZahl = 5,
  kStelligkeitZuLang = 6,
  kZahlMitVorzeichen = 7,
  kZahlMitPlus = 8,
  kZahlHatDezimalTrenner = 9,
  kZahlNullMitVorzeichen = 10,
  kZahlVorkommastellen = 11,
  kZahlVorkommastellenMitVorzeichen = 12,
  kZahlStellen = 13,
  kZahlStellenMitVorzeichen = 14,
  kZahlNichtPositiv = 15,
  kZahlIstNull = 16,
  kZahlFuehrendeNullen = 17,
  kZahlZuKurz = 18,
  kZahlZuLang = 19,
  kZahlZuKlein = 20,
  kZahlZuGross = 21,

  // Money amounts without cents.
  kOhneCentFormat = 22,
  kOhneCentFormatMitVorzeichen = 23,
  kOhneCentMitVorzeichen = 24,
  kOhneCentMitPlus = 25,
  kOhneCentNullMitVorzeichen = 26,
  kOhneCentStellen = 27,
  kOhneCentStellenMitVorzeichen = 28,
  kOhneCentFuehrendeNullen = 29,
  kOhneCentZuKurz = 30,
  kOhneCentZuLang = 31,
  kOhneCentZuKlein = 32,
  kOhneCentZuGross = 33,

  // Money amounts with cents.
  kMitCentFormat = 34,
  kMitCentFormatMitVorzeichen = 35,
  kMitCentMitVorzeichen = 36,
  kMitCentMitPlus = 37,
  kMitCentNullMitVorzeichen = 38,
  kMitCentStellen = 39,
  kMitCentStellenMitVorzeichen = 40,
  kMitCentFuehrendeNullen = 41,
  kMitCentZuKurz = 42,
  kMitCentZuLang = 43,
  kMitCentZuKlein = 44,
  kMitCentZuGross = 45,

  // Texts, yes and no.
  kStringZuKurz = 46,
  kStringZuLang = 47,
  kStringMitNewline = 48,
  kFeldJaNeinFalsch = 49,
  kFeldJaFalsch = 50,

  // Dates. `pruefeTeilbekanntheit` answers the numbers 53 to 62.
  kDatumFormatFalsch = 51,
  kDatumVor1900 = 52,
  kDatumBereichFormatFalsch = 63,
  kDatumBereichNichtGueltig = 64,
  kDatumBereichVor1900 = 65,

  // Whatever the format: indexes, form copies and the bare text of a value.
  kZuKleineLfdNummer = 66,
  kZuGrosseLfdNummer = 67,
  kZuKleineZeile = 68,
  kZuGrosseZeile = 69,
  kZuKleinerUsb = 70,
  kZuGrosserUsb = 71,
  kKeinUsbAngegeben = 72,
  kUsbAngegebenBeiMaxUsbNull = 73,
  kFeldLeer = 74,
  kWertZuLang = 75,
  kFuehrendesBlank = 76,
  kNachfolgendesBlank = 77,
  kFeldUnbekannt = 78,
  kZeichenNichtImZeichensatz = 79,
  kFalscheAnzahlIndices = 80,
  kZuKleineKontextnummer = 81,
  kZuGrosseKontextnummer = 82,
  kMandatoryField = 83,
  kUniqueIndex = 84,
  kSolitaryIndex = 85,

  // Enumerations.
  kUngueltigerWert = 86,
};

inline constexpr int kAnzahlRuntimeFormalErrors = static_cast<int>(RuntimeFormalErrorEnum::kUngueltigerWert);

/// What the verifier of a predefined type finds.
enum class FeldtypFehlerId {
  kGueltig = 0,

  kBicForm = 101,
  kBicLand = 102,

  kFinanzamtsnummerForm = 201,
  kFinanzamtsnummerUnbekannt = 202,

  kBundessteuernummerUngueltig = 301,
  kDatumUngueltig = 401,
  kEMailUngueltig = 501,

  kIbanForm = 601,
  kIbanLand = 602,
  kIbanLandesform = 603,
  kIbanPruefziffer = 604,

  kIdNrZeichen = 701,
  kIdNrZiffernwiederholung = 702,
  kIdNrLaenge = 703,
  kIdNrPruefziffer = 704,
  kIdNrTestnummer = 705,

  kLaenderkuerzelUnbekannt = 801,

  kUStIdNrForm = 901,
  kUStIdNrLaengeDeutschland = 902,
  kUStIdNrZuKurz = 903,
  kUStIdNrZuLang = 904,
  kUStIdNrUngueltig = 905,

  kSteuernummerForm = 1001,
  kSteuernummerFinanzamt = 1002,
  kSteuernummerBezirk = 1003,
  kSteuernummerNegativmuster = 1004,
  kSteuernummerPruefziffer = 1005,

  kDeutscheUStIdNrLaenge = 1101,
  kDeutscheUStIdNrForm = 1102,
  kDeutscheUStIdNrPruefziffer = 1103,

  kAktenzeichenForm = 1601,
  kAktenzeichenFinanzamt = 1602,
  kAktenzeichenPruefziffer = 1603,
  kAktenzeichenArt = 1606,
};

/// The id of a catalogue entry that serves for every id of its error key.
inline constexpr int ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;

}  // namespace torvelrules_46_0
