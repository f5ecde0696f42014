/*
 * Converts between bytes and Base64 text by gathering each block of three bytes or four letters in
 * a 24-bit group and cutting it up again, with a letter's place in kAlphabet as its value.
 */
#include "engine/core/base64.h"

#include <array>
#include <cstdint>

namespace toepoke {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char letter) {
  const size_t at = kAlphabet.find(letter);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) {
      // Without the cast, a byte from 0x80 up could be negative and spill ones over the whole
      // group.
      group = group << 8 | (k < count ? static_cast<uint8_t>(bytes[i + k]) : 0u);
    }
    for (size_t k = 0; k < 4; ++k) {
      // A block of n bytes needs n + 1 letters: the single byte "A" gives "QQ==".
      text += k <= count ? kAlphabet[group >> (18 - 6 * k) & 63] : '=';
    }
  }
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool isLast = i + 4 == text.size();
    int padding = 0;
    uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char letter = text[i + k];
      // Elsewhere '=' falls through to ValueOf, which does not know it, and so the text is
      // refused.
      if (letter == '=' && isLast && k >= 2) {
        ++padding;
        group <<= 6;
        continue;
      }
      const int value = ValueOf(letter);
      // The padding test refuses a letter after '=', as in "QQ=A".
      if (value < 0 || padding > 0) return std::nullopt;
      group = group << 6 | static_cast<uint32_t>(value);
    }
    for (int k = 0; k < 3 - padding; ++k) bytes += static_cast<char>(group >> (16 - 8 * k) & 0xff);
  }
  return bytes;
}

}  // namespace toepoke
