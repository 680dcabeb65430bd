// libFuzzer target: the decoder of saved records, from the stored text to
// the record in play. The first byte picks where the bytes enter:
//   0: as a stored text (Base64 of the cipher) that is decrypted, then read;
//   1: as the decrypted JSON text of a record;
//   2: as a plain text that is encrypted and decrypted again (must come back
//      the same), then read.
// Whatever loads must write and load again to the same record with no
// repair; anything else aborts, as does any crash or sanitizer report.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/RecordJson.h"
#include "data/SaveCipher.h"
#include "engine/Log.h"

namespace {

template <typename Record>
void LoadWriteLoad(const std::string& json, bool (*fromJson)(std::string_view, Record&, bool*),
                   std::string (*toJson)(const Record&)) {
  Record loaded;
  bool repaired = false;
  if (!fromJson(json, loaded, &repaired)) return;
  const std::string written = toJson(loaded);
  Record again;
  bool repairedAgain = true;
  if (!fromJson(written, again, &repairedAgain) || repairedAgain || !(again == loaded)) std::abort();
  if (toJson(again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const SaveCipher cipher(SaveCipher::kDefaultPassword, SaveCipher::kDefaultSalt);
  static const bool quiet = (eng::Log::SetEchoToStderr(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string json;
  switch (data[0] % 3) {
    case 0: {
      const std::optional<std::string> plain = cipher.DecryptString(rest);
      if (!plain) return 0;
      json = *plain;
      break;
    }
    case 1:
      json = rest;
      break;
    default: {
      const std::optional<std::string> back = cipher.DecryptString(cipher.EncryptString(rest));
      if (!back || *back != rest) std::abort();
      json = *back;
      break;
    }
  }
  LoadWriteLoad<GameInfo>(json, GameInfoFromJson, GameInfoToJson);
  LoadWriteLoad<FixedInfo>(json, FixedInfoFromJson, FixedInfoToJson);
  return 0;
}
