/*
 * Converts between sample buffers and Ogg Vorbis files. For writing, samples pass through the
 * Vorbis analyser as blocks, become packets and fill Ogg pages, with the three header packets
 * going first. The pages gather in memory, and the file is written only when the stream is
 * complete. Reading leaves the unpacking to vorbisfile and collects its 16-bit output.
 */
#include "tools/sfxgen/Ogg.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace sfx {
namespace {

// Every libvorbis and libogg state of one encoding, released together.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Set once dsp, block and stream are initialised. Before that, as when the quality is refused,
  // the destructor must not clear them.
  bool analysing = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Clears the users before what they use: the block refers to dsp and dsp to info, so info goes
  // last.
  ~Encoder() {
    if (analysing) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

// The page points into the stream's own buffers, which later calls reuse, so its bytes are copied
// at once.
void Append(std::vector<char>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

bool WriteOgg(const std::string& path, const Buffer& samples, float quality, std::uint32_t serial,
              std::string& error) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, kSampleRate, quality) != 0) {
    error = "the Vorbis encoder refuses quality " + std::to_string(quality);
    return false;
  }
  vorbis_comment_add_tag(&e.comment, "ENCODER", "sfxgen");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, static_cast<int>(serial));
  e.analysing = true;

  std::vector<char> bytes;
  ogg_page page;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  // The headers end on a page of their own, as players expect.
  while (ogg_stream_flush(&e.stream, &page) != 0) Append(bytes, page);

  constexpr std::size_t kChunk = 4096;
  // 10000 samples go in as 4096, 4096, 1808 and then 0. The empty round comes even for an empty
  // buffer, as the encoder needs it to finish.
  for (std::size_t at = 0;;) {
    const std::size_t n = std::min(kChunk, samples.size() - at);
    if (n > 0) {
      float** channels = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) channels[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
    }
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));  // 0 marks the end of the stream
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      // No packet is requested here, because the bitrate manager takes the block and hands out the
      // packets.
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) Append(bytes, page);
      }
    }
    // Leaves only after the blocks released by the end mark are drained; any sooner and the tail
    // would be lost.
    if (n == 0) break;
    at += n;
  }
  while (ogg_stream_flush(&e.stream, &page) != 0) Append(bytes, page);
  return WriteFileReplacing(path, bytes, error);
}

bool ReadOgg(const std::string& path, WavData& out, std::string& error) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) {
    error = path + " cannot be opened as Ogg Vorbis";
    return false;
  }
  const vorbis_info* info = ov_info(&file, -1);
  out.channels = info->channels;
  out.sampleRate = static_cast<int>(info->rate);
  out.bitsPerSample = 16;
  out.pcm.clear();
  const ogg_int64_t total = ov_pcm_total(&file, -1);
  // The total counts samples per channel and is negative when unknown, so it serves only to
  // reserve space.
  if (total > 0) out.pcm.reserve(static_cast<std::size_t>(total) * out.channels);
  char buffer[8192];
  for (;;) {
    int section = 0;
    const long got = ov_read(&file, buffer, sizeof buffer, /*bigendianp=*/0, /*word=*/2, /*sgned=*/1, &section);
    if (got == 0) break;
    // Samples decoded before the damage stay in `out`.
    if (got < 0) {
      ov_clear(&file);
      error = path + " is damaged (Vorbis error " + std::to_string(got) + ")";
      return false;
    }
    const std::size_t had = out.pcm.size();
    // `got` counts bytes, often fewer than the buffer holds: 4096 bytes add 2048 samples.
    out.pcm.resize(had + static_cast<std::size_t>(got) / 2);
    std::memcpy(out.pcm.data() + had, buffer, static_cast<std::size_t>(got) / 2 * 2);
  }
  ov_clear(&file);
  return true;
}

}  // namespace sfx
