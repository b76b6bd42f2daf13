// Changed bytes seldom leave a document well-formed, and then the parser is all that runs. So most mutations change
// one field and keep the markup whole.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace quelt::fuzz {
namespace {

constexpr std::size_t kMaxGrowth = 32;

/// An element that has neither attributes nor children.
struct Field {
  std::size_t position;
  std::string name;
  std::string value;

  std::string xml() const { return '<' + name + '>' + value + "</" + name + '>'; }
};

std::vector<Field> fieldsOf(std::string_view document) {
  std::vector<Field> fields;
  for (std::size_t start = document.find('<'), next = 0; start != std::string_view::npos; start = next) {
    next = document.find('<', start + 1);
    const std::string_view head = document.substr(start + 1, next - start - 1);
    const std::size_t close = head.find('>');
    if (close == std::string_view::npos) continue;
    Field field{start, std::string(head.substr(0, close)), std::string(head.substr(close + 1))};
    if (document.substr(start).starts_with(field.xml())) fields.push_back(std::move(field));
  }
  return fields;
}

std::string mutated(std::string text) {
  const std::size_t size = text.size();
  text.resize(size + kMaxGrowth);
  text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
  return text;
}

/// What takes the place of a field: nothing, a changed field, or the field with a new neighbour.
std::string replacementFor(const Field& field, const Field& other, std::minstd_rand& random) {
  const auto kennzahl = [&] { return "Kz" + std::to_string(10 + random() % 90); };
  switch (random() % 8) {
    case 0:
      return "";
    case 1:
      return Field{.name = field.name, .value = other.value}.xml();
    case 2:
      return field.xml() + other.xml();
    case 3:
      return field.xml() + Field{.name = mutated(field.name), .value = field.value}.xml();
    case 4:
      return field.xml() + Field{.name = kennzahl(), .value = other.value}.xml();
    default:
      return Field{.name = field.name, .value = mutated(field.value)}.xml();
  }
}

}  // namespace
}  // namespace quelt::fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  std::string document(data, data + size);
  const auto fields = quelt::fuzz::fieldsOf(document);
  if (fields.empty() || random() % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);

  const auto& field = fields[random() % fields.size()];
  const auto& other = fields[random() % fields.size()];
  document.replace(field.position, field.xml().size(), replacementFor(field, other, random));
  if (document.size() > maxSize) return size;
  std::ranges::copy(document, data);
  return document.size();
}
