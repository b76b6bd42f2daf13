// The build's tool behind quelt_embed() in Embed.cmake: writes a file's bytes as a C++ header.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string deflated(const std::string& bytes) {
  // The bound holds for the worst case. compress2 takes size as the room available and overwrites
  // it with the length really used, to which the string is cut below.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("cannot compress");
  }
  packed.resize(size);
  return packed;
}

void writeHeader(const std::filesystem::path& path, const std::string& name, const std::string& bytes,
                 std::size_t originalSize) {
  constexpr std::size_t kBytesPerLine = 28;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path);
  out << "// Written by the build.\n#pragma once\n\n#include <string_view>\n\n"
      << "namespace embedded::" << name << " {\n"
      << "inline constexpr std::size_t kOriginalSize = " << originalSize << ";\n"
      << "inline constexpr std::string_view kBytes{\"" << std::oct;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % kBytesPerLine == 0) out << "\"\n    \"";
    // An octal escape ends after three digits at the latest, and here a backslash or quote follows
    // each one, so no byte can run into the next. Without the cast to unsigned char, a byte above
    // 127 could be written as a huge sign-extended number.
    out << '\\' << static_cast<unsigned>(static_cast<unsigned char>(bytes[i]));
  }
  // The length is given explicitly because the bytes may contain zeros, at which a string_view
  // made from the literal alone would end.
  out << "\", " << std::dec << bytes.size() << "};\n}\n";
  // Flushing here brings write errors to light, which the stream's destructor would swallow.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 5) throw std::runtime_error("usage: quelt_embed FILE HEADER NAME zlib|plain");
  const std::string content = readFile(argv[1]);
  // Any word other than zlib means plain.
  const bool compressed = std::string(argv[4]) == "zlib";
  writeHeader(argv[2], argv[3], compressed ? deflated(content) : content, content.size());
  return 0;
} catch (const std::exception& error) {
  std::cerr << "quelt_embed: " << error.what() << '\n';
  return 1;
}
