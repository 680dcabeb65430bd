#pragma once
// The save cipher of the two records, byte-compatible with every other
// implementation of the same format:
//   key and vector: PBKDF2-HMAC-SHA1 of the password and salt (UTF-8 bytes),
//                   1000 iterations, 48 bytes: 32 key bytes, then 16 vector bytes;
//   cipher:         AES-256-CBC with PKCS#7 padding over the UTF-8 text;
//   text:           standard Base64 ("+", "/", "=" padding), no line breaks.
// The same key and vector serve every record and every save, so the slow key
// derivation runs once per process (per password and salt).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SaveCipher {
 public:
  static constexpr const char* kDefaultPassword = "p47kwq2xm8nrb;ty5517t64e21y;hqoyetsbnumewc826";
  static constexpr const char* kDefaultSalt = "tkelrb6225817m14hcpolxwps;617vynkq";
  static constexpr int kIterations = 1000;
  static constexpr int kKeyBits = 256;
  static constexpr int kBlockBits = 128;

  /// The cipher of the password and salt of the settings ("SavePassword",
  /// "SaveSalt"; the built-in values above when they are missing). Derived
  /// once and kept for the rest of the process; waits for a derivation that
  /// Prepare started.
  static const SaveCipher& Shared();
  /// Reads the password and salt from the settings (on the calling thread)
  /// and, inBackground, starts deriving the shared cipher's key on a thread
  /// of its own, so that the first save or load does not pay for it; else the
  /// first thread that needs the key derives it. Later calls do nothing.
  static void Prepare(bool inBackground = true);

  SaveCipher(std::string_view password, std::string_view salt);

  /// Derives keySize/8 key bytes and blockSize/8 vector bytes from the password.
  static void GenerateKeyFromPapipupepo(std::string_view papipupepo, std::string_view salt,
                                        int keySize, std::vector<uint8_t>& key, int blockSize,
                                        std::vector<uint8_t>& iv);

  /// Base64 of the AES-256-CBC cipher bytes of the text.
  std::string EncryptString(std::string_view sourceString) const;
  /// The plain text; nothing when the text is not Base64 or does not decrypt.
  std::optional<std::string> DecryptString(std::string_view sourceString) const;

  static std::string Base64Encode(const uint8_t* data, size_t size);
  static std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

  const std::vector<uint8_t>& Key() const { return key_; }
  const std::vector<uint8_t>& IV() const { return iv_; }

 private:
  std::vector<uint8_t> key_;
  std::vector<uint8_t> iv_;
};
