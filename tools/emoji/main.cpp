// emoji_strikes FONT FOLDER HEX...: the pictures of the emoji that the game shows, drawn from a colour font
// at build time, so that the font itself need not be shipped.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/ui/font.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s FONT FOLDER HEX...\n", argv[0]);
    return EXIT_FAILURE;
  }
  std::u32string codePoints;
  for (int i = 3; i < argc; ++i) codePoints += static_cast<char32_t>(std::stoul(argv[i], nullptr, 16));
  try {
    toepoke::ui::WriteEmojiStrikes(argv[1], codePoints, argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
