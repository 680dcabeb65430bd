/*
 * Pins the save encryption and the record texts to fixed results. The password and salt give a key
 * and a vector, a text is encrypted with them and written as base64, and decrypting goes the same
 * way back. The JSON constants tie two tests together: one encrypts them and compares the cipher
 * texts, the other checks that the records serialise to exactly these texts. So a changed member
 * order, number format or cipher setting fails here, and a JSON constant and its cipher text have
 * to be renewed together.
 */
#include "data/SaveCipher.h"

#include <gtest/gtest.h>

#include "data/DataController.h"
#include "data/RecordJson.h"

namespace {

// Writes two lowercase digits per byte, high half first: 0x82 gives digits[8] and digits[2], so
// "82". A 32-byte key therefore becomes 64 characters.
std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Every expected value below was computed outside this code base: the key and
// vector with Python's hashlib.pbkdf2_hmac("sha1", password, salt, 1000, 48),
// the cipher texts with `openssl enc -aes-256-cbc -K <key> -iv <iv> -base64 -A`.
constexpr const char* kKeyHex = "82fcbc2c9b38709c59ab31a50e5ccb7cf79062d82b29c64204de99ad74dc6f08";
// The 48 derived bytes are split into 32 for the key and these 16 for the vector.
constexpr const char* kIvHex = "11c99c3eaa2a26e345c02f90e6753d92";

// Each member is written even when it is empty or zero, in a fixed order and without spaces; one
// extra space would change the cipher text.
constexpr const char* kFreshFixedInfo =
    R"({"ListUnlockedCharactor":[],"ListUnlockPresent":[],"ListUnlockEnding":[],"Loops":0,"TotalMurderCount":0})";
// The text above has 104 bytes. Padding fills it up to the next multiple of 16, 112 bytes, and
// base64 turns those into 152 characters ending in "==".
constexpr const char* kFreshFixedInfoCipher =
    "rYdOIl4X4DgANVyPOseE6JS1uvAka2/XTjD6wB4s3H6WAaauRocGHkXJe4T3Yc3U+s8/GBiF4v4vVsI0Wn9hyewUd5fPztQNqwneL5O/"
    "VTIhihkczaPWTFjgduiMpQxL1MIPXHFusIDiX3D3cgTN9w==";

// The unlocked characters are out of numeric order, so the text also shows that lists are written
// in the order they are held.
constexpr const char* kFullFixedInfo =
    R"({"ListUnlockedCharactor":[0,3,16,1],"ListUnlockPresent":[0,1],"ListUnlockEnding":[2,0],"Loops":3,"TotalMurderCount":57})";
// Starts with the same 21 characters as the fresh record's cipher text: key and vector are fixed,
// and the first 16 bytes of both texts are equal. From the second block on they differ, since the
// lists do.
constexpr const char* kFullFixedInfoCipher =
    "rYdOIl4X4DgANVyPOseE6OEvqxVq2mr/RY+l8H757czCQryHPzJoAdc7IYo2A6xJ+/eYPVEp/11vhzJGInSYMFGdX+1R6shuCiBs8x5CqIp7"
    "ENsq+BVcznFgYOyEKlBOTpddqW3CCNZVLSUPacDTxwklaTS3Id/AQZB3xNmmEdg=";

// The initial state of a playthrough spelled out: a changed default in GameInfo, such as the door
// life of 2000 or the levels of 1, fails the comparison with this text.
constexpr const char* kFreshGameInfo =
    R"({"LastADTime":"","LastTalkTime":"","LastTalkCount":0,"DoorLife":2000,"Parts":0,"Meat":0,"Love":0,)"
    R"("InjectedParts":0,"InjectedMeat":0,"ThunderPowerLevel":1,"ThunderChargeSpeed":1,"ThunderMoveSpeed":1,)"
    R"("ListGameFlag":[],"ListPresent":[],"Popularity":0,"MurderCount":0,"Ibukuro_Speed":1,"Ibukuro_Ratio":1,)"
    R"("GameOveredCount":0,"Penance":0,"ListTalkStock":[],"NowGeneratingRegion":6,"Head":2,"Body":2,"R_Arm":2,)"
    R"("L_Arm":2,"R_Leg":2,"L_Leg":2,"Upgrade_Gun":false,"Gun_Power":1,"Gun_FireRate":1,"Upgrade_Taberu":false,)"
    R"("Taberu_MoveSpeed":1,"Taberu_DigestionSpeed":1,"Taberu_Predetor":false,"BossCallForce":false,)"
    R"("Upgrade_Bomb":false,"Bomb_Power":1,"Bomb_ChargeSpeed":1,"Upgrade_Shield":false,"Shield_HP":1,)"
    R"("Shield_RechargeSpeed":1,"Shield_AttackPower":1,"Safty":false,"Taberu_Off":false})";
constexpr const char* kFreshGameInfoCipher =
    "/2lY7OhaooXVQ5T6UA3KAAxj6h4tH7WOa6RxR3gS2P65lvUMNjdHZzgB3mcdg8wFu8dM8lhb4z5MufU8XlUDjNi4yfwnL3cUrUE8+c/AR6ZC"
    "irRTgk5dzDfiSySpXyknQ1YJR7LXjgiXKpNfc7Bm0OzXKFh8HJiGOdOe39PpIiWGQJCY0ntOzuJQnPUTuTGUFzO40IhBNpG8qKoWaAFIMRVg"
    "5eub0gVyexQQRrEisb4uk95vyeiOsP0GBJhi70X9XP8V2mNA5n+nF9R/qKugNoQw/NtmCeIMoeQAVHokegOiVrwVVUPVOks1/hI2pqifUYoD"
    "qwK97A1+/EC42fRhJTcc7ETHJXI5nl7K9ZJtLXX2hbqrtfU/txy4L4LfLwE4X6EBXwpbVdCCQOrjB8LOXxKoIswZlsNJmWa2olfoeXrm0Cim"
    "M8WzSckPT9+Mc44uaAYNpDX9drRzhuh6s/x7xu+lILFTFk0BMQwH6C2p/wTFF+l7+83Ir+OvfLy2nwYSqUhGafbScnn8hUQ8ITiS8jGOCS5x"
    "BrBw0wj0z5XJpufm4Fp4PquflZ1fK0tgkVIPf+07bFdwZXsieLVH01LsfMOmASWioxZEp5TllTGgbAWh9omBQvhzxhGkpeSmRDRuxKn1gdv/"
    "lu0IoVI/y8p0b1ewsKrRYpzKDaeFzqQGREMwmNPxrCh/3pXUrWKcaWKO5/AfERmHCy0Jf1vubRNIZK2qhcaVV8zM3eh7/Ip8cOg1zBRToKo7"
    "3EI+QuhfsFI/XBA9zmAypkwUdmZAI7NNlDnn8O46/f0S9hvikcNJ33BELeWlnkv+j46Q4LSL26C/DlPZRq+0b8h9Bt3W7cl/aBg6R7Ap/WLc"
    "SZrRIcMHgytZg/rerYAhhfoEJcoK+YE0oENj95fT16Hpcx7WrMpXIqdlP8My8WW47p9JUZ5jwELyMJZ0WT0r4VwrGVtRIda2c+6TP3v9COk5"
    "HoFH2D5fC3VVcYsSR3Byl4p/HHPt25WyiLWAQ7DzgI2h2CAcbpzotfVmnLmRODhMvuY7k2kodw==";

// Mixes fractions (1234.5, 0.1, 333.25) with whole numbers in float members (10000, 9000), so both
// ways of writing a float are covered.
constexpr const char* kFullGameInfo =
    R"({"LastADTime":"-8584036192854775808","LastTalkTime":"","LastTalkCount":2,"DoorLife":1234.5,"Parts":10000,)"
    R"("Meat":0.1,"Love":9000,"InjectedParts":333.25,"InjectedMeat":0,"ThunderPowerLevel":99,)"
    R"("ThunderChargeSpeed":3,"ThunderMoveSpeed":2,"ListGameFlag":[0,2,1,9,27],"ListPresent":[17,0,5],)"
    R"("Popularity":4400,"MurderCount":11,"Ibukuro_Speed":5,"Ibukuro_Ratio":1,"GameOveredCount":1,"Penance":98,)"
    R"("ListTalkStock":[3,0,7],"NowGeneratingRegion":1,"Head":2,"Body":2,"R_Arm":0,"L_Arm":1,"R_Leg":0,"L_Leg":1,)"
    R"("Upgrade_Gun":true,"Gun_Power":5,"Gun_FireRate":1,"Upgrade_Taberu":true,"Taberu_MoveSpeed":1,)"
    R"("Taberu_DigestionSpeed":2,"Taberu_Predetor":false,"BossCallForce":true,"Upgrade_Bomb":false,"Bomb_Power":1,)"
    R"("Bomb_ChargeSpeed":1,"Upgrade_Shield":true,"Shield_HP":120,"Shield_RechargeSpeed":1,"Shield_AttackPower":4,)"
    R"("Safty":true,"Taberu_Off":false})";
constexpr const char* kFullGameInfoCipher =
    "jeG+VCVy7urkM7bPwufyVGqfVAuXdJC9Jfm24aenc3+fPv5hoyl3jTVnc6zhAewQ18Fpne7RajnmNeUdrBR0bj2fBfB05+VOThaS1dCAU4TR"
    "zQopTH5X68ZKHnyPxrSp8fswDQ3JDhE/oIvMsBIWePyWv93X14DFjSh84k1tzPTP86jTd1EaPUhCnOd41tiiiHvsrX8wKQsUo3Fw/OR1ihIv"
    "QhgQtzR/KZ+hOCrlaakh3nUfgR199x83eDJM2WQzdb6LTiBVTh6tdltwcIogXXvgaGOarz7B68iEo8/jEv5jBLczLT2Tpm/bPk3aUJDbqKml"
    "1HkwrISw4pUhPOfDoNJqrlAQ7ueyqYKNuVsjiX/h+cHqwYk3hHuKzuesrPIKNrtIEobfQBVf7kSxvQI+2ctSZ7u2RQ7rFofjsQbx3roycJuV"
    "QJsiTzBOz8FnlS6Gc8m+v54Vat97vRQzlvXn1sx5MBLR4Im6VWBcwzAggZFKvlq+kXKyAohxTx4aFvgIn6aOhM2Mjth3bqhUCFKYorrv9UV3"
    "tirGcgFeDWLrn13RzGn/PC5oLf+c7iIAS53h0NTVRH8lK9Qn3gB1xcgfFCnsgJVuho0sLn2Ybivka8NsvnQu1naQLJ80+O06ODU56ug+tOkd"
    "k3Y8Ya4QpzjsH72ztNsCiKEVeLogx/z29VU2yHiPYjOYnKVfbxNdVwTQvj5q1lAy39zLwFB7spJNVIfuu37/KlgiyPuYRfnL0Nd+ngEC5Xos"
    "u/1/k+rhvO5tMyYGGmjYfY2jP2oYs5qiV40FkaL7oXiFg35n/EVRk5yWptaXRodOwLRDMsAB1P970TrnUIxVDcKmeSb9l2kAI3ODc8fMU/5b"
    "3CGQKcZaSSPenSwYT/VmOtZ79XurXvsWcsxxALPJnGWjxyrDE+Cn0rMRhivFYwhV7PI+2P1EI8eMOy+dCgvnjCta+lwJbeT+Sorhlx7U4Rfa"
    "dhXox7ihjfkx8HnxUAlNWLVgmr1k2AfuE0etsOadiUKWvIAHSLQZVKGN6QeZRrDgORl1FnIrr9yB616LQcUZKDD3SeEz8m01T/aIm9R1GP1V"
    "sR1ME6fvPkbdALlU1kCx9RDLJpsLOTqEirhLQYJQHsjp4U9hDkw=";

// A UTF-8 text: the cipher works on the text's bytes.
constexpr const char* kJapanese = R"({"a":"脳"})";
// The character takes three bytes in UTF-8, so the text has 11 bytes; it is padded to one block of
// 16 and written as 24 characters.
constexpr const char* kJapaneseCipher = "5xQl20rRZ/+ibkAv0yXNFQ==";

// The record whose text is kFullGameInfo. Members left out here, such as Gun_FireRate or Head,
// appear in that text with their initial values, so a change on either side needs the same change
// on the other.
GameInfo FullGameInfo() {
  GameInfo g;
  g.LastADTime = "-8584036192854775808";  // 2026-12-23T01:00:00Z as a local binary moment
  g.LastTalkCount = 2;
  g.DoorLife = 1234.5f;
  g.Parts = 10000;
  // 0.1 has no exact float value; the writer must still produce "0.1" and not the longer digits of
  // the stored number.
  g.Meat = 0.1f;
  g.Love = 9000;
  g.InjectedParts = 333.25f;
  g.ThunderPowerLevel = 99;
  g.ThunderChargeSpeed = 3;
  g.ThunderMoveSpeed = 2;
  g.ListGameFlag = {GameFlag::OpeningEvent1_End, GameFlag::OpeningEvent2_End, GameFlag::Tutrial_CollectScene_End,
                    GameFlag::Gived_Ring, GameFlag::Throw_RIng};
  // Written as 17, 0 and 5: lists keep the order in which they were filled.
  g.ListPresent = {PresentType::Pendant, PresentType::Flower, PresentType::RecordPlayer};
  g.Popularity = 4400;
  g.MurderCount = 11;
  g.Ibukuro_Speed = 5;
  g.GameOveredCount = 1;
  g.Penance = 98;
  g.ListTalkStock = {3, 0, 7};
  g.NowGeneratingRegion = RegionType::Body;
  g.R_Arm = RegionStatus::Flesh;
  g.L_Arm = RegionStatus::Machine;
  g.R_Leg = RegionStatus::Flesh;
  g.L_Leg = RegionStatus::Machine;
  g.Upgrade_Gun = true;
  g.Gun_Power = 5;
  g.Upgrade_Taberu = true;
  g.Taberu_DigestionSpeed = 2;
  g.BossCallForce = true;
  g.Upgrade_Shield = true;
  g.Shield_HP = 120;
  g.Shield_AttackPower = 4;
  g.Safty = true;
  return g;
}

// The record whose text is kFullFixedInfo; the characters become 0, 3, 16 and 1, in this order.
FixedInfo FullFixedInfo() {
  FixedInfo f;
  f.ListUnlockedCharactor = {CharactorType::WirelessMouse, CharactorType::Human_Scavenger, CharactorType::Crow,
                             CharactorType::Robot};
  f.ListUnlockPresent = {PresentType::Flower, PresentType::Kuma};
  f.ListUnlockEnding = {EndingType::ED03_ImBrain, EndingType::ED01_HoneyMoon};
  f.Loops = 3;
  f.TotalMurderCount = 57;
  return f;
}

}  // namespace

