// The present and flag tables of Constants.
#include <array>

#include "data/Constants.h"
#include "data/DataController.h"
#include "engine/Log.h"

namespace {

using P = PresentType;

// The strings are literals, so a pointer to a row or its text stays valid for the whole run.
struct PresentRow {
  const char* name;
  const char* fileName;  // sprite in the present atlas
  const char* description;
};

// In PresentType order.
constexpr std::array<PresentRow, EnumInfo<PresentType>::Size> kPresents = {{
    {"花", "Flower", "色とりどりの花束。鼻がまだないので、香りは想像で楽しむしかない。"},
    {"くまのぬいぐるみ", "Kuma", "ふわふわのくまのぬいぐるみ。抱きしめたいけれど、抱きしめる腕がまだない。"},
    {"ゆびわ", "Ring", "小さな石がひとつ光る指輪。はめる指ができる日まで、大切にしまっておく。"},
    {"スノードーム", "SnowGrove", "振ると雪が舞うスノードーム。自分では振れないから、あなたが振って見せてね。"},
    {"マグカップ", "MugCup", "ぽってりしたマグカップ。今の私が飲めるのは、水槽の培養液くらいだけど。"},
    {"レコードプレーヤー", "RecordPlayer",
     "古いレコードプレーヤー。耳はないけれど、マイク越しなら懐かしい曲も聴こえる。"},
    {"脳トレの本", "NouToreBook", "脳を鍛えるパズルの本。脳しかない私には、これ以上ないほどぴったりの一冊。"},
    {"脳に効くサプリメント", "Supplyment",
     "脳に効くと評判のサプリメント。飲む口がないので、水槽に溶かしてもらうしかない。"},
    {"無名の絵画", "Picture", "誰が描いたのか分からない風景画。カメラ越しでも、眺めていると心が落ち着く。"},
    {"ブランドのバッグ", "Bag", "有名ブランドのバッグ。肩にかけられる日が来るまでは、眺めて楽しむだけ。"},
    {"パーティードレス", "Dress", "きらびやかなパーティードレス。着る体がないので、今はハンガーが主役。"},
    {"アロマポット", "AromaPot", "アロマオイルを温める小さな器。香りは研究室のみんなに楽しんでもらおう。"},
    {"バブルバスのもと", "BubbleBath", "泡のお風呂のもと。水槽に入れたら、たぶん大変なことになる。"},
    {"ワイン", "Wine", "年代物の赤ワイン。飲めるようになったら、二人で乾杯しようね。"},
    {"時計", "Clock", "アンティークの置き時計。体が戻るまでの時間を、いっしょに数えてくれそう。"},
    {"香水", "Perfume", "上品な香りの香水。つける肌がないので、せめて水槽のまわりにひと吹き。"},
    {"オシャレ靴", "Shoes", "ヒールの高いオシャレな靴。歩ける足ができたら、いちばんに履いてみたい。"},
    {"ペンダント", "Pendant", "細い鎖のペンダント。首ができるまで、水槽のふちに掛けておいてもらおう。"},
}};

// The order in which the present maps are built and searched.
constexpr std::array<PresentType, EnumInfo<PresentType>::Size> kMapOrder = {
    P::Flower,      P::Kuma,    P::Ring,        P::Aroma,   P::BrandBag,     P::BubbleBath,
    P::Clock,       P::Dress,   P::MugCup,      P::NoutoreBook, P::Pendant,  P::Perfume,
    P::Picture,     P::RecordPlayer, P::Shoes,  P::SnowDome, P::DHA_Supply,  P::Wine};

// Give flags and throw flags must each form an unbroken run in GameFlag, in the same order as
// PresentType, because the flags are computed by adding the present's number to these starts.
// Inserting a flag inside a run would shift the presents after it.
constexpr int32_t kFirstGiveFlag = ToInt(GameFlag::Gived_Flower);
constexpr int32_t kFirstThrowFlag = ToInt(GameFlag::Throw_Flower);

// Gives null for a value without a row, such as Count, so callers must test the result before
// reading it.
const PresentRow* RowOf(PresentType p) {
  return IsRealMember(p) ? &kPresents[static_cast<size_t>(ToInt(p))] : nullptr;
}

}  // namespace

