#include "host/print/template/References.h"

#include <algorithm>

#include "host/print/PrintFailure.h"

namespace quelt::host::print {
namespace {

constexpr std::size_t kMaxCallDepth = 64;
constexpr std::size_t kMaxCalls = 1'000'000;

/// Follows every call that a run could make.
class Checker {
 public:
  explicit Checker(const Template& source) : template_(source) {}

  void follow(std::size_t index) {
    const Format& format = template_.formats[index];
    if (std::ranges::count(path_, index) > 0) refuseTemplate("the vorlage " + format.id + " refers to itself");
    if (path_.size() == kMaxCallDepth) refuseTemplate("the vorlage " + format.id + " is nested too deeply");
    if (++calls_ > kMaxCalls) refuseTemplate("its vorlagen refer to each other too often");

    path_.push_back(index);
    for (const Step& step : format.steps) {
      if (const auto* call = std::get_if<Call>(&step)) {
        follow(call->format);
      } else if (const auto* choice = std::get_if<Choice>(&step)) {
        for (const Alternative& alternative : choice->alternatives) follow(alternative.call.format);
      } else if (std::holds_alternative<RunDataArea>(step)) {
        follow(template_.forms);
      }
    }
    path_.pop_back();
  }

 private:
  void follow(const std::vector<Node>& nodes) {
    for (const Node& node : nodes) {
      follow(node.call.format);
      follow(node.children);
    }
  }

  const Template& template_;
  std::vector<std::size_t> path_;
  std::size_t calls_ = 0;
};

}  // namespace

void checkReferences(const Template& source) {
  Checker checker(source);
  for (std::size_t index = 0; index < source.formats.size(); ++index) checker.follow(index);
}

}  // namespace quelt::host::print