TEST(SaveCipher, DerivesTheKeyAndVectorOfTheDefaultPasswordAndSalt) {
  std::vector<uint8_t> key;
  std::vector<uint8_t> iv;
  // The sizes are given in bits, so 256 yields a 32-byte key and 128 a 16-byte vector.
  SaveCipher::GenerateKeyFromPapipupepo(SaveCipher::kDefaultPassword, SaveCipher::kDefaultSalt, 256, key, 128, iv);
  EXPECT_EQ(Hex(key), kKeyHex);
  EXPECT_EQ(Hex(iv), kIvHex);
  // The shipped settings carry the same values, so the shared cipher agrees.
  EXPECT_EQ(Hex(SaveCipher::Shared().Key()), kKeyHex);
  EXPECT_EQ(Hex(SaveCipher::Shared().IV()), kIvHex);
}

// Comparing whole cipher texts works because key and vector are fixed, so equal texts encrypt to
// equal results. Each vector is also decrypted from the constant, not from the output just made,
// so an error that cancels out between the two directions is still found.
TEST(SaveCipher, MatchesAnIndependentImplementation) {
  struct Vector {
    const char* name;
    const char* plain;
    const char* cipher;
  };
  const Vector vectors[] = {
      {"fresh FixedInfo", kFreshFixedInfo, kFreshFixedInfoCipher},
      {"full FixedInfo", kFullFixedInfo, kFullFixedInfoCipher},
      {"fresh GameInfo", kFreshGameInfo, kFreshGameInfoCipher},
      {"full GameInfo", kFullGameInfo, kFullGameInfoCipher},
      {"UTF-8 text", kJapanese, kJapaneseCipher},
  };
  const SaveCipher& cipher = SaveCipher::Shared();
  for (const Vector& v : vectors) {
    EXPECT_EQ(cipher.EncryptString(v.plain), v.cipher) << v.name;
    const std::optional<std::string> plain = cipher.DecryptString(v.cipher);
    // Stops here when decryption failed, because the next line reads the value.
    ASSERT_TRUE(plain.has_value()) << v.name;
    EXPECT_EQ(*plain, v.plain) << v.name;
  }
}

