/*
 * Holds the fixed values of the enemies, bosses, gears and scrap in one compile-time table and
 * copies a row into a fresh CharactorValue on request. The row is found by using the enum value as
 * an index, so the table must follow the enum's order; a compile-time check enforces this. Nothing
 * here changes at run time, and each caller gets a record of its own. A kind outside the enum is
 * logged and answered with the default record.
 */
#include "data/CharactorValueList.h"

#include <array>

#include "engine/Log.h"

namespace {

using C = CharactorType;
using P = PresentType;

// A slot written as {} in the table keeps these defaults and so reads as empty. The Tank, for
// example, fills two slots and leaves the third this way.
struct PresentSlot {
  PresentType present = P::Count;
  float ratio = 0;
};

// Scrap pieces of a boss: Destroyed_1000, _500, _100, _10.
struct Scrap {
  // Tells "no scrap at all" from a list of counts. Without it, a row that leaves scrap out would
  // look like a boss with four zero counts.
  bool has = false;
  int32_t pieces[4] = {0, 0, 0, 0};
};

// The table fills rows by position, so the order of these fields is part of its format. Swapping
// two neighbours of the same type, such as attack and hp, would still compile and quietly exchange
// their values.
struct Row {
  CharactorType kind;
  const char* name;
  const char* description;
  float attack;
  float hp;
  float parts;
  float meat;
  int32_t wait;
  float popularity;
  bool boss;
  float red;
  float blue;
  float yellow;
  std::array<PresentSlot, 3> presents;
  Scrap scrap;
};

// Sets the flag along with the counts, so a table row cannot give pieces and forget to mark them
// as present.
constexpr Scrap Pieces(int32_t p1000, int32_t p500, int32_t p100, int32_t p10) {
  return Scrap{true, {p1000, p500, p100, p10}};
}

// Shared by the three gear sizes, whose rows differ only in kind and attack: 300, 450 and 800.
constexpr const char* kGearDescription =
    "ロボットが腹の中で作って撃ち出してくる、回転する歯車。当たると扉が大きく削られるので、"
    "飛んでくる前に雷で撃ち落としてしまおう。";

// In CharactorType order.
constexpr std::array<Row, EnumInfo<CharactorType>::Size> kCatalogue = {{
    {C::WirelessMouse, "無線マウス",
     "電池の切れかけた無線マウスが、なぜか勝手に動き出したもの。跳ねたり止まったりを繰り返しながら、"
     "気まぐれに扉へ体当たりしてくる。",
     50, 100, 20, 0, 34, 1, false, 0.5f, 0.1f, 0.01f, {}, {}},
    {C::Robot, "GROG-17R-TypeG",
     "旧式の作業用ロボットを改造した大型機。自分で扉を叩くことはなく、腹の中で作ったギアを一定の間隔で"
     "撃ち出してくる。倒すとたくさんの鉄くずに砕ける。",
     0, 500, 0, 0, 0, 30, true, 0.7f, 0.4f, 0.2f, {{{P::Flower, 1}, {P::Kuma, 1}, {}}}, Pieces(0, 1, 3, 5)},
    {C::Gear, "ギア", kGearDescription, 300, 1, 0, 0, 34, 1, false, 0, 0, 0, {}, {}},
    {C::Human_Scavenger, "スカベンジャー",
     "廃墟をあさって暮らすくず拾い。金目の物を探してふらふらと歩いてきては、扉をこじ開けようとする。"
     "胃袋に入れると……肉が取れる。",
     30, 50, 0, 20, 34, 1, false, 0.05f, 0.05f, 0.01f, {}, {}},
    {C::Human_Army, "軍人",
     "研究所のうわさを聞きつけてやってきた兵士。銃を構えて少しずつ前に出ながら、扉に向かって撃ってくる。",
     80, 50, 0, 40, 34, 1, false, 0.07f, 0.1f, 0.05f, {}, {}},
    {C::Human_Cyborg, "サイボーグ",
     "体の大半を機械に置き換えた人間。見た目よりずっと頑丈で、一撃も重い。パーツと肉の両方が取れる"
     "めずらしい相手。",
     250, 400, 100, 100, 34, 1, false, 0.01f, 0.05f, 0.1f, {}, {}},
    {C::CheapRobot, "量産型ロボット 廉価版",
     "コストを削りに削った量産型の警備ロボット。動きはのろいが体が大きく、扉を殴る力はかなり強い。",
     500, 300, 100, 0, 90, 1, false, 0.5f, 0.1f, 0.2f, {}, {}},
    {C::Crocodile, "ビッグジョー",
     "下水道で育った巨大なワニ。大きな口で扉にかみつき、何度も何度も揺さぶってくる。",
     500, 1080, 0, 0, 0, 30, true, 0.6f, 0.5f, 0.3f, {{{P::SnowDome, 1}, {P::MugCup, 1}, {P::Wine, 0.5f}}},
     Pieces(1, 1, 0, 4)},
    {C::Destroyed_10, "鉄クズ", "", 0, 0, 10, 0, 34, 1, false, 0, 0, 0, {}, {}},
    {C::Destroyed_100, "まぁまぁの鉄くず", "", 0, 0, 100, 0, 34, 1, false, 0, 0, 0, {}, {}},
    {C::Destroyed_500, "良い鉄くず", "", 0, 0, 500, 0, 34, 1, false, 0, 0, 0, {}, {}},
    {C::Destroyed_1000, "とても良い鉄くず", "", 0, 0, 1000, 0, 34, 1, false, 0, 0, 0, {}, {}},
    {C::WingMan, "羽男",
     "背中に機械の翼を付けた謎の男。空中をただよいながら、ときどき急降下して扉を攻撃してくる。",
     200, 1000, 0, 0, 0, 40, true, 0.9f, 0.5f, 0.2f, {{{P::Kuma, 1}, {P::MugCup, 1}, {P::BubbleBath, 0.5f}}},
     Pieces(1, 0, 2, 3)},
    {C::Human_Kamikaze, "カミカゼ",
     "体に爆弾を巻き付けた命知らず。まっすぐ扉に向かってきて、たどり着くと自爆する。近づかれる前に"
     "止めること。",
     1000, 100, 0, 50, 34, 1, false, 0.01f, 0.1f, 0.2f, {}, {}},
    {C::Tank, "九九七式戦車",
     "どこかの倉庫から持ち出された古い戦車。しばらくじっと狙いを定めてから、主砲で扉を撃ち抜いてくる。",
     800, 1650, 0, 0, 0, 40, true, 0.9f, 0.9f, 0.25f, {{{P::Ring, 1}, {P::BrandBag, 0.5f}, {}}},
     Pieces(1, 1, 1, 4)},
    {C::GoldenMouse, "黄金マウス",
     "全身が金色に輝く不思議なマウス。攻撃はしてこないが、すばしっこく逃げ回る。倒せばたくさんの"
     "パーツが手に入る。",
     0, 350, 500, 0, 34, 1, false, 0, 0, 1, {}, {}},
    {C::Crow, "ギアカラス",
     "歯車で組み上げられた機械のカラス。空を行ったり来たりしながら、ときどき降りてきて扉をつつく。",
     30, 50, 40, 0, 34, 2, false, 0.5f, 0.1f, 0.01f, {}, {}},
    {C::Crow_Black, "ヤミギアカラス",
     "黒く塗られたギアカラスの上位種。ふつうのギアカラスの倍の速さで飛び回り、くちばしの一撃も重い。",
     300, 100, 100, 0, 34, 1, false, 0.8f, 0.2f, 0.1f, {}, {}},
    {C::Crow_Red, "マグマギアカラス",
     "熱で赤く焼けたギアカラス。とにかく速く、目で追うのもひと苦労。", 150, 70, 50, 0, 34, 1, false, 0.5f,
     0.4f, 0.05f, {}, {}},
    {C::WirelessMouse_Red, "無線マウス・レッドペインテッド",
     "赤く塗られた無線マウス。赤いものは速いという言い伝えどおり、休む間もなく跳ね回る。そのぶん攻撃は"
     "弱い。",
     10, 30, 40, 0, 90, 1, false, 0.7f, 0.3f, 0.2f, {}, {}},
    {C::WirelessMouse_Black, "ブラックサンダー",
     "真っ黒な無線マウス。じっと力をためてから、まっすぐ扉へ突っ込んでくる。見た目に似合わず頑丈。",
     120, 350, 80, 0, 90, 1, false, 0.01f, 0.4f, 0.4f, {}, {}},
    {C::Robot_Red, "GROG-17R-TypeR",
     "GROGシリーズの赤い改良型。装甲が厚くなり、撃ち出すギアもひと回り大きくなった。", 0, 900, 0, 0, 0, 50,
     true, 0.9f, 0.9f, 0.4f, {{{P::NoutoreBook, 0.3f}, {P::RecordPlayer, 0.3f}, {P::Dress, 0.5f}}},
     Pieces(1, 1, 3, 4)},
    {C::Robot_Black, "GROG-17R-TypeB",
     "GROGシリーズの最終型。とにかく硬く、巨大なギアを次々と撃ち出してくる。", 0, 3000, 0, 0, 0, 40, true, 1,
     0.9f, 0.8f, {{{P::Shoes, 0.5f}, {}, {}}}, Pieces(2, 2, 3, 0)},
    {C::WingMan_Red, "情熱の羽男",
     "赤い翼の羽男。燃えるような情熱のこもった急降下は、扉を大きくへこませる。", 1500, 1650, 0, 0, 0, 50, true,
     0.4f, 0.4f, 0.25f, {{{P::Aroma, 0.3f}, {}, {}}}, Pieces(1, 4, 2, 0)},
    {C::WingMan_Yellow, "カレー好きの羽男",
     "黄色い翼の羽男。カレーの匂いをただよわせながら飛んでくる。ふつうの羽男よりしぶとい。", 800, 1100, 0, 0,
     0, 50, true, 0.4f, 0.4f, 0.25f, {{{P::Picture, 0.3f}, {P::BrandBag, 0.3f}, {P::Clock, 0.5f}}},
     Pieces(1, 3, 3, 0)},
    {C::Crocodile_Green, "ビッグジョー・アシッド",
     "酸の沼で育ったビッグジョー。かみつきに溶かす力が加わり、扉がみるみる傷んでいく。", 1200, 1350, 0, 0, 0,
     50, true, 0.4f, 0.4f, 0.25f, {{{P::DHA_Supply, 0.3f}, {P::Picture, 0.3f}, {P::Pendant, 0.5f}}},
     Pieces(1, 1, 6, 3)},
    {C::Crocodile_Red, "ビッグジョー・インフェルノ",
     "溶岩のように赤いビッグジョー。かみつく力はビッグジョーの中でも最強。", 2000, 1950, 0, 0, 0, 50, true, 0.5f,
     0.5f, 0.3f, {{{P::Perfume, 0.3f}, {}, {}}}, Pieces(0, 5, 5, 0)},
    {C::Army_Big, "大きい軍人",
     "ふつうの軍人の倍はある大男。動きは遅いが打たれ強い。胃袋に入れれば、たくさんの肉が取れる。", 400, 850, 0,
     200, 90, 1, false, 0.01f, 0.05f, 0.5f, {}, {}},
    {C::Tank_Black, "ブラックタイガー",
     "黒く塗られた最新鋭の戦車。九九七式よりずっと短い間隔で主砲を撃ってくる。", 2500, 2500, 0, 0, 0, 50, true,
     0.5f, 0.5f, 0.5f, {{{P::Aroma, 0.5f}, {P::Perfume, 0.5f}, {}}}, Pieces(2, 5, 5, 0)},
    {C::CheapRobot_Black, "量産型ロボット重装型",
     "量産型ロボットに装甲を重ねた重装型。より硬く、より重いこぶしで扉を殴りつけてくる。", 700, 520, 200, 0, 90,
     1, false, 0.01f, 0.3f, 0.5f, {}, {}},
    {C::Gear_Middle, "ギア", kGearDescription, 450, 1, 0, 0, 34, 1, false, 0, 0, 0, {}, {}},
    {C::Gear_Big, "ギア", kGearDescription, 800, 1, 0, 0, 34, 1, false, 0, 0, 0, {}, {}},
}};

// Compares each row's kind with its position. If the rows of Robot and Gear were swapped, index 1
// would hold the kind numbered 2 and the check would fail. It also catches a forgotten row: the
// array's length comes from the enum, so the last element would be zero-filled and carry kind 0 at
// a higher index.
constexpr bool RowsAreInKindOrder() {
  for (size_t i = 0; i < kCatalogue.size(); ++i) {
    if (ToInt(kCatalogue[i].kind) != static_cast<int32_t>(i)) return false;
  }
  return true;
}
// Stops the build on a misplaced or missing row. Without it the lookup below would return another
// kind's values with no error, so a new enum member needs its row at the matching place.
static_assert(RowsAreInKindOrder(), "catalogue rows must follow CharactorType order");

}  // namespace

