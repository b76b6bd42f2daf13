#pragma once

#include "comp/queltyxo2/Log.h"
#include "comp/queltyxo2/data/YXONutzdatenListe.h"

namespace quelt::yxo2 {

/// What `run` answers for the request's blocks, or a hard failure when this module has not read them.
ResultCode withBlocks(iface::IRequest& request, auto&& run) {
  if (YXONutzdatenListe* blocks = YXONutzdatenListe::of(request)) return run(*blocks);
  logError("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
  return ResultCode::kForeignUserData;
}

}  // namespace quelt::yxo2
