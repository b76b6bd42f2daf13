#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

namespace torvelrules_46_0 {

using SchluesselMenge = std::set<std::string, std::less<>>;
/// Annotation texts by name.
using Annotationen = std::map<std::string, std::string>;
using MetaParameter = std::vector<boost::any>;

/// An object of a data type's metadata: a bag of properties, whose keys each kind defines as its `KEY_…` constants.
/// Read-only once the model is built, and then safe from any thread. `Properties.h` reads the values with their types.
class IMetaEntity {
 public:
  /// `Annotationen`, set only where there are any. With a name (`std::string`) as parameter: that text, or nothing.
  static constexpr std::string_view KEY_Annotation = "Annotation";

  virtual ~IMetaEntity() = default;

  /// The keys that this kind defines.
  virtual const SchluesselMenge& getSchluessel() const = 0;
  virtual const std::string& getName() const = 0;
  /// Valid while the entity lives; empty for a property that is not set. Throws `SchluesselNichtDefiniertException`
  /// for a key that this kind does not define.
  virtual const boost::any& getWert(std::string_view key) const = 0;
  /// Answers the keys that take parameters, and any other as `getWert` does. Throws `std::runtime_error` for
  /// parameters of the wrong number or type.
  virtual boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const = 0;
};

/// An entity was asked for a key that its kind does not define.
class SchluesselNichtDefiniertException : public std::runtime_error {
 public:
  SchluesselNichtDefiniertException(std::string_view key, const IMetaEntity* entity)
      : std::runtime_error("Unbekannter Schluessel '" + std::string(key) +
                           "' beim Zugriff auf die Metadatenschnittstelle."),
        key_(key),
        entity_(entity) {}

  const std::string& getSchluessel() const { return key_; }
  const IMetaEntity* getEntity() const { return entity_; }

 private:
  std::string key_;
  const IMetaEntity* entity_;
};

}  // namespace torvelrules_46_0