CharactorValue CharactorValueList::GetCharactorValue(CharactorType Type) {
  // Starts from the record's own defaults, which are what an unknown kind gets back: no name, zero
  // attack and hit points, a wait of 34 and a popularity of 1.
  CharactorValue value;
  value.CharactorType = Type;
  // Must come before the table is indexed. Count, for instance, is not a real member and would
  // read past the last row. The returned record still carries the requested type.
  if (!IsRealMember(Type)) {
    eng::Log::Error("CharactorTypeの定義がありません = " + ToString(Type));
    return value;
  }
  const Row& row = kCatalogue[static_cast<size_t>(ToInt(Type))];
  // The text is copied into the record's strings, so a caller may change its record without
  // touching the table. The pointer must not be null, which is why the scrap rows give an empty
  // description instead of none.
  value.CharactorName = row.name;
  value.Description = row.description;
  value.Attack = row.attack;
  value.HP = row.hp;
  value.Parts = row.parts;
  value.Meat = row.meat;
  value.BonusPartsRedRatio = row.red;
  value.BonusPartsBlueRatio = row.blue;
  value.BonusPartsYellowRatio = row.yellow;
  // The table keeps a present and its ratio together, while the record has separate numbered
  // fields. Slot 0 goes to the fields ending in _1, and empty slots are copied as Count with ratio
  // 0.
  value.PresentItem_1 = row.presents[0].present;
  value.PresentItemRatio_1 = row.presents[0].ratio;
  value.PresentItem_2 = row.presents[1].present;
  value.PresentItemRatio_2 = row.presents[1].ratio;
  value.PresentItem_3 = row.presents[2].present;
  value.PresentItemRatio_3 = row.presents[2].ratio;
  // The boss rows carry 0 here, so a boss takes no share of the scene's capacity. The default of
  // 34 is overwritten even then.
  value.CharactorWait = row.wait;
  value.PopularityValue = row.popularity;
  value.ISBoss = row.boss;
  // For kinds without scrap the optional stays unset, so a reader has to test it before using the
  // map.
  if (row.scrap.has) {
    OrderedMap<CharactorType, int32_t> scrap;
    // Entries go in from the largest piece to the smallest, the order the record promises. Zero
    // counts are entered too: the Robot's map holds Destroyed_1000 with 0, so finding a key does
    // not mean that there are pieces to drop.
    scrap.Set(C::Destroyed_1000, row.scrap.pieces[0]);
    scrap.Set(C::Destroyed_500, row.scrap.pieces[1]);
    scrap.Set(C::Destroyed_100, row.scrap.pieces[2]);
    scrap.Set(C::Destroyed_10, row.scrap.pieces[3]);
    value.DicDestroyedParts = std::move(scrap);
  }
  return value;
}
