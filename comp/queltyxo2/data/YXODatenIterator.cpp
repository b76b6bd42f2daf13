#include "comp/queltyxo2/data/YXODatenIterator.h"

namespace quelt::yxo2 {

YXODatenIterator::YXODatenIterator(FeldMap::const_iterator position, FeldMap::const_iterator end)
    : position_(position), end_(end) {
  static const Folgen keine;
  folge_ = folgenEnde_ = keine.end();
}

YXODatenIterator::YXODatenIterator(const FeldMap& felder, const Folgen& folgen)
    : position_(felder.begin()), end_(felder.end()), folge_(folgen.begin()), folgenEnde_(folgen.end()) {
  baueFolgenElement();
  waehle();
}

void YXODatenIterator::next() {
  if (!inFolge_) {
    ++position_;
  } else {
    if (++schritt_ == folge_->second) {
      ++folge_;
      schritt_ = 0;
    }
    baueFolgenElement();
  }
  waehle();
}

void YXODatenIterator::baueFolgenElement() {
  if (folge_ == folgenEnde_) {
    folgenElement_.reset();
    return;
  }
  const YXOIdentifier& erstes = folge_->first;
  folgenElement_ = schritt_ == 0 ? erstes : erstes.withLastIndex(erstes.getIndizes().back() + schritt_);
}

void YXODatenIterator::waehle() {
  inFolge_ = folgenElement_ && (position_ == end_ || *folgenElement_ < position_->first);
}

}  // namespace quelt::yxo2
