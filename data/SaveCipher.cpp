/*
 * Encrypts record text to Base64 and back with a key and vector derived from a password and salt.
 * One process-wide instance sits behind a mutex as a shared future: Prepare creates the future
 * once, and Shared waits on it and hands out a reference. Encryption runs cipher first, then
 * Base64; decryption undoes them in reverse and yields nothing at the first step that fails. The
 * key and vector are set in the constructor and only read afterwards.
 */
#include "data/SaveCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <future>
#include <memory>
#include <mutex>

#include "platform/Settings.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet, built at compile time: 'A' gives 0, '/' gives 63, and characters outside
// the alphabet, '=' included, give -1.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

}  // namespace

namespace {
// The shared cipher, derived on a thread of its own. The library is set up
// before this object is made, so that at exit this object goes first and
// waits for a derivation still running before the library is torn down.
struct SharedCipher {
  SharedCipher() { OPENSSL_init_crypto(0, nullptr); }
  ~SharedCipher() {
    // The future is invalid when Prepare was never called, and waiting on an invalid future is
    // undefined, hence the check.
    if (cipher.valid()) cipher.wait();
  }
  std::mutex mutex;
  std::shared_future<std::shared_ptr<const SaveCipher>> cipher;
};
SharedCipher& Shared_() {
  static SharedCipher shared;
  return shared;
}
}  // namespace

void SaveCipher::Prepare(bool inBackground) {
  SharedCipher& shared = Shared_();
  // Held across the check and the assignment, so two threads calling at once cannot both start a
  // derivation.
  std::lock_guard<std::mutex> lock(shared.mutex);
  if (shared.cipher.valid()) return;
  const platform::Settings& settings = platform::Settings::Instance();
  std::string password = settings.GetString("SavePassword", kDefaultPassword);
  std::string salt = settings.GetString("SaveSalt", kDefaultSalt);
#ifdef __EMSCRIPTEN__
  inBackground = false;  // no threads in the browser build
#endif
  // Deferred: derived by the first thread that needs the key.
  const auto policy = inBackground ? std::launch::async : std::launch::deferred;
  // The strings are moved into the task, which therefore touches neither the settings nor this
  // stack frame when it runs later. With the deferred policy nothing is computed here while the
  // lock is held.
  shared.cipher = std::async(policy, [password = std::move(password), salt = std::move(salt)] {
                    return std::make_shared<const SaveCipher>(password, salt);
                  }).share();
}

const SaveCipher& SaveCipher::Shared() {
  // Makes the future valid if nobody prepared it; after an earlier Prepare this changes nothing.
  Prepare(false);
  SharedCipher& shared = Shared_();
  std::shared_future<std::shared_ptr<const SaveCipher>> cipher;
  {
    std::lock_guard<std::mutex> lock(shared.mutex);
    // Copied under the lock but waited on outside it, so a slow derivation does not hold the
    // mutex. The returned reference outlives this copy because shared.cipher keeps the same state
    // and is not replaced.
    cipher = shared.cipher;
  }
  return *cipher.get();
}

SaveCipher::SaveCipher(std::string_view password, std::string_view salt) {
  GenerateKeyFromPapipupepo(password, salt, kKeyBits, key_, kBlockBits, iv_);
}

void SaveCipher::GenerateKeyFromPapipupepo(std::string_view papipupepo, std::string_view salt,
                                           int keySize, std::vector<uint8_t>& key, int blockSize,
                                           std::vector<uint8_t>& iv) {
  const size_t keyBytes = static_cast<size_t>(keySize / 8);
  const size_t ivBytes = static_cast<size_t>(blockSize / 8);
  // For 256 and 128 bits this is 32 + 16 = 48 bytes, split below with the key first. Swapping the
  // parts would make existing saves unreadable.
  std::vector<uint8_t> derived(keyBytes + ivBytes);
  // One 48-byte derivation gives the same bytes as asking for the key and
  // then the vector from one running derivation.
  PKCS5_PBKDF2_HMAC(papipupepo.data(), static_cast<int>(papipupepo.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                    kIterations, EVP_sha1(), static_cast<int>(derived.size()), derived.data());
  key.assign(derived.begin(), derived.begin() + static_cast<std::ptrdiff_t>(keyBytes));
  iv.assign(derived.begin() + static_cast<std::ptrdiff_t>(keyBytes), derived.end());
}

std::string SaveCipher::EncryptString(std::string_view sourceString) const {
  CtxPtr ctx(EVP_CIPHER_CTX_new());
  // PKCS#7 adds 1 to 16 bytes, so 16 spare bytes suffice: 5 bytes of text become 16, and 16 become
  // 32.
  std::vector<uint8_t> out(sourceString.size() + 16);
  int written = 0;
  int finalBytes = 0;
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key_.data(), iv_.data()) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out.data(), &written,
                        reinterpret_cast<const unsigned char*>(sourceString.data()),
                        static_cast<int>(sourceString.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &finalBytes) != 1) {
    // Empty marks failure unambiguously, since even an empty text encrypts to one block, which is
    // 24 Base64 characters.
    return {};
  }
  return Base64Encode(out.data(), static_cast<size_t>(written + finalBytes));
}

std::optional<std::string> SaveCipher::DecryptString(std::string_view sourceString) const {
  const std::optional<std::vector<uint8_t>> bytes = Base64Decode(sourceString);
  // Padded CBC output is a whole, nonzero number of 16-byte blocks. The empty check matters
  // because Base64Decode accepts an empty text.
  if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
  CtxPtr ctx(EVP_CIPHER_CTX_new());
  std::string out(bytes->size() + 16, '\0');
  auto* dst = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  int finalBytes = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key_.data(), iv_.data()) != 1 ||
      EVP_DecryptUpdate(ctx.get(), dst, &written, bytes->data(), static_cast<int>(bytes->size())) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), dst + written, &finalBytes) != 1) {
    return std::nullopt;
  }
  // Cuts off the spare room and the padding, leaving the length of the plain text.
  out.resize(static_cast<size_t>(written + finalBytes));
  return out;
}

std::string SaveCipher::Base64Encode(const uint8_t* data, size_t size) {
  std::string out;
  // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One byte left fills two characters: 0xFF gives indices 63 and 48, so "/w==".
  if (size - i == 1) {
    const uint32_t v = uint32_t{data[i]} << 16;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (size - i == 2) {
    const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> SaveCipher::Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  // Counts at most two padding characters, so "A===" still fails below on its second character.
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    uint32_t v = 0;
    for (size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      int8_t d = kDecode[static_cast<uint8_t>(c)];
      // Padding counts as zero bits only in the tail of the last group; an '=' elsewhere keeps -1
      // and is rejected.
      if (c == '=' && last && j >= 4 - padding) d = 0;
      if (d < 0) return std::nullopt;
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    out.push_back(static_cast<uint8_t>(v >> 16));
    // Bytes that padding stands for are not emitted: "/w==" has padding 2 and yields the single
    // byte 0xFF.
    if (!last || padding < 2) out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    if (!last || padding < 1) out.push_back(static_cast<uint8_t>(v & 0xFF));
  }
  return out;
}
