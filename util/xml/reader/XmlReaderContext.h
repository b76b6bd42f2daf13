#pragma once

#include <memory>
#include <string>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/reader/XmlCursor.h"

namespace quelt::util::xml {

/// All that a reading must leave behind for another to go on.
struct XmlReaderContext {
  std::unique_ptr<xercesc::SAX2XMLReader> reader;  ///< Null until the first reading.
  xercesc::XMLPScanToken token;
  XmlCursor cursor;
  std::string encoding;
  bool canContinue = false;
};

}  // namespace quelt::util::xml
