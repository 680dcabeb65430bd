// The epilogue of the first ending and the pieces of the comment scene, in
// which she steps out of the story and talks to the player.
#include "dialogue/TalkContent.h"

namespace TalkContent {

using enum FukidashiEventType;

// The pages before the last carry no events. The last one raises ED_NextTrigger as she asks to
// walk towards the sunset, so a page added after it would be spoken after the trigger.
PageList EndingSceneTalk1() {
  return {
      P("（それから、少しだけ時間が流れて――）"),
      P("見て、あなた！　海！　本物の海だよ！"),
      P("潮のにおいって、こんなだったっけ。鼻があるって最高ね。"),
      P("砂がつめたい。足の裏がくすぐったい。"),
      P("ねえ、手をつないで。……ほら、ちゃんと握り返せるよ。"),
      P("旅館の浴衣、似合うかな。あとで卓球で勝負しようね。"),
      P("……あ、夕日。あそこまで歩いてみよう？", Nothing, ED_NextTrigger),
  };
}

// The final page uses both event slots, ED_SaveData before and EndingText after, so the save
// request precedes the ending text. Both belong on the last page, after everything she has to say.
PageList EndingSceneTalk2() {
  return {
      P("……きれい。"),
      P("水槽の中から見てた世界は、いつも泡でゆがんでた。"),
      P("でも今は、あなたの顔がはっきり見える。"),
      P("ねえ、覚えてる？　私、あなたに「手も足もない」って言ったよね。"),
      P("今は、あるよ。あなたがくれた手と、足。"),
      P("お医者さんに見せたら、きっと腰を抜かすね。こんな体。"),
      P("でも、この体で生きていく。あなたと一緒に。"),
      P("まずは、料理を覚え直さなきゃ。水槽の中で、レシピをずいぶん忘れちゃったから。"),
      P("それから、新しい指輪も選びに行こう？"),
      P("あなたがまた三か月悩むなら、今度は私も一緒に悩んであげる。"),
      P("……ねえ、あなた。"),
      P("私を見捨てないでくれて、ありがとう。"),
      P("これからもずっと、よろしくね。", ED_SaveData, EndingText),
  };
}

// These are alternatives, not a sequence: one page is chosen and passed to Get_CommentSceneTalk.
// They carry no event because more pages follow the chosen one.
PageList CommentNegirai() {
  return {
      P("ここまで遊んでくれて、本当にありがとう。おつかれさま！"),
      P("長いあいだ、私の体づくりに付き合ってくれて……おつかれさま。"),
      P("ドアを守って、素材を集めて……本当によくがんばったね。えらい！"),
  };
}

// Any of these can be the last page of the scene, so each must carry CommentScene_Finished itself.
PageList CommentFinish() {
  return {
      P("またね、あなた。", Nothing, CommentScene_Finished),
      P("じゃあ、また水槽の前で会おうね。", Nothing, CommentScene_Finished),
      P("次の私とも、仲良くしてね。", Nothing, CommentScene_Finished),
  };
}

Page CommentOpening() { return P("ふう……。ここからは、ちょっとだけ舞台裏のお話ね。"); }
// This sentence is left open on purpose: the next page is the ending's title, and
// CommentOnReaching completes it with "……でした". The three pages only read correctly in that order.
Page CommentLeadToTitle() { return P("さて、あなたが今回たどり着いたエンディングは……"); }
Page CommentOnReaching(EndingType EType) {
  // Said right after the title: in the tone of the ending just seen.
  switch (EType) {
    case EndingType::ED01_HoneyMoon: return P("……でした！　ふふ、海、きれいだったね。");
    case EndingType::ED02_LoveAndDead: return P("……でした。最後まで、手を離さないでいてくれたね。");
    case EndingType::ED03_ImBrain: return P("……でした。今度は私ががんばる番、なんだって。");
    case EndingType::ED04_MyWifeIsStrong: return P("……でした！　どう？　私、強かったでしょ。");
    case EndingType::ED05_LonlyGoodby: return P("……でした。ちょっとだけ、さびしい結末だったね。");
    case EndingType::ED06_YouAreMine: return P("……でした。……あの結末のことは、あんまり話したくないな。");
    case EndingType::ED07_Goodbye: return P("……でした！　まさか私が、ロボットの女王様になるなんてね。");
    default: return P("……でした。最後まで見届けてくれたね。");
  }
}

PageList CommentAllSeen() {
  return {
      P("すごい……！　これで、全部のエンディングを見たことになるよ！"),
      P("ここまで付き合ってくれる人、なかなかいないよ。本当にありがとう。"),
      P("これからも、ときどき会いに来てね。私はずっと、ここで待ってるから。"),
  };
}

// Get_CommentSceneTalk uses this only for counts of 1 or more and CommentAllSeen otherwise. A
// count of 3 reads "あと3個残ってるよ".
Page CommentMissing(int MissingCount) {
  return P("エンディングは、あと" + std::to_string(MissingCount) +
           "個残ってるよ。全部見つけてくれたら、うれしいな。");
}

PageList CommentHoneyMoon() {
  return {
      P("それにしても、エンディングNo.01にたどり着くなんて！"),
      P("いちばん幸せな結末だよ。私、本当にうれしい。"),
  };
}

PageList CommentUpgradesCarryOver() {
  return {
      P("それからね、強くしたアップグレードは、次の周回にも引き継がれるの。"),
      P("だから次は、もっと楽に進められるはずだよ。"),
  };
}

// Expects the number of the loop about to begin, not the stored count: 2 reads "2周目のはじまりです".
Page CommentNextLoop(int NextLoop) {
  return P("お知らせはここまで。それじゃあ、" + std::to_string(NextLoop) +
           "周目のはじまりです！");
}

}  // namespace TalkContent
