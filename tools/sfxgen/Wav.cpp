/*
 * Turns float samples into 16-bit PCM and moves PCM to and from WAV files. WriteWav builds the
 * whole file in memory, header first, and hands it to WriteFileReplacing, which writes it beside
 * the target and renames it. ReadWav loads the whole file, then walks its chunks and stops at the
 * first data chunk, which must come after a format chunk.
 */
#include "tools/sfxgen/Wav.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace sfx {
namespace {

// Bytes go out lowest first whatever the machine's own order, as WAV requires: 44100 (0xAC44)
// becomes 44 AC 00 00.
void Put32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::uint32_t Get32(const unsigned char* p) {
  // The top byte is cast before the shift, since moving it 24 places could push it into the sign
  // bit of an int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::vector<std::int16_t> ToPcm16(const Buffer& b) {
  std::vector<std::int16_t> pcm(b.size());
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Clamping comes before the narrowing cast to keep it in range, so 1.5 gives 32767 and not a
    // wrapped value.
    const double v = std::clamp(static_cast<double>(b[i]) * 32767.0, -32768.0, 32767.0);
    pcm[i] = static_cast<std::int16_t>(std::lround(v));
  }
  return pcm;
}

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& pcm, std::string& error) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<char> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // The RIFF size leaves out the tag and the size field themselves: 44 header bytes less 8 is 36.
  Put32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  Put32(bytes, 16);
  Put16(bytes, 1);  // PCM
  Put16(bytes, 1);  // mono
  Put32(bytes, kSampleRate);
  Put32(bytes, kSampleRate * 2);
  Put16(bytes, 2);
  Put16(bytes, 16);
  PutTag(bytes, "data");
  Put32(bytes, dataBytes);
  for (std::int16_t s : pcm) Put16(bytes, static_cast<std::uint16_t>(s));
  return WriteFileReplacing(path, bytes, error);
}

bool WriteFileReplacing(const std::string& path, const std::vector<char>& bytes, std::string& error) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) {
      error = "cannot open " + temp;
      return false;
    }
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check after it also catches a disk that fills
    // up at the end.
    f.close();
    if (!f) {
      error = "cannot write " + temp;
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + temp + " to " + path + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool ReadWav(const std::string& path, WavData& out, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot open " + path;
    return false;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = path + " is not a WAV file";
    return false;
  }
  bool haveFormat = false;
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + pos;
    const std::uint32_t size = Get32(chunk + 4);
    // Comparing with the bytes left, not adding size to pos, keeps a huge size from overflowing a
    // 32-bit sum; the loop condition ensures the subtraction does not go below zero.
    if (size > bytes.size() - pos - 8) {
      error = path + " has a chunk running past the end";
      return false;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      if (Get16(chunk + 8) != 1) {
        error = path + " is not PCM";
        return false;
      }
      out.channels = Get16(chunk + 10);
      out.sampleRate = static_cast<int>(Get32(chunk + 12));
      out.bitsPerSample = Get16(chunk + 22);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat || out.bitsPerSample != 16) {
        error = path + " has no 16-bit format before its data";
        return false;
      }
      out.pcm.resize(size / 2);
      for (std::size_t i = 0; i < out.pcm.size(); ++i)
        out.pcm[i] = static_cast<std::int16_t>(Get16(chunk + 8 + 2 * i));
      return true;
    }
    // Chunks start on even offsets, so an odd size is followed by a padding byte: size 5 advances
    // 14.
    pos += 8 + size + (size & 1);
  }
  error = path + " has no data chunk";
  return false;
}

}  // namespace sfx
