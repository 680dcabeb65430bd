/*
 * Gives each talk event a fixed integer and a name text, and converts between the two. Pages carry
 * the values as PreEType and AfterEType, and QuestionList switches on the same values, so one enum
 * covers both plain actions and events that open a question. The three functions below all scan
 * the one constexpr name table and keep no other state, so they can be called in any order. A new
 * member therefore needs an enumerator, a table entry and a larger array size. Without the entry
 * its value is reported as no member, prints as digits, and its name reads back as Nothing.
 */
#pragma once
// The event code a page carries. A speech bubble sends the code of a page when
// it puts the page up (PreEType) and when the player leaves it (AfterEType);
// the scene that receives the bubble's messages turns the codes into actions.
//
// The values are part of the game's data (talks are tabled by them and the
// script driver names them), so every member keeps its value: never renumber.
// 35, 67, 91 and 92 are unused.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The fixed int32_t base makes a cast from any int32_t well defined, even for a number that no
// member has. Such a value can travel in a Page unnoticed, so check numbers from data with
// IsFukidashiEventType before casting them.
enum class FukidashiEventType : int32_t {
  // This member is zero, so a value-initialised FukidashiEventType{} means this event and not "no
  // event". Code that wants no event has to write Nothing (90) explicitly, as the defaults in Page
  // do.
  Show_BonusAD_Love = 0,
  OpeningEvent_Title = 1,
  OpeningEvent_FirstQA = 2,
  // The spelling is the lookup key. FukidashiEventTypeFromString("OpeningEvent_Question_01")
  // matches no entry and gives Nothing, so changing the spelling here and in the table breaks
  // every script or table that uses the present one.
  OpeningEvent_Quastion_01 = 3,
  OpeningEvent_Alert = 4,
  OpeningEvent_End = 5,
  // A question although its name has no QA in it: QuestionList has a case for this member but none
  // for OpeningEvent2_End. The switch there decides what is a question, not the name.
  OpeningEvent2_Start = 6,
  OpeningEvent2_End = 7,
  OpeningEvent_PanelQA1 = 8,
  Tutrial_NextPage = 9,
  GenerateRegion_QA_Leg = 10,
  // For this event and the next one the captions depend on the murder count passed to
  // QuestionList::BuildQuestion. The three that follow them have fixed captions.
  GenerateRegion_QA_MURDER_01 = 11,
  GenerateRegion_QA_MURDER_02 = 12,
  GenerateRegion_QA_MURDER_02_01 = 13,
  GenerateRegion_QA_MURDER_02_02 = 14,
  GenerateRegion_QA_MURDER_02_03 = 15,
  // Not a question, unlike the six GenerateRegion members before it, so PanelQACR::UpdatePanelQA
  // returns false for it.
  GenerateRegion_Animation_Finished = 16,
  MainMenu = 17,
  // From here to Present_QA_Pendant (18 to 31) each value has its own question in QuestionList. A
  // further present question would need a value outside this run, because 32 is taken.
  Present_QA_Flower = 18,
  Present_QA_Ring = 19,
  Present_QA_Aroma = 20,
  Present_QA_MugCup = 21,
  Present_QA_RecordPlayer = 22,
  Present_QA_NoutoreBook = 23,
  Present_QA_Picture = 24,
  Present_QA_BrandBag = 25,
  Present_QA_Dress = 26,
  Present_QA_Wine = 27,
  Present_QA_Clock = 28,
  Present_QA_Perfume = 29,
  Present_QA_Shoes = 30,
  Present_QA_Pendant = 31,
  // Of the EndingList members only this one and the next open a question; the other three have no
  // case in QuestionList.
  EndingList_QA_LockedHint = 32,
  EndingList_QA_HintOrStartEnding = 33,
  EndingList_EndingStart = 34,
  EndingList_EndingHint = 36,
  EndingList_EndingHintEnd = 37,
  QA_ED02 = 38,
  QA_ED03 = 39,
  QA_Disposal = 40,
  QA_Disposal2 = 41,
  GameFlag_ConfessSin = 42,
  Red_Alert = 43,
  Alert_F_Start = 44,
  Alert_F_Stop = 45,
  Camera_Shake = 46,
  EndingText = 47,
  Bubble_PowerUp = 48,
  Bubble_Normal = 49,
  Brain_Out = 50,
  Brain_In = 51,
  PresentDisapper = 52,
  Present_GiveFlagOn = 53,
  GivePresent_Finished = 54,
  // The amount is only in the name and cannot be computed from the value: LoveSub100 (62) sits
  // between LoveAdd800 (61) and LoveAdd1000 (63). Code that handles these events has to map each
  // member by itself, not by a range or an offset.
  LoveAdd100 = 55,
  LoveAdd250 = 56,
  LoveAdd300 = 57,
  LoveAdd400 = 58,
  LoveAdd500 = 59,
  LoveAdd700 = 60,
  LoveAdd800 = 61,
  LoveSub100 = 62,
  LoveAdd1000 = 63,
  LoveSub1000 = 64,
  LoveSub9999 = 65,
  PartsAdd1000 = 66,
  Face_Angry = 68,
  Face_Smile = 69,
  Face_Batten = 70,
  Face_Bikkuri = 71,
  Face_Error = 72,
  Face_Komaru = 73,
  Face_Magao = 74,
  Face_Tehepero = 75,
  Face_Teleru = 76,
  Face_Cry = 77,
  ED01_Start = 78,
  ED02_Start = 79,
  ED03_Start = 80,
  ED04_Start = 81,
  ED05_Start = 82,
  ED06_Start = 83,
  ED07_Start = 84,
  ED_NextTrigger = 85,
  ED_TrueEndStart = 86,
  ED_SaveData = 87,
  Suiside = 88,
  // Also a question, with two answers, so it can be given to PanelQACR::UpdatePanelQA like the QA
  // members.
  GameOver = 89,
  // The explicit "no event": the default of both events of a Page and the initial event of
  // PanelQACR. It is also what a failed name lookup returns, so a misspelled name in a script
  // looks the same as a deliberate Nothing.
  Nothing = 90,
  // The one question whose set of answers varies: QuestionList may add an answer that offers an
  // ad, depending on LoveAdReady and the time since the last ad.
  Talk_PanelQA_Open = 93,
  CommentScene_Finished = 94,
  QA_Dokogasuki = 95,
  QA_HowAboutToday = 96,
  QA_Reset_1 = 97,
  QA_Reset_2 = 98,
  // An action value, not a question. QA_Reset_1 and QA_Reset_2 before it are the ones with
  // questions.
  ResetGame = 99,
  // Differs from the next member only by the QA_ prefix, but the two are not interchangeable: this
  // one has a question in QuestionList, while 101 and 102 have none. QA_OpenADURL and OpenADURL
  // form the same kind of pair.
  QA_TaberuPredetor_OFF = 100,
  TaberuPredetor_OFF = 101,
  TaberuPredetor_NOT_OFF = 102,
  QA_OpenADURL = 103,
  OpenADURL = 104,
  Show_BonusAD_Parts = 105,
};