// The record texts themselves must be exactly what the vectors encrypt.
TEST(SaveCipher, RecordsSerialiseToTheVectorTexts) {
  EXPECT_EQ(FixedInfoToJson(FixedInfo{}), kFreshFixedInfo);
  EXPECT_EQ(FixedInfoToJson(FullFixedInfo()), kFullFixedInfo);
  EXPECT_EQ(GameInfoToJson(GameInfo{}), kFreshGameInfo);
  EXPECT_EQ(GameInfoToJson(FullGameInfo()), kFullGameInfo);

  GameInfo g;
  // Reads the constant instead of freshly written text, so the reader is checked independently of
  // the writer.
  ASSERT_TRUE(GameInfoFromJson(kFullGameInfo, g));
  EXPECT_EQ(g, FullGameInfo());
  FixedInfo f;
  ASSERT_TRUE(FixedInfoFromJson(kFullFixedInfo, f));
  EXPECT_EQ(f, FullFixedInfo());
}

// The texts fail at different stages: in base64 decoding, at the check for whole 16-byte blocks,
// or when the padding is removed. The last one decodes to 24 bytes, one and a half blocks. The
// empty text is valid base64 for no bytes, but even an empty plain text would encrypt to one block
// of padding.
TEST(SaveCipher, RejectsTextsThatAreNotItsOwn) {
  const SaveCipher& cipher = SaveCipher::Shared();
  const char* bad[] = {
      "",                                  // nothing
      "not base64!",                       // foreign characters
      "rYdOIl4X4DgANVyPOseE6J",            // length not a multiple of four
      "AAAAAAAAAAAAAAAAAAAAAA==",          // 16 bytes that do not unpad
      "QUJD",                              // 3 bytes: not a whole block
      "rYdOIl4X4DgANVyPOseE6JS1uvAka2/X",  // first 24 bytes of a real text
  };
  for (const char* text : bad) EXPECT_FALSE(cipher.DecryptString(text).has_value()) << text;

  // A different password gives a different key: its texts do not open.
  const SaveCipher other("another password", SaveCipher::kDefaultSalt);
  // Compares the result instead of asking for failure: decrypting with the wrong key can by chance
  // end in valid padding and give a meaningless text. An empty result is unequal to the string as
  // well, so both outcomes pass.
  EXPECT_FALSE(cipher.DecryptString(other.EncryptString(kFreshFixedInfo)) == std::string(kFreshFixedInfo));
}

