// Build-time generator: turns the committed PNG images into one C++ source of byte arrays and
// an id table, so the deliverables carry their images and read nothing from disk at run time.
//
//   zem-embed-images <output.cpp> <id>.png…
// Each file's name (without folder and extension) is its image id. A file that is not a PNG
// image, or whose name is not a number, fails the build.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
bool isPng(const std::vector<unsigned char>& bytes)
{
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() < 24)
    return false;
  for (int i = 0; i < 8; ++i)
    if (bytes[i] != signature[i])
      return false;
  return true;
}

bool idFromPath(const std::string& path, long& id)
{
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind(".png");
  if (dot == std::string::npos || dot + 4 != name.size() || dot == 0)
    return false;
  name = name.substr(0, dot);
  char* end = nullptr;
  id = std::strtol(name.c_str(), &end, 10);
  return end && *end == '\0';
}
}  // namespace

int main(int argc, char** argv)
{
  if (argc < 2)
  {
    std::fprintf(stderr, "usage: %s <output.cpp> <id>.png...\n", argv[0]);
    return 2;
  }
  std::map<long, std::vector<unsigned char>> images;
  for (int i = 2; i < argc; ++i)
  {
    long id = 0;
    if (!idFromPath(argv[i], id))
    {
      std::fprintf(stderr, "%s: the file name is not an image id\n", argv[i]);
      return 1;
    }
    std::ifstream in(argv[i], std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!isPng(bytes))
    {
      std::fprintf(stderr, "%s: not a PNG image\n", argv[i]);
      return 1;
    }
    images[id] = std::move(bytes);
  }

  const std::string outPath = argv[1];
  const std::string tmpPath = outPath + ".tmp";
  FILE* out = std::fopen(tmpPath.c_str(), "w");
  if (!out)
  {
    std::fprintf(stderr, "cannot write %s\n", tmpPath.c_str());
    return 1;
  }
  std::fprintf(out, "// Generated from resources/images at build time; do not edit.\n");
  std::fprintf(out, "#include \"resources/ZEMEmbeddedImageTable.h\"\n\nnamespace {\n");
  for (const auto& entry : images)
  {
    std::fprintf(out, "const unsigned char image%ld[%zu] = {", entry.first, entry.second.size());
    size_t n = 0;
    for (unsigned char b : entry.second)
      std::fprintf(out, "%s%u,", (n++ % 24) == 0 ? "\n" : "", b);
    std::fprintf(out, "\n};\n");
  }
  std::fprintf(out, "}  // namespace\n\nconst ZEMEmbeddedImage embeddedImageTable[] = {\n");
  for (const auto& entry : images)
    std::fprintf(out, "  {%ld, image%ld, %zuu},\n", entry.first, entry.first, entry.second.size());
  std::fprintf(out, "};\n\nconst int embeddedImageCount = %zu;\n", images.size());
  const bool ok = std::fclose(out) == 0;
  if (!ok || std::rename(tmpPath.c_str(), outPath.c_str()) != 0)
  {
    std::fprintf(stderr, "cannot write %s\n", outPath.c_str());
    return 1;
  }
  return 0;
}
