/*
 * Finds sound files by stem, keeps one AudioClip per stem in a cache, and works out lengths
 * without needing a device. Load searches the folders and builds the clip, whose constructor reads
 * the length from the file's headers. The samples come later, when chunk is called with the device
 * open, and go again through Unload when the device closes. Clip objects stay in the cache, so
 * pointers from Load outlive a close and reopen.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/Audio.h"

namespace eng {
namespace {

struct Cache {
  std::vector<std::string> folders;
  // Null entries remember stems already reported missing.
  std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips;
};
Cache& C() {
  static Cache c;
  return c;
}

// Both formats store integers low byte first; assembling them by hand works on any host byte
// order.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Seconds of a RIFF/WAVE file from its header alone; 0 when unreadable.
float WavLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
    return 0;
  uint32_t byteRate = 0;
  unsigned char chunk[8];
  // Walks the chunks until the sample data. The length is data bytes over bytes per second: 88200
  // bytes at 176400 per second is 0.5 s. A data chunk met before any fmt chunk gives 0.
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    uint32_t size = U32(chunk + 4);
    if (!std::memcmp(chunk, "fmt ", 4)) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
      byteRate = U32(fmt + 8);
      // Sixteen bytes of the chunk are already read, so only the rest is skipped. RIFF pads
      // odd-sized chunks with one byte that the size leaves out.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (!std::memcmp(chunk, "data", 4)) {
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

// Seconds of an Ogg Vorbis file from its pages alone: the granule position
// (samples) of the last page that has one, over the rate of the stream's
// identification header; 0 when unreadable.
float OggLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char page[27];
  if (!in.read(reinterpret_cast<char*>(page), 27) || std::memcmp(page, "OggS", 4)) return 0;
  // Byte 26 counts the segments, one table byte each, so this lands on the first packet.
  in.seekg(page[26], std::ios::cur);  // the segment table
  unsigned char id[16];
  if (!in.read(reinterpret_cast<char*>(id), 16) || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6)) return 0;
  const uint32_t rate = U32(id + 12);
  if (rate == 0) return 0;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff tail = std::min<std::streamoff>(size, 65536);  // a page is at most 65307 bytes
  std::vector<unsigned char> end(static_cast<size_t>(tail));
  in.seekg(size - tail);
  if (!in.read(reinterpret_cast<char*>(end.data()), tail)) return 0;
  // Scans backwards from the last offset where a 27-byte page header fits, so the first match is
  // the latest page. A buffer under 27 bytes fails the loop condition at once.
  for (size_t i = end.size() >= 27 ? end.size() - 27 : 0; i + 27 <= end.size(); --i) {
    if (!std::memcmp(&end[i], "OggS", 4) && end[i + 4] == 0) {
      uint64_t granule = 0;
      for (int b = 7; b >= 0; --b) granule = (granule << 8) | end[i + 6 + b];
      // All ones marks a page on which no packet ends, so the search goes on to an earlier one. A
      // granule of 96000 at 48000 Hz gives 2 s.
      if (granule != ~uint64_t{0}) return static_cast<float>(static_cast<double>(granule) / rate);
    }
    if (i == 0) break;
  }
  return 0;
}

bool EndsWith(const std::string& s, const char* ext) {
  const size_t n = std::strlen(ext);
  return s.size() > n && s.compare(s.size() - n, n, ext) == 0;
}

}  // namespace

void ReleaseAllClipSamples() {
  for (auto& [stem, clip] : C().clips)
    if (clip) clip->Unload();
}

void AudioClip::AddSearchPath(std::string folder) { C().folders.push_back(std::move(folder)); }
void AudioClip::ClearSearchPaths() { C().folders.clear(); }

AudioClip* AudioClip::Load(std::string_view stem) {
  Cache& c = C();
  std::string key(stem);
  if (auto it = c.clips.find(key); it != c.clips.end()) return it->second.get();
  std::unique_ptr<AudioClip> clip;
  for (const auto& folder : c.folders) {
    // Folder order wins over extension; within one folder .wav is taken before .ogg.
    for (const char* ext : {".wav", ".ogg"}) {
      std::filesystem::path p = std::filesystem::path(folder) / (key + ext);
      std::error_code ec;
      if (std::filesystem::is_regular_file(p, ec)) {
        clip = std::make_unique<AudioClip>(key, p.string());
        break;
      }
    }
    if (clip) break;
  }
  if (!clip) Log::Error("AudioClip not found: " + key);
  AudioClip* raw = clip.get();
  // A null clip is stored as well, so a missing stem is neither searched for nor reported again,
  // even after another folder is added.
  c.clips.emplace(std::move(key), std::move(clip));
  return raw;
}

AudioClip::AudioClip(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {
  // Known before the samples are decoded, and without an audio device.
  if (EndsWith(path_, ".wav")) length_ = WavLength(path_);
  else if (EndsWith(path_, ".ogg")) length_ = OggLength(path_);
}

AudioClip::~AudioClip() { Unload(); }

Mix_Chunk* AudioClip::chunk() {
  // A failed decode is remembered so that the error is logged once, not at each play. A closed
  // device is no failure: a later call tries again.
  if (chunk_ || loadFailed_ || !Audio::IsOpen()) return chunk_;
  chunk_ = Mix_LoadWAV(path_.c_str());
  if (!chunk_) {
    loadFailed_ = true;
    Log::Error("AudioClip could not be decoded: " + name_ + " (" + Mix_GetError() + ")");
    return nullptr;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The mixer has converted the samples to the device's format, so the exact length follows from
  // that: 16-bit stereo at 44100 Hz is 176400 bytes a second.
  if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0)
    length_ = static_cast<float>(chunk_->alen) / static_cast<float>(freq * channels * (SDL_AUDIO_BITSIZE(format) / 8));
  return chunk_;
}

void AudioClip::Unload() {
  if (chunk_ && Audio::IsOpen()) Mix_FreeChunk(chunk_);
  // Cleared so that chunk decodes afresh after the device reopens.
  chunk_ = nullptr;
}

}  // namespace eng
