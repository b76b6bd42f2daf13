#pragma once

#include <cstddef>
#include <string_view>

#include "comp/queltyxo2/data/YXODaten.h"
#include "host/api/Host.h"
#include "runtime/data/txml/IXMLReader.h"

// Reading the transfer document. Every failure is logged and answered with a result code.

namespace quelt::yxo2 {

/// What the blocks of a data type are read into.
enum class BlockKind {
  kPlain,
  /// `YXOEErklDaten`, with each "alias" attribute as its field's private Kennnummer.
  kDeclaration,
};

/// Gives the request its blocks: all of them or, on a failure, none. A null reader is a failure at the first block.
/// With the data type's metadata, the blocks keep only the values that rules read.
ResultCode readNutzdaten(iface::IHostContext& host, iface::IRequest& request, const rules::IXMLReader* reader,
                         BlockKind kind, const rules::IMetaDataValidierung* meta = nullptr);

/// Reads the TXML of one block, counted from 1. On a failure, the block keeps what was stored until then.
ResultCode readXml(std::string_view txml, std::size_t blockNumber, const rules::IXMLReader& reader,
                   rules::ILogger& logger, YXODaten& block, BlockKind kind);

}  // namespace quelt::yxo2