// One row of the name table. It is a plain aggregate, so if the array size were raised without
// adding a row, the spare row would hold value 0 and an empty name, and looking up an empty name
// would then find Show_BonusAD_Love.
struct FukidashiEventName {
  FukidashiEventType value;
  // Views a string literal, which lives as long as the program, so the view can be kept without
  // copying it.
  std::string_view name;
};

/// Every member with its name text, in value order.
inline constexpr std::array<FukidashiEventName, 102> kFukidashiEventNames = {{
    FukidashiEventName{FukidashiEventType::Show_BonusAD_Love, "Show_BonusAD_Love"},
    FukidashiEventName{FukidashiEventType::OpeningEvent_Title, "OpeningEvent_Title"},
    FukidashiEventName{FukidashiEventType::OpeningEvent_FirstQA, "OpeningEvent_FirstQA"},
    FukidashiEventName{FukidashiEventType::OpeningEvent_Quastion_01, "OpeningEvent_Quastion_01"},
    FukidashiEventName{FukidashiEventType::OpeningEvent_Alert, "OpeningEvent_Alert"},
    FukidashiEventName{FukidashiEventType::OpeningEvent_End, "OpeningEvent_End"},
    FukidashiEventName{FukidashiEventType::OpeningEvent2_Start, "OpeningEvent2_Start"},
    FukidashiEventName{FukidashiEventType::OpeningEvent2_End, "OpeningEvent2_End"},
    FukidashiEventName{FukidashiEventType::OpeningEvent_PanelQA1, "OpeningEvent_PanelQA1"},
    FukidashiEventName{FukidashiEventType::Tutrial_NextPage, "Tutrial_NextPage"},
    FukidashiEventName{FukidashiEventType::GenerateRegion_QA_Leg, "GenerateRegion_QA_Leg"},
    FukidashiEventName{FukidashiEventType::GenerateRegion_QA_MURDER_01, "GenerateRegion_QA_MURDER_01"},
    FukidashiEventName{FukidashiEventType::GenerateRegion_QA_MURDER_02, "GenerateRegion_QA_MURDER_02"},
    FukidashiEventName{FukidashiEventType::GenerateRegion_QA_MURDER_02_01, "GenerateRegion_QA_MURDER_02_01"},
    FukidashiEventName{FukidashiEventType::GenerateRegion_QA_MURDER_02_02, "GenerateRegion_QA_MURDER_02_02"},
    FukidashiEventName{FukidashiEventType::GenerateRegion_QA_MURDER_02_03, "GenerateRegion_QA_MURDER_02_03"},
    FukidashiEventName{FukidashiEventType::GenerateRegion_Animation_Finished, "GenerateRegion_Animation_Finished"},
    FukidashiEventName{FukidashiEventType::MainMenu, "MainMenu"},
    FukidashiEventName{FukidashiEventType::Present_QA_Flower, "Present_QA_Flower"},
    FukidashiEventName{FukidashiEventType::Present_QA_Ring, "Present_QA_Ring"},
    FukidashiEventName{FukidashiEventType::Present_QA_Aroma, "Present_QA_Aroma"},
    FukidashiEventName{FukidashiEventType::Present_QA_MugCup, "Present_QA_MugCup"},
    FukidashiEventName{FukidashiEventType::Present_QA_RecordPlayer, "Present_QA_RecordPlayer"},
    FukidashiEventName{FukidashiEventType::Present_QA_NoutoreBook, "Present_QA_NoutoreBook"},
    FukidashiEventName{FukidashiEventType::Present_QA_Picture, "Present_QA_Picture"},
    FukidashiEventName{FukidashiEventType::Present_QA_BrandBag, "Present_QA_BrandBag"},
    FukidashiEventName{FukidashiEventType::Present_QA_Dress, "Present_QA_Dress"},
    FukidashiEventName{FukidashiEventType::Present_QA_Wine, "Present_QA_Wine"},
    FukidashiEventName{FukidashiEventType::Present_QA_Clock, "Present_QA_Clock"},
    FukidashiEventName{FukidashiEventType::Present_QA_Perfume, "Present_QA_Perfume"},
    FukidashiEventName{FukidashiEventType::Present_QA_Shoes, "Present_QA_Shoes"},
    FukidashiEventName{FukidashiEventType::Present_QA_Pendant, "Present_QA_Pendant"},
    FukidashiEventName{FukidashiEventType::EndingList_QA_LockedHint, "EndingList_QA_LockedHint"},
    FukidashiEventName{FukidashiEventType::EndingList_QA_HintOrStartEnding, "EndingList_QA_HintOrStartEnding"},
    FukidashiEventName{FukidashiEventType::EndingList_EndingStart, "EndingList_EndingStart"},
    FukidashiEventName{FukidashiEventType::EndingList_EndingHint, "EndingList_EndingHint"},
    FukidashiEventName{FukidashiEventType::EndingList_EndingHintEnd, "EndingList_EndingHintEnd"},
    FukidashiEventName{FukidashiEventType::QA_ED02, "QA_ED02"},
    FukidashiEventName{FukidashiEventType::QA_ED03, "QA_ED03"},
    FukidashiEventName{FukidashiEventType::QA_Disposal, "QA_Disposal"},
    FukidashiEventName{FukidashiEventType::QA_Disposal2, "QA_Disposal2"},
    FukidashiEventName{FukidashiEventType::GameFlag_ConfessSin, "GameFlag_ConfessSin"},
    FukidashiEventName{FukidashiEventType::Red_Alert, "Red_Alert"},
    FukidashiEventName{FukidashiEventType::Alert_F_Start, "Alert_F_Start"},
    FukidashiEventName{FukidashiEventType::Alert_F_Stop, "Alert_F_Stop"},
    FukidashiEventName{FukidashiEventType::Camera_Shake, "Camera_Shake"},
    FukidashiEventName{FukidashiEventType::EndingText, "EndingText"},
    FukidashiEventName{FukidashiEventType::Bubble_PowerUp, "Bubble_PowerUp"},
    FukidashiEventName{FukidashiEventType::Bubble_Normal, "Bubble_Normal"},
    FukidashiEventName{FukidashiEventType::Brain_Out, "Brain_Out"},
    FukidashiEventName{FukidashiEventType::Brain_In, "Brain_In"},
    FukidashiEventName{FukidashiEventType::PresentDisapper, "PresentDisapper"},
    FukidashiEventName{FukidashiEventType::Present_GiveFlagOn, "Present_GiveFlagOn"},
    FukidashiEventName{FukidashiEventType::GivePresent_Finished, "GivePresent_Finished"},
    FukidashiEventName{FukidashiEventType::LoveAdd100, "LoveAdd100"},
    FukidashiEventName{FukidashiEventType::LoveAdd250, "LoveAdd250"},
    FukidashiEventName{FukidashiEventType::LoveAdd300, "LoveAdd300"},
    FukidashiEventName{FukidashiEventType::LoveAdd400, "LoveAdd400"},
    FukidashiEventName{FukidashiEventType::LoveAdd500, "LoveAdd500"},
    FukidashiEventName{FukidashiEventType::LoveAdd700, "LoveAdd700"},
    FukidashiEventName{FukidashiEventType::LoveAdd800, "LoveAdd800"},
    FukidashiEventName{FukidashiEventType::LoveSub100, "LoveSub100"},
    FukidashiEventName{FukidashiEventType::LoveAdd1000, "LoveAdd1000"},
    FukidashiEventName{FukidashiEventType::LoveSub1000, "LoveSub1000"},
    FukidashiEventName{FukidashiEventType::LoveSub9999, "LoveSub9999"},
    FukidashiEventName{FukidashiEventType::PartsAdd1000, "PartsAdd1000"},
    FukidashiEventName{FukidashiEventType::Face_Angry, "Face_Angry"},
    FukidashiEventName{FukidashiEventType::Face_Smile, "Face_Smile"},
    FukidashiEventName{FukidashiEventType::Face_Batten, "Face_Batten"},
    FukidashiEventName{FukidashiEventType::Face_Bikkuri, "Face_Bikkuri"},
    FukidashiEventName{FukidashiEventType::Face_Error, "Face_Error"},
    FukidashiEventName{FukidashiEventType::Face_Komaru, "Face_Komaru"},
    FukidashiEventName{FukidashiEventType::Face_Magao, "Face_Magao"},
    FukidashiEventName{FukidashiEventType::Face_Tehepero, "Face_Tehepero"},
    FukidashiEventName{FukidashiEventType::Face_Teleru, "Face_Teleru"},
    FukidashiEventName{FukidashiEventType::Face_Cry, "Face_Cry"},
    FukidashiEventName{FukidashiEventType::ED01_Start, "ED01_Start"},
    FukidashiEventName{FukidashiEventType::ED02_Start, "ED02_Start"},
    FukidashiEventName{FukidashiEventType::ED03_Start, "ED03_Start"},
    FukidashiEventName{FukidashiEventType::ED04_Start, "ED04_Start"},
    FukidashiEventName{FukidashiEventType::ED05_Start, "ED05_Start"},
    FukidashiEventName{FukidashiEventType::ED06_Start, "ED06_Start"},
    FukidashiEventName{FukidashiEventType::ED07_Start, "ED07_Start"},
    FukidashiEventName{FukidashiEventType::ED_NextTrigger, "ED_NextTrigger"},
    FukidashiEventName{FukidashiEventType::ED_TrueEndStart, "ED_TrueEndStart"},
    FukidashiEventName{FukidashiEventType::ED_SaveData, "ED_SaveData"},
    FukidashiEventName{FukidashiEventType::Suiside, "Suiside"},
    FukidashiEventName{FukidashiEventType::GameOver, "GameOver"},
    FukidashiEventName{FukidashiEventType::Nothing, "Nothing"},
    FukidashiEventName{FukidashiEventType::Talk_PanelQA_Open, "Talk_PanelQA_Open"},
    FukidashiEventName{FukidashiEventType::CommentScene_Finished, "CommentScene_Finished"},
    FukidashiEventName{FukidashiEventType::QA_Dokogasuki, "QA_Dokogasuki"},
    FukidashiEventName{FukidashiEventType::QA_HowAboutToday, "QA_HowAboutToday"},
    FukidashiEventName{FukidashiEventType::QA_Reset_1, "QA_Reset_1"},
    FukidashiEventName{FukidashiEventType::QA_Reset_2, "QA_Reset_2"},
    FukidashiEventName{FukidashiEventType::ResetGame, "ResetGame"},
    FukidashiEventName{FukidashiEventType::QA_TaberuPredetor_OFF, "QA_TaberuPredetor_OFF"},
    FukidashiEventName{FukidashiEventType::TaberuPredetor_OFF, "TaberuPredetor_OFF"},
    FukidashiEventName{FukidashiEventType::TaberuPredetor_NOT_OFF, "TaberuPredetor_NOT_OFF"},
    FukidashiEventName{FukidashiEventType::QA_OpenADURL, "QA_OpenADURL"},
    FukidashiEventName{FukidashiEventType::OpenADURL, "OpenADURL"},
    FukidashiEventName{FukidashiEventType::Show_BonusAD_Parts, "Show_BonusAD_Parts"},
}};

