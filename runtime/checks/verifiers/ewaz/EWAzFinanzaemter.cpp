/*
 * Expands compact lists of office numbers into sets and answers lookups by two-digit prefix. The
 * table holds one text per prefix; erzeugeFinanzamtSet parses one text afresh on each call, while
 * getFinanzamtSet parses the whole table on its first call and afterwards only searches the
 * result. The two treat an unlisted prefix differently: the first throws, the second hands back an
 * empty set.
 */
#include "runtime/checks/verifiers/ewaz/EWAzFinanzaemter.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/text/Strings.h"

namespace torvelrules_46_0 {
namespace {

struct Finanzaemter {
  int prefix = 0;
  /// Numbers and inclusive ranges.
  std::string_view nummern;
};

// A prefix may have only one row. A second one would be ignored, since the search stops at the
// first match.
constexpr Finanzaemter kFinanzaemter[] = {
    {10, "1010, 1055, 1060"},
    {11, "1100-1114, 1116-1127, 1129-1137, 1139-1190, 1192-1199"},
    {21, "2171-2192"},
    {22, "2216"},
    {23, "2313-2323, 2326-2331, 2333-2336, 2338, 2340-2341, 2343-2361, 2363-2370, 2375-2376, 2378-2379, 2388"},
    {24, "2457, 2477"},
    {26, "2601-2647"},
    {27, "2701-2702, 2706, 2708-2710, 2719, 2722-2724, 2726-2727, 2729-2732, 2735, 2740-2744"},
    {28, "2801, 2804-2812, 2814-2816, 2818-2823, 2830-2859, 2861-2865, 2869-2871, 2874, 2876-2891, 2899"},
    {30, "3046, 3048-3053, 3056-3057, 3061-3062, 3064-3065"},
    {31, "3102-3103, 3105-3108, 3110, 3112, 3114-3119"},
    {32, "3202, 3204, 3207-3210, 3213-3214, 3217-3218, 3220, 3222-3224, 3227-3228, 3232, 3236-3239"},
    {40, "4072, 4075, 4079-4082, 4084, 4086-4087, 4090"},
    {41, "4151, 4154-4157, 4159, 4161-4162, 4165-4166, 4171"},
    {51, "5101-5183"},
    {52, "5201-5283"},
    {53, "5301-5384"},
    {91,
     "9102-9115, 9117, 9119, 9121, 9123-9127, 9131-9132, 9134, 9138-9142, 9151-9154, 9156-9157, 9159, 9161-9163,"
     " 9168-9171"},
    {92,
     "9201-9208, 9211-9212, 9216-9218, 9220-9223, 9227-9231, 9235, 9241, 9244, 9247-9249, 9252, 9254-9255, "
     "9257-9259"},
};

std::map<int, std::set<int>> erzeugeAlleSets() {
  std::map<int, std::set<int>> sets;
  for (const Finanzaemter& zeile : kFinanzaemter) sets.emplace(zeile.prefix, erzeugeFinanzamtSet(zeile.prefix));
  return sets;
}

}  // namespace

std::set<int> erzeugeFinanzamtSet(int prefix) {
  const Finanzaemter* zeile = std::ranges::find(kFinanzaemter, prefix, &Finanzaemter::prefix);
  if (zeile == std::end(kFinanzaemter)) {
    throw std::invalid_argument("Die übergebene Bundeslandnummer \"" + std::to_string(prefix) + "\" ist nicht gültig");
  }

  std::set<int> finanzaemter;
  for (const std::string& bereich : split(zeile->nummern, ',')) {
    const std::vector<std::string> grenzen = split(bereich, '-');
    // A single number such as "2216" has no hyphen, so front and back are the same piece and the
    // loop runs once; "2340-2341" inserts both ends.
    const int letztes = toInt(grenzen.back());
    for (int finanzamt = toInt(grenzen.front()); finanzamt <= letztes; ++finanzamt) finanzaemter.insert(finanzamt);
  }
  return finanzaemter;
}

const std::set<int>& getFinanzamtSet(int prefix) {
  // Initialising a local static is thread-safe, and the map is never changed afterwards, so the
  // returned reference stays valid until the program's statics are destroyed.
  static const std::map<int, std::set<int>> kSets = erzeugeAlleSets();
  static const std::set<int> kLeer;
  const auto eintrag = kSets.find(prefix);
  return eintrag == kSets.end() ? kLeer : eintrag->second;
}

}  // namespace torvelrules_46_0