std::string Constants::GetPresentItemName(PresentType PType) {
  if (const PresentRow* row = RowOf(PType)) return row->name;
  eng::Log::Error("GetPresentItemName Error." + ToString(PType));
  return {};
}

std::string Constants::GetPresentItemDescription(PresentType PType) {
  if (const PresentRow* row = RowOf(PType)) return row->description;
  return {};
}

std::string Constants::GetPresentItemFileName(PresentType PType) {
  if (const PresentRow* row = RowOf(PType)) return row->fileName;
  eng::Log::Error("GetPresentItemFileName Error");
  return {};
}

OrderedMap<PresentType, GameFlag> Constants::GetDic_PresentType_GameFlag() {
  OrderedMap<PresentType, GameFlag> map;
  // Takes the flags from the single lookup instead of a second table, so the map and
  // GetGameflagByPresentType cannot disagree. kMapOrder decides only the iteration order.
  for (PresentType p : kMapOrder) map.Set(p, GetGameflagByPresentType(p));
  return map;
}

// No caller asks for the flags of Count; it gets a flag nothing reads, so a
// mistaken caller cannot switch on a real story flag.
GameFlag Constants::GetGameflagByPresentType(PresentType PType) {
  if (!IsRealMember(PType)) {
    eng::Log::Error("GetGameflagByPresentType Error." + ToString(PType));
    return GameFlag::MeatQA1_End;
  }
  // Kuma has number 1, so its flag is the one right after Gived_Flower.
  return static_cast<GameFlag>(kFirstGiveFlag + ToInt(PType));
}

GameFlag Constants::GetGameFlag_ThrowPresent(PresentType PType) {
  if (!IsRealMember(PType)) {
    eng::Log::Error("GetGameFlag_ThrowPresent Error." + ToString(PType));
    // Differs from the fallback of the give lookup, so the two mistakes stay distinguishable.
    return GameFlag::MeatQA2_End;
  }
  return static_cast<GameFlag>(kFirstThrowFlag + ToInt(PType));
}

PresentType Constants::GetPresentTypeByGameFlag(GameFlag Flag) {
  // Builds the whole map for a single search; the temporary lives until the loop ends. Give flags
  // are distinct, so at most one present matches.
  for (const auto& [present, flag] : GetDic_PresentType_GameFlag()) {
    if (flag == Flag) return present;
  }
  // Flower is also a genuine answer. A caller that must tell the two apart should ask
  // IsGived_PresentFlag first.
  return PresentType::Flower;
}

bool Constants::IsGived_PresentFlag(GameFlag GFlag) {
  const int32_t v = ToInt(GFlag);
  // The upper bound is exclusive: with 18 presents the last match is the first flag plus 17. Throw
  // flags do not count.
  return v >= kFirstGiveFlag && v < kFirstGiveFlag + EnumInfo<PresentType>::Size;
}

bool Constants::IsDoneOrOwnPresent(PresentType PType) {
  // Leaves before the flag lookups, which would log errors for Count and test unrelated flags.
  if (PType == PresentType::Count) return false;
  // Unlike the table lookups above, the answer depends on the current game data and can change
  // between calls.
  DataController& data = DataController::instance();
  const std::vector<PresentType>& held = data.ListPresent();
  // Being in the held list settles it; the flags are read only for a present not held now.
  if (std::find(held.begin(), held.end(), PType) != held.end()) return true;
  return data.IsFlagIsOn(GetGameflagByPresentType(PType)) || data.IsFlagIsOn(GetGameFlag_ThrowPresent(PType));
}