/// Whether the integer is the value of a member (35, 67, 91, 92 and anything
/// outside 0 ... 105 are not).
inline bool IsFukidashiEventType(int32_t value) {
  // Searches by value instead of indexing, because the gaps shift the rows: EndingList_EndingHint
  // (36) is at index 35 and Show_BonusAD_Parts (105) at index 101. For 35 the scan passes 34 and
  // 36 without a match and ends in false.
  for (const auto& e : kFukidashiEventNames) {
    if (static_cast<int32_t>(e.value) == value) return true;
  }
  return false;
}

/// The member's name text exactly as spelled above; the decimal integer for a
/// value that is not a member.
inline std::string ToString(FukidashiEventType value) {
  for (const auto& e : kFukidashiEventNames) {
    // Returns an owned copy, so the caller may change it or append to it without touching the
    // table.
    if (e.value == value) return std::string(e.name);
  }
  // Value 67 gives "67". This does not convert back: FukidashiEventTypeFromString does not parse
  // digits, so "67" becomes Nothing.
  return std::to_string(static_cast<int32_t>(value));
}

/// The member whose name text is `name`; Nothing when no member has it
/// (scripts and tables name events by these texts).
inline FukidashiEventType FukidashiEventTypeFromString(std::string_view name) {
  for (const auto& e : kFukidashiEventNames) {
    // The whole text has to match, including case and underscores: "Face_Cry" gives 77, but
    // "face_cry" or "Face_Cry " with a trailing space falls through to Nothing.
    if (e.name == name) return e.value;
  }
  // A caller that must tell an unknown name from a real "Nothing" can compare the input with
  // "Nothing" itself, as the result is the same for both.
  return FukidashiEventType::Nothing;
}
