/*
 * Ties the setup and teardown of Xerces to an object's lifetime; when setup fails, the constructor
 * throws, so the destructor and its Terminate() never run.
 */
#include "host/services/XercesGuard.h"

#include <stdexcept>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

namespace quelt::host {

XercesGuard::XercesGuard() {
  try {
    xercesc::XMLPlatformUtils::Initialize();
  } catch (const xercesc::XMLException&) {
    throw std::runtime_error("the XML library Xerces cannot be initialised");
  }
}

XercesGuard::~XercesGuard() { xercesc::XMLPlatformUtils::Terminate(); }

}  // namespace quelt::host
