/*
 * Makes print objects by class name: create finds the allocator registered under the name, lets it
 * build the object and then has it record that name, which dump writes.
 */
#include "host/api/print/ObjectFactory.h"

#include <ostream>
#include <utility>

namespace quelt::print2 {

BaseObject::~BaseObject() = default;

void BaseObject::dump(std::ostream& out) const { out << (className_.empty() ? "BaseObject" : className_); }

void ObjectAllocatorBase::initInstance(BaseObject& object, std::string_view className) const {
  object.className_ = className;
}

void ObjectFactory::registerClass(std::string className, std::unique_ptr<ObjectAllocatorBase> allocator) {
  allocators_.insert_or_assign(std::move(className), std::move(allocator));
}

std::unique_ptr<BaseObject> ObjectFactory::create(std::string_view className) const {
  const auto found = allocators_.find(className);
  if (found == allocators_.end()) return nullptr;
  std::unique_ptr<BaseObject> object = found->second->create();
  // An allocator may give null, and initInstance needs an object to refer to.
  if (object) found->second->initInstance(*object, className);
  return object;
}

}  // namespace quelt::print2
