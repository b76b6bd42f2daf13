/*
 * Keeps the factory functions in a table of atomics indexed by id, from 0 to 8.
 */
#include "host/api/Host.h"

#include <array>
#include <atomic>

namespace quelt::plugin2::iface {
namespace {

constinit std::array<std::atomic<AnyFactoryFunc>, kLoggerFactory.value + 1> factoryTable{};

}  // namespace

AnyFactoryFunc getFactoryFuncById(std::uint32_t id) {
  return id < factoryTable.size() ? factoryTable[id].load() : nullptr;
}

// An id past the table throws std::out_of_range here, whereas the lookup answers null.
void setFactoryFuncById(std::uint32_t id, AnyFactoryFunc func) { factoryTable.at(id) = func; }

}  // namespace quelt::plugin2::iface
