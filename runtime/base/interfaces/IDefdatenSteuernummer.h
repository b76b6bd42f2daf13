#pragma once

#include <string>
#include <utility>
#include <vector>

namespace torvelrules_46_0 {

/// How one federal state writes a tax number: text 1, office, text 2, district, text 3, third group, text 4, check
/// digit.
class IFormatierung {
 public:
  virtual ~IFormatierung() = default;

  /// Digits of the district.
  virtual int getInt1() const = 0;
  /// Digits of the office: the last ones of the four-digit tax-office number.
  virtual int getInt2() const = 0;
  /// Not used by the verifiers.
  virtual int getInt3() const = 0;
  /// Digits of the third group.
  virtual int getInt4() const = 0;
  virtual const std::string& getText1() const = 0;
  virtual const std::string& getText2() const = 0;
  virtual const std::string& getText3() const = 0;
  virtual const std::string& getText4() const = 0;
};

/// A check-digit procedure with its numbers.
class IPruefziffernverfahrenDefinition {
 public:
  virtual ~IPruefziffernverfahrenDefinition() = default;

  virtual const std::string& getName() const = 0;
  /// The factors of the first twelve digits.
  virtual const std::vector<int>& getListeA() const = 0;
  /// The summands of the "2er-Verfahren".
  virtual const std::vector<int>& getListeB() const = 0;
};

/// What the caller knows of tax numbers; the runtime has no tables of its own. A prefix is the first two digits of a
/// tax-office number. A returned reference is valid until the next call of the same operation.
class IDefdatenSteuernummer {
 public:
  /// Pairs whose first text is a regular expression of numbers that are not given out.
  using Negativmuster = std::vector<std::pair<std::string, std::string>>;

  virtual ~IDefdatenSteuernummer() = default;

  virtual const IFormatierung& getFormatierung(int prefix) = 0;
  virtual bool isFinanzamtsnummerGueltig(int finanzamt) = 0;
  virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int prefix, int finanzamt, int bezirk) = 0;
  /// The abbreviation of the prefix's federal state.
  virtual std::string writeSteuernummer(int prefix) = 0;
  virtual const Negativmuster& getListe(int prefix) = 0;
  /// Whether the text is a known country code or state abbreviation.
  virtual bool isKuerzelGueltig(const std::string& kuerzel) = 0;
  /// The tax-office test of unit-value file numbers.
  virtual bool isFinanzamtBekannt(int finanzamt) = 0;
};

}  // namespace torvelrules_46_0
