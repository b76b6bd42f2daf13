#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/api/Export.h"

// A print template names classes of the module; the engine creates them through the factory that the module has filled.

namespace quelt::print2 {

/// The root of the classes that an engine and a module exchange.
class QUELT_API BaseObject {
 public:
  virtual ~BaseObject();

  /// Describes the object for diagnosis: by the name that it was created under, unless a class knows better.
  virtual void dump(std::ostream& out) const;

 private:
  friend class ObjectAllocatorBase;

  std::string className_;
};

class QUELT_API ObjectAllocatorBase {
 public:
  virtual ~ObjectAllocatorBase() = default;

  virtual std::unique_ptr<BaseObject> create() const = 0;
  /// Called on each new object: tells it the name that it was asked for by.
  virtual void initInstance(BaseObject& object, std::string_view className) const;
};

template <class Class>
class ObjectAllocator : public ObjectAllocatorBase {
 public:
  std::unique_ptr<BaseObject> create() const override { return std::make_unique<Class>(); }
};

/// Holds a module's code, as do its objects: all are destroyed before the module is unloaded.
class QUELT_API ObjectFactory {
 public:
  /// Replaces an earlier class of that name.
  void registerClass(std::string className, std::unique_ptr<ObjectAllocatorBase> allocator);

  /// Null when no class has that name.
  std::unique_ptr<BaseObject> create(std::string_view className) const;

  /// Null also when the class is no `Base`.
  template <class Base>
  std::unique_ptr<Base> createAs(std::string_view className) const {
    std::unique_ptr<BaseObject> object = create(className);
    if (dynamic_cast<Base*>(object.get()) == nullptr) return nullptr;
    return std::unique_ptr<Base>(static_cast<Base*>(object.release()));
  }

 private:
  std::map<std::string, std::unique_ptr<ObjectAllocatorBase>, std::less<>> allocators_;
};

}  // namespace quelt::print2
