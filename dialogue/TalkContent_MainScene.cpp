// The main scene's fixed talks: the openings, the greetings after the collect
// scene, the door, the ads, the upgrade shop and the laboratory computer.
#include "dialogue/TalkContent.h"

namespace TalkContent {

using enum FukidashiEventType;
// The question-answer file defines this name again in the same namespace. That works because a
// constexpr variable at namespace scope has internal linkage, so each file keeps its own copy.
constexpr auto TPO = Talk_PanelQA_Open;

// Each inner brace is one complete greeting of one to three pages: a P added inside it lengthens
// that greeting, while a new brace adds another choice. No page carries an event, so what follows
// is up to the caller.
std::vector<PageList> Greetings() {
  return {
      {P("おかえりなさい！　けがはない？")},
      {P("おかえり。今日もドアを守ってくれてありがとう。")},
      {P("あ、帰ってきた！　待ってたよ。")},
      {
          P("おかえりなさい。"),
          P("外、すごい音がしてたけど、大丈夫だった？"),
          P("……よかった。あなたが無事なら、それでいいの。"),
      },
      {P("おつかれさま。素材、たくさん集まった？")},
      {
          P("おかえり！　見て、今日は泡の調子がいいの。"),
          P("……あなたが帰ってきたからかな。"),
      },
      {
          P("おかえりなさい、あなた。"),
          P("……汗びっしょり。モニター越しでもわかるよ。"),
          P("ちゃんとシャワーを浴びてね。床で寝ちゃう前に。"),
      },
      {
          P("あ、おかえり。遅かったね。"),
          P("……べつに、待ってたわけじゃないけど。ちょっとだけ。"),
      },
      {P("おかえり！　警備、おつかれさま。")},
  };
}

// Returns a single Page, so it has to be placed in a list to be used as a talk. Nothing is checked
// here; the caller must know that the door is damaged.
Page GreetingWarning_Door() {
  return P("そういえば、ドアがだいぶ傷んでるみたい。アップグレードで修理してあげて。");
}
Page GreetingWarning_Parts() {
  return P("パーツがもう持ちきれないくらいあるよ。アップグレードで使ってね。");
}
Page GreetingWarning_Meat() {
  return P("お肉もいっぱい。……「からだをさいせい」で使ってね。");
}

PageList OpenADURLInvitation() {
  return {P("このゲームを作った人、ほかにもゲームを作ってるんだって。", Face_Smile, QA_OpenADURL)};
}

// Nothing fills the first event slot, so that OpeningEvent_Title lands in the second one on the
// last page.
PageList OpeningTalk1() {
  return {
      P("……ねえ。ねえってば。"),
      P("あなた、起きて。聞こえてるんでしょ？"),
      P("もう、また床で寝てる。風邪ひいても知らないからね。"),
      P("……ほんとは、毛布くらい掛けてあげたいんだけど。"),
      P("ほら、私って今、手も足もないじゃない？"),
      P("あなたが起きてくれないと、私、なーんにもできないの。", Nothing, OpeningEvent_Title),
  };
}

PageList OpeningTalk2() {
  return {
      P("おはよう、あなた。やっと起きた。"),
      P("ベッドで寝てって、何回言ったらわかるのかなあ。"),
      P("え？　私の顔が見たくて、ここで寝ちゃった？"),
      P("……もう。そういうこと、さらっと言わないでよ。", Face_Teleru),
      P("……ん？　ちょっと待って。", Face_Magao),
      P("あなた、なんだかぼーっとしてない？　目の焦点が合ってないよ。"),
      P("ねえ、大丈夫？　どこか具合でも悪いの？", Face_Komaru, OpeningEvent_FirstQA),
  };
}

PageList OpeningAlertTalk() {
  return {
      P("また、いつもの警報……。"),
      P("野良ロボットが研究所に入りこんだみたい。最近ほんとに多いのよね。"),
      P("あなた、警備システムで追い払ってくれる？"),
      P("警備システムには、メニューの「そざいあつめ」から入れるからね。", Nothing,
        OpeningEvent_End),
  };
}

// Ends on OpeningEvent_PanelQA1, which OpeningResult answers for No 1 and leads on to
// OpeningEvent2_Start.
PageList Opening2WelcomeBack() {
  return {
      P("おかえりなさい！　ドア、ちゃんと守ってくれたのね。", Face_Smile),
      P("集めた素材は「アップグレード」で使えるから、警備システムを強くしておいてね。"),
      P("私が戦えない分、あなたの武器にがんばってもらわなきゃ。えへ。", Face_Tehepero),
      P("……あれ？　あなた、なんだか思いつめた顔してる。", Face_Magao),
      P("どうしたの？　何かあった？", Nothing, OpeningEvent_PanelQA1),
  };
}

// The page in round brackets is narration to the player and promises that a broken door costs
// nothing. It has to change if a loss is ever added.
PageList DoorBrokenTalk() {
  return {
      P("あなた、大丈夫！？　けがはない？", Face_Komaru),
      P("ドア、もう少しで破られるところだったのよ。"),
      P("でも、運がよかった。この研究所には、起きたことを「なかったこと」にする装置があるから。"),
      P("……あれ。なんだろう、頭が痛い……。"),
      P("（ドアが壊されても、失ったものは何もありません。何度でも挑戦できます。）", Face_Error),
      P("……今、私、何か変なこと言わなかった？", Face_Magao),
      P("……気のせいかな。脳みそだけだと、たまに混線するのよね。", Nothing, MainMenu),
  };
}

PageList RegenerateNotYet() {
  return {
      P("待って。体のことより先に、ドアの前の侵入者をなんとかしないと。"),
      P("「そざいあつめ」を押せば、警備システムにつながるよ。"),
  };
}

PageList TalkMenuOpen() { return {P("なになに？　お話ししてくれるの？", Face_Smile, TPO)}; }

// Face_Smile and LoveAdd400 take both event slots of the first page, so the return to the talk
// panel needs a page of its own.
PageList ADCompletedLove() {
  return {
      P("見てくれてありがとう！　なんだか、泡までぽかぽかしてきた。", Face_Smile, LoveAdd400),
      P("しばらくしたら、またボーナスがもらえるからね。", Face_Smile, TPO),
  };
}

PageList ADCompletedParts() {
  return {
      P("ありがとう！　パーツを1000個もらったよ。", Face_Smile, PartsAdd1000),
      P("時間がたったら、また見られるようになるからね。", Face_Smile, TPO),
  };
}

PageList ADFailed() {
  return {P("あれ、うまくいかなかったみたい。今回はごほうびなしね……。", Face_Komaru, TPO)};
}

// QA_TaberuPredetor_OFF opens the question. The similar TaberuPredetor_OFF is a different event,
// carried by the page for answer 1 in MenuResult.
PageList TaberuPredetorWarning() {
  return {
      P("ねえ、あの空飛ぶタベル……危ない改造がしてあるみたいなんだけど。", Face_Komaru),
      P("人間まで食べちゃうなんて、いくらなんでも物騒よ。外してくれない？"),
      P("（無効にしたあとで元に戻すには、パーツが必要です。）",
        Nothing, QA_TaberuPredetor_OFF),
  };
}

PageList RegenerationHint() {
  return {P("ボタンを押しっぱなしにすると、その素材が体に注入されるよ。")};
}
PageList ShortOfParts() { return {P("パーツが足りないみたい……。")}; }
PageList ShortOfMeat() { return {P("お肉が足りないみたい……。")}; }

PageList UpgradeMax() { return {P("これ以上は強くできないみたい。もう最高レベルよ。")}; }
PageList UpgradeShortOfParts() { return {P("パーツが足りないよ。もっと集めてこなきゃ。")}; }
PageList BuyShortOfMoney() {
  return {P("お金が足りないみたい。……ここでは、パーツがお金のかわりなの。")};
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. These are plain strings, not pages, and can carry no face or event.
const std::vector<std::string>& ComputerTalks() {
  // The laboratory computer: flat, in the old machine style.
  static const std::vector<std::string> talks = {
      "再生ニ必要ナ資源ノ蓄積ヲ確認シマシタ。",
      "再生プロセスヲ開始シマス。",
      "身体構築プログラムヲ起動シマス。",
      "生体脳ヲ搭載。神経接続ヲ開始シマス。",
      "警告。研究所内ニ侵入者アリ。",
      "防衛ラインガ突破サレマス。",
      "有害物質ノ漏洩ヲ検知シマシタ。",
      "研究員ハ直チニ退避シテクダサイ。",
      "検体処分プログラムガ実行サレマシタ。",
      "処分プロセスヲ開始。薬剤ヲ注入中。",
  };
  return talks;
}

}  // namespace TalkContent
