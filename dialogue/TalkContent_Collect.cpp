// What she says in the collect scene: the tutorial, her chatter during play,
// her remarks about bosses, the stores, the shield and the door.
#include "dialogue/TalkContent.h"

namespace TalkContent {

using enum FukidashiEventType;

PageList Tutorial(int index) {
  // Steps whose page ends with Tutrial_NextPage move the script on when the
  // player leaves them; the others wait for something the player does.
  switch (index) {
    case 0: return {P("つながった！　ここが研究所の入り口、警備システムの画面よ。", Nothing, Tutrial_NextPage)};
    case 1: return {P("左にあるのが研究所のドア。侵入者に壊されないように守ってね。", Nothing, Tutrial_NextPage)};
    case 2: return {P("下にあるのが雷の発射台。画面に指を置くと、その真下まで動いていくの。", Nothing, Tutrial_NextPage)};
    case 3: return {P("エネルギーがたまったら、指の真下に雷がドーンって落ちるよ。", Nothing, Tutrial_NextPage)};
    case 4: return {P("まずは練習。好きなところに指を置いて、雷を落としてみて。", Nothing, Tutrial_NextPage)};
    case 5: return {P("上手、上手！　雷の使い方はばっちりね。", Nothing, Tutrial_NextPage)};
    case 6: return {P("あ、さっそく無線マウスが来た。ドアをかじられる前にやっつけよう。", Nothing, Tutrial_NextPage)};
    case 7: return {P("マウスの上に指を置いて、雷を当てて！")};
    case 8: return {P("やった！　マウスが動かなくなったよ。", Nothing, Tutrial_NextPage)};
    case 9: return {P("動かなくなった相手は、指でつまんで右上の胃袋装置まで運んで。口の上で離すと食べてくれるの。")};
    case 10: return {P("ごちそうさま。消化が終わると、こうやって素材が手に入るの。", Nothing, Tutrial_NextPage)};
    case 11: return {P("……待って。誰か来る。", Nothing, Tutrial_NextPage)};
    case 12: return {P("人間……？　泥棒かな。とにかく、雷で止めて！")};
    case 13: return {P("止まった……。気を失ってるだけみたい。", Nothing, Tutrial_NextPage)};
    case 14: return {P("……その人をどうするかは、あなたに任せる。")};
    case 21: return {P("……食べちゃった。", Nothing, Tutrial_NextPage)};
    case 22: return {P("……お肉が出てきた。きっと、人にそっくりなロボットだったのよ。", Nothing, Tutrial_NextPage)};
    case 31: return {P("行っちゃった。これに懲りて、もう来ないといいけど。", Nothing, Tutrial_NextPage)};
    case 50: return {P("これで、警備のやり方はひととおりおしまい。", Nothing, Tutrial_NextPage)};
    case 51: return {P("そろそろ戻ってきて。ひとりで待ってるの、寂しいんだから。", Nothing, Tutrial_NextPage)};
    case 101: return {P("遠慮しないで。どこでもいいから、指を置いて雷を落としてみて。")};
    case 102: return {P("マウスがドアに向かってる！　早く雷を当てて！")};
    default: return {};
  }
}

const std::vector<int>& TutorialIndexes() {
  static const std::vector<int> indexes = {0,  1,  2,  3,  4,  101, 5,  6,  7,  102, 8,  9,
                                           10, 11, 12, 13, 14, 21,  22, 31, 50, 51};
  return indexes;
}

std::string TutorialThunderCheer() { return "いい感じ！　もう一回、落としてみて！"; }

const std::vector<std::string>& CollectRemarks() {
  static const std::vector<std::string> remarks = {
      "がんばって！　ドアは任せたよ！",
      "また何か来てる！　気をつけて！",
      "その調子、その調子！",
      "倒したら、胃袋装置に運んでね。",
      "ドアの具合、ときどき見てあげてね。",
      "あなたの雷、かっこいい！",
      "無理はしないでね。",
      "素材、たくさん集まるといいね。",
      "今日の晩ごはんは、ロボットの部品？",
      "ドアの外は危ないから、出ちゃだめだよ。",
      "見てるだけで、泡がぶくぶくしちゃう。",
      "あ、今のうまい！",
      "疲れたら、休憩してもいいんだよ？",
      "研究所の平和は、あなたにかかってる！",
      "ねえ、まだ帰ってこないの？",
      "私も、ここから応援してるからね！",
      "雷は、エネルギーがたまってから！",
  };
  return remarks;
}

const std::vector<std::string>& BossRemarks() {
  static const std::vector<std::string> remarks = {
      "大きいのが来た！　気をつけて！",
      "あれ、絶対強いやつだ……！",
      "弱点をねらって！",
      "負けないで、あなた！",
      "急いで！　ドアが持たないかも！",
      "ボスを倒せば、いいものが手に入るかも！",
      "こわい……でも、あなたなら大丈夫。",
      "あと少し！　押しきって！",
      "攻撃が来る！　よく見て！",
      "なんであんなのが研究所に来るの！？",
      "雷をたたきこんで！",
      "がんばれ、がんばれ！",
      "あんなのに負けたら、晩ごはん抜きだからね！",
      "大きいだけじゃない、速い……！",
      "あなたの本気、見せてあげて！",
  };
  return remarks;
}

const std::vector<std::string>& DoorRemarks(int band) {
  static const std::vector<std::vector<std::string>> bands = {
      // at most 500: the door is about to give
      {"ドアがもう限界！", "だめ、破られちゃう！", "ドアが、もう持たないよ……！"},
      // at most 1000: it should be repaired; she felt the jolt
      {"ドア、そろそろ修理しないと……。", "きゃっ、今の揺れ、水槽まで来た！",
       "ドアを直してあげて。ボロボロだよ。"},
      // at most 2000: rattling, a cry, a jolt, worry
      {"ドアがガタガタいってる……！", "きゃあっ！", "うわっ、揺れた！", "ドア、大丈夫かな……。"},
      // above 2000: a cry, bravado, a small complaint
      {"ひゃっ！", "そんな攻撃、このドアには効かないよ！", "もう、ドアをたたかないでよ……。"},
  };
  if (band < 0) band = 0;
  if (band > 3) band = 3;
  return bands[static_cast<size_t>(band)];
}

std::string PartsFullRemark() { return "パーツの倉庫がいっぱい！　もうこれ以上は持てないよ。"; }
std::string MeatFullRemark() { return "お肉の倉庫がいっぱい……？　そんなに集めて、どうするの？"; }
std::string ShieldBrokenRemark() { return "シールドが壊された！"; }
std::string DoorBrokenScream() { return "きゃあああああああああああっ！！"; }

}  // namespace TalkContent