// One, two and three bytes need two, one and no padding signs. The last case covers the two
// characters that are neither letters nor digits: fb ff bf splits into the six-bit values 62, 63,
// 62, 63, which are "+/+/".
TEST(SaveCipher, Base64PaddingCases) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* text;
  };
  const Case cases[] = {
      {{}, ""},
      {{'f'}, "Zg=="},
      {{'f', 'o'}, "Zm8="},
      {{'f', 'o', 'o'}, "Zm9v"},
      {{0xfb, 0xff, 0xbf}, "+/+/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveCipher::Base64Encode(c.bytes.data(), c.bytes.size()), c.text);
    const auto decoded = SaveCipher::Base64Decode(c.text);
    // The empty text must decode to an empty list of bytes, which is a success and not the same as
    // no result.
    ASSERT_TRUE(decoded.has_value()) << c.text;
    EXPECT_EQ(*decoded, c.bytes) << c.text;
  }
  // Wrong length, too much padding, data after or behind a padding sign, and white space: the
  // decoder is strict and skips no character.
  for (const char* bad : {"Zg=", "Z===", "Zg=a", "=Zg=", "Zm9v\n", "Zm 9"}) {
    EXPECT_FALSE(SaveCipher::Base64Decode(bad).has_value()) << bad;
  }
}
