// What she says after each answer of a question panel (the presents' answers
// are in TalkContent_Presents.cpp).
#include "dialogue/TalkContent.h"

namespace TalkContent {

using enum FukidashiEventType;
// Closes the talks about a regenerated body part, and also the fallback page of PanelQAResult.
constexpr auto GRAF = GenerateRegion_Animation_Finished;
constexpr auto TPO = Talk_PanelQA_Open;

namespace {

// FType is the question that was asked and No the chosen answer, counted from 1. An empty list
// means that this helper has no reply for the pair, which lets PanelQAResult use another helper's
// reply; the helpers below follow the same rule. A reply's last page names the event that comes
// next, and this is how one question leads to another.
PageList OpeningResult(FukidashiEventType FType, int No, const ResultFacts& facts) {
  switch (FType) {
    case OpeningEvent_FirstQA:
      if (No == 1) return {P("うん、いいよ。私にわかることなら。", Face_Smile, OpeningEvent_Quastion_01)};
      if (No == 2) return {P("そう？　ならいいんだけど。", Face_Smile, OpeningEvent_Alert)};
      return {};
    // The question loops: answers 1 to 3 end on OpeningEvent_Quastion_01 again, so the player can
    // ask about the other topics before leaving with answer 4.
    case OpeningEvent_Quastion_01:
      switch (No) {
        case 1:
          return {
              P("ここは地下の研究所。あなたの研究所よ。", Face_Magao),
              P("あなたはここで、人の体を作り直す研究をしてたの。……覚えてない？"),
              P("……ほかのことも、話しておこうか。", Face_Smile, OpeningEvent_Quastion_01),
          };
        case 2:
          return {
              P("えっ……私のこと、わからないの？", Face_Komaru),
              P("まあ、こんな見た目じゃ無理もないか。脳みそだもんね。", Face_Tehepero),
              P("私はあなたの奥さん。正真正銘、あなたの妻です。", Face_Smile),
              P("五年前に結婚して、この研究所で一緒に暮らしてるの。"),
              P("プロポーズは、あなたから。……すっごく噛んでたけど。", Face_Teleru),
              P("でも、ある日事故があって……私の体はなくなっちゃった。", Face_Magao),
              P("残ったのは、この脳みそだけ。"),
              P("その脳みそを、あなたがこの水槽で生かしてくれてるのよ。"),
              P("……私のことは、こんなところかな。", Face_Smile, OpeningEvent_Quastion_01),
          };
        case 3:
          return {
              P("どうして脳みそだけなのか……。それはね、", Face_Magao),
              P("……ガガッ……ソノ記録ハ……ザザ……参照デキマセン……。", Face_Error,
                OpeningEvent_Quastion_01),
          };
        // The exit depends on where the player came from. During the opening it goes on to
        // OpeningEvent_Alert. Answer 3 of the talk panel opens this same question later, and then
        // OpeningEnded sends the player back to that panel; without the test the opening's alert
        // event would be raised again.
        case 4:
          return {
              P("そう？　じゃあ、また思い出したら聞いてね。", Face_Smile),
              P("わからないことがあったら、いつでも私に聞いて。"),
              P("私、あなたの奥さんで、この研究所の生き字引なんだから。", Face_Smile,
                facts.OpeningEnded ? TPO : OpeningEvent_Alert),
          };
        default:
          return {};
      }
    // All three answers end on OpeningEvent2_End, so the choice does not branch the story here.
    // What differs is the love event: LoveAdd100 for answer 1, none for answer 2 and LoveSub100
    // for answer 3.
    case OpeningEvent2_Start:
      switch (No) {
        case 1:
          return {
              P("生身の体……。本気なの？", Face_Magao),
              P("生身の体を作れるほどのお肉なんて、簡単には集まらないよ。", Face_Komaru),
              P("……でも、ありがとう。もう一度、人間の体であなたに触れられるなら。", Face_Smile),
              P("じゃあ、お願い。メニューの「からだをさいせい」から始められるからね。", LoveAdd100,
                OpeningEvent2_End),
          };
        case 2:
          return {
              P("機械の体……。ロボットみたいになっちゃうの？", Face_Magao),
              P("それはそれで、ちょっと抵抗あるなあ……。", Face_Komaru),
              P("でも、錆びないし丈夫だし、意外と悪くないのかも。", Face_Komaru),
              P("わかった、あなたに任せる。……かっこよくしてね。", Face_Smile, OpeningEvent2_End),
          };
        case 3:
          return {
              P("うん。それでいいの。", Face_Smile),
              P("……って、ほんとにあきらめちゃうの？　ちょっとは粘ってよ。", Face_Komaru),
              P("冗談。気が変わったら、いつでも「からだをさいせい」から作ってね。", Face_Smile),
              P("……少しだけ、期待してたんだけどな。", LoveSub100, OpeningEvent2_End),
          };
        default:
          return {};
      }
    // A question with a single reply. It hands over to OpeningEvent2_Start, where the player's
    // real choice is made.
    case OpeningEvent_PanelQA1:
      if (No != 1) return {};
      return {
          P("……私の体を、作り直す？"),
          P("そんなの無理よ。材料がどれだけ必要か、わかってる？", Face_Komaru),
          P("部位ごとに、たくさんのパーツか、お肉がいるの。"),
          P("あなたにこれ以上、無理をさせたくない。"),
          P("それにね……", Face_Smile, OpeningEvent2_Start),
      };
    default:
      return {};
  }
}

// Replies to the questions about a new body part. The doubt runs through a chain, MURDER_02,
// 02_01, 02_02 and 02_03: a denial moves one question deeper, while a confession in the first
// three leaves through GRAF. Of the facts, MurderDoubted is read here, and it decides whether the
// chain starts at all.
PageList MurderResult(FukidashiEventType FType, int No, const ResultFacts& facts) {
  switch (FType) {
    // Each answer closes with GRAF. Answer 1 carries LoveAdd500, answer 2 LoveSub100, and answer 3
    // changes no love.
    case GenerateRegion_QA_Leg:
      switch (No) {
        case 1:
          return {
              P("旅行！？", Face_Bikkuri),
              P("いいの！？　私、ずっと海の見える温泉に行きたかったの！", Face_Bikkuri),
              P("新婚旅行、結局行けなかったもんね。", Face_Smile),
              P("浴衣を着て、卓球して、おいしいものを食べて……。"),
              P("あ、でも先に、旅行かばんを買わなきゃ。"),
              P("荷造りはまかせてね。あなたの着替えも詰めてあげる。てへ。", Face_Tehepero),
              P("約束だよ。絶対に連れてってね。", LoveAdd500, GRAF),
          };
        case 2:
          return {
              P("私の手料理……？", Face_Magao),
              P("ふふ、いいよ。得意のカレー、作ってあげる。", Face_Smile),
              P("隠し味はね……えっと……なんだっけ。"),
              P("……思い出せない。レシピの記憶、どこかに消えちゃったみたい。", Face_Error),
              P("脳みそだけになると、こういうのがいちばんこたえるの。"),
              P("……もう。なんでそういう難しいお願いするかなあ。", LoveSub100, GRAF),
          };
        case 3:
          return {
              P("口では言えないこと……？", Face_Magao),
              P("……えっ。ちょっと、それってまさか……。", Face_Bikkuri),
              P("も、もう！　なに考えてるの！", Face_Teleru),
              P("……べつに、いやじゃないけど。"),
              P("（彼女の思考回路は、しばらくオーバーヒートしていた。）", Face_Error, GRAF),
          };
        default:
          return {};
      }
    // Here answer 1 is the confession and answer 2 the evasion. In MURDER_02, 02_01 and 02_02 it
    // is the other way round, so a reply can't be moved between these cases without checking its
    // number. GameFlag_ConfessSin sits on the first page of the confession, ahead of the love loss
    // and GRAF on its last page.
    case GenerateRegion_QA_MURDER_01:
      if (No == 1) {
        return {
            P("……人を……？", Face_Error, GameFlag_ConfessSin),
            P("……ごめん。ちょっと、頭が真っ白になっちゃった。"),
            P("このお肉は、誰かの人生だったってこと……だよね。"),
            P("私のために、あなたがそんなことを……。"),
            P("……うれしいって思っちゃう自分が、いちばん怖い。", Face_Komaru),
            P("でも、お願い。もうこれ以上、誰かを犠牲にしないで。"),
            P("誰かの命でできた体で笑える自信、私にはないの。"),
            P("……本当のことを話してくれて、ありがとう。"),
            P("少しだけ、ひとりで考えさせて。", LoveSub100, GRAF),
        };
      }
      if (No != 2) return {};
      return {
          P("ひみつの方法……？　ふーん、企業秘密ってわけね。", Face_Magao),
          P("まあいいわ。あなたが言うなら、信じてあげる。", Face_Smile),
          P("でも、危ないことだけはしないでね。", Nothing, GRAF),
      };
    // Answer 2 confesses and sets the flag event whether or not she already doubts him; the doubt
    // matters just for answer 1.
    case GenerateRegion_QA_MURDER_02:
      if (No == 2) {
        return {
            P("……うん。ちゃんと言ってくれたね。", Face_Smile, GameFlag_ConfessSin),
            P("知ってたよ。知ってて、知らないふりをしてたの。", Face_Komaru),
            P("でも、もうやめて。残りの体は機械でいいから。"),
            P("正直なあなたのこと、やっぱり好きよ。", Face_Smile, GRAF),
        };
      }
      if (No != 1) return {};
      // The same lie has two outcomes. Without doubt she accepts it, with LoveAdd500 and GRAF.
      // With doubt the pages below carry LoveSub100 and lead to 02_01. Going by the event names, a
      // player who then keeps denying loses 100 at each of three questions and 1000 at the last,
      // 1300 in total.
      if (!facts.MurderDoubted) {
        return {
            P("えっ、お肉を作る装置！？　そんなのあるの？", Face_Bikkuri),
            P("……うん。そうだよね。そういうことに、しておく。"),
            P("胃袋装置の記録は、見なかったことにするね。疑ってごめん。", Face_Teleru),
            P("あなたは天才で、やさしい人。……私は、それだけ信じてる。", LoveAdd500, GRAF),
        };
      }
      return {
          P("……お肉を作る装置、ね。", Face_Komaru, LoveSub100),
          P("そんな装置があるなら、研究所の記録に残ってるはずよ。"),
          P("でも、どこにもない。あるのは胃袋装置の記録だけ。"),
          P("消化された人の数、数えてみたの。"),
          P("……十人じゃ、きかなかった。"),
          P("ねえ、もう一回だけ聞くね。", Face_Error, GenerateRegion_QA_MURDER_02_01),
      };
    // Answer 2 ends the chain with no love event, so confessing here costs nothing beyond the 100
    // already taken at MURDER_02. Answer 1 takes LoveSub100 again and moves on to 02_02.
    case GenerateRegion_QA_MURDER_02_01:
      if (No == 2) {
        return {
            P("……やっと認めたね。", Face_Smile, GameFlag_ConfessSin),
            P("嘘をつくあなたを見てるほうが、ずっとつらかった。", Face_Komaru),
            P("これ以上、誰も傷つけないって約束して。"),
            P("……約束よ。あなたを信じてるから。", Face_Smile, GRAF),
        };
      }
      if (No != 1) return {};
      return {
          P("……そう。", Face_Error, LoveSub100),
          P("あなたがそう言うなら、そうなんだよね。"),
          P("私、あなたを疑いたくないの。", Face_Komaru),
          P("だって、世界でいちばん大事な人だもん。", Face_Smile),
          P("だから……お願い。"),
          P("モニターの私を見て。……目をそらさないで。", Face_Magao, GenerateRegion_QA_MURDER_02_02),
      };
    // The last question where a confession still closes with GRAF; another denial leads to 02_03.
    case GenerateRegion_QA_MURDER_02_02:
      if (No == 2) {
        return {
            P("……ありがとう。話してくれて。", Face_Smile, GameFlag_ConfessSin),
            P("責めたりしない。私だって、共犯みたいなものだもの。", Face_Komaru),
            P("でも、残りの体は機械で作って。お願い。"),
            P("さ、この話はおしまい。次の部位にいこっか。", Face_Smile, GRAF),
        };
      }
      if (No != 1) return {};
      return {
          P("……うそ。", Face_Error, LoveSub100),
          P("あなたが嘘をつくとき、いつも右の眉が上がるの。知ってた？"),
          P("最後にもう一回だけ、聞かせて。", Nothing, GenerateRegion_QA_MURDER_02_03),
      };
    // Answers 1 to 3 share one reply: LoveSub9999 on the first page and Suiside on the last.
    // Neither GRAF nor GameFlag_ConfessSin appears, so this late admission is not handled like the
    // earlier ones.
    case GenerateRegion_QA_MURDER_02_03:
      if (No >= 1 && No <= 3) {
        return {
            P("……そっか。", Face_Error, LoveSub9999),
            P("やっぱり、そうだったんだ。"),
            P("何度も聞いたのは、違うって言ってほしかったから。"),
            P("でも、あなたは最後に本当のことを言ってくれた。"),
            P("私の体は、たくさんの人の命でできてるんだね。"),
            P("……そんな体で、あなたの隣には立てないよ。"),
            P("ねえ。私がいなくなったら、もう誰も殺さないで。"),
            P("あなたを人殺しにしたのは、私だから。"),
            P("……さよなら。大好きだったよ、あなた。", Nothing, Suiside),
        };
      }
      // Answer 4 is the final denial. It costs LoveSub1000 but still reaches GRAF, so the body
      // work can go on.
      if (No != 4) return {};
      return {
          P("……わかった。もう聞かない。", Face_Komaru),
          P("あなたがそこまで言うなら、私はそれを信じる。"),
          P("……ううん、違うね。信じることにした、のほうが正しいかも。"),
          P("だって、本当のことを知ったら、私きっと壊れちゃうから。"),
          P("……ごめん。ちょっとだけ、心が遠くなった。", LoveSub1000),
          P("脳みそだけだとね、気持ちが全部そのまま出ちゃうの。"),
          P("……ッ……ノイズが……ごめん、ちょっと乱れた。", Face_Error),
          P("大丈夫。もう平気。"),
          P("この話は、ここでおしまいにしよう。"),
          P("さ、私の体づくり、続けよっか。", Face_Smile),
          P("次の部位も、きれいに作ってね。"),
          P("……信じてるからね、あなた。", Nothing, GRAF),
      };
    default:
      return {};
  }
}

PageList MenuResult(FukidashiEventType FType, int No) {
  switch (FType) {
    // Both answers continue with an event of their own, EndingList_EndingHint for a hint and
    // EndingList_EndingHintEnd for a refusal.
    case EndingList_QA_LockedHint:
      if (No == 1) return {P("いいよ。こっそり教えてあげる。", Nothing, EndingList_EndingHint)};
      if (No == 2) return {P("そっか。自力で見つけるのね。がんばって。", Nothing, EndingList_EndingHintEnd)};
      return {};
    case EndingList_QA_HintOrStartEnding:
      if (No == 1) return {P("じゃあ、思い出の上映会ね。", Nothing, EndingList_EndingStart)};
      if (No == 2) return {P("条件ね。おさらいしよっか。", Nothing, EndingList_EndingHint)};
      return {};
    // Answers 2 and 5 lead to the two bonus ads, and answer 3 reopens the topics of the opening.
    case Talk_PanelQA_Open:
      switch (No) {
        case 2:
          return {P("ありがとう！　じゃあ、広告のあいだ待ってるね。", Face_Smile, Show_BonusAD_Love)};
        case 5:
          return {P("助かる！　広告を見ると、パーツがもらえるよ。", Face_Smile, Show_BonusAD_Parts)};
        case 3:
          return {P("うん。また何か、思い出せないことがあるの？", Nothing, OpeningEvent_Quastion_01)};
        // Unlike the other questions, this one has a reply for every other number, such as 1 or 4,
        // and returns to the main menu. An answer added to the panel therefore needs its own case,
        // or it will close the talk.
        default:
          return {P("そっか。用があったら、いつでも呼んでね。", Face_Smile, MainMenu)};
      }
    // All three replies return to the talk panel. Answer 2 is the one that raises love, by
    // LoveAdd300.
    case QA_Dokogasuki:
      switch (No) {
        case 1:
          return {
              P("シナプス……。", Face_Magao),
              P("それって、今の私にしか見えない部分じゃない。"),
              P("……いや、前の私にもあったけど。見えなかっただけで。"),
              P("たしかに最近、つやがいいって自分でも思ってたの。"),
              P("でも、もうちょっとこう……あるでしょ、ほかに。", Face_Komaru),
              P("次は、もっとロマンチックな答えを期待してます。", Nothing, TPO),
          };
        case 2:
          return {
              P("おしゃべり！？　……私、そんなにしゃべってる？", Face_Bikkuri),
              P("……しゃべってるね。口もないのに。", Face_Tehepero),
              P("でも、あなたが聞いてくれるから、話したくなるの。"),
              P("これからも、いっぱいしゃべらせてね。", LoveAdd300, TPO),
          };
        case 3:
          return {
              P("全部……って、今の私、脳みそだけだよ？", Face_Magao),
              P("手も握れないし、顔もモニターの絵だし。"),
              P("……え、それでも全部？", Face_Bikkuri),
              P("ふふ。ずるい答え。でも、いちばんうれしい答えかも。", Face_Smile),
              P("じゃあ私も、あなたの全部が好き。床で寝るところ以外。", Nothing, TPO),
          };
        default:
          return {};
      }
    // LoveAdd300 goes to answer 2, the bad day; a good day gets a reply without a love event.
    case QA_HowAboutToday:
      if (No == 1) {
        return {
            P("よかった！　何があったの？", Face_Smile),
            P("……って、研究所とドアの前を行ったり来たりしてただけだよね。"),
            P("それでいい日だったって言えるの、ある意味才能だと思う。", Face_Magao),
            P("でも、あなたが楽しいなら、私もうれしい。"),
            P("……私の一日？　水槽の泡を数えてたら終わった。", Face_Komaru, TPO),
        };
      }
      if (No != 2) return {};
      return {
          P("そっか……。おつかれさま。", Face_Komaru),
          P("なでてあげたいけど、水槽の中からじゃ届かないから、言葉でなでるね。"),
          P("よしよし。えらいえらい。今日もがんばったね。"),
          P("……なんか、自分で言ってて照れてきた。", Face_Teleru),
          P("だめ、照れすぎて回路が……ショート寸前……。", Face_Error),
          P("……とにかく、明日はいい日になるよ。私がついてるもん。", LoveAdd300, TPO),
      };
    // Resetting takes two confirmations. Answer 1 here just opens QA_Reset_2, and answer 1 there
    // carries ResetGame; answer 2 at either step returns to the main menu.
    case QA_Reset_1:
      if (No == 1) return {P("ちょっと待って。念のため、もう一回だけ聞くね。", Nothing, QA_Reset_2)};
      if (No == 2) return {P("よかった。今のまま、続けようね。", Nothing, MainMenu)};
      return {};
    case QA_Reset_2:
      if (No == 1) return {P("わかった。じゃあ、はじめましてからね。", Nothing, ResetGame)};
      if (No == 2) return {P("ふう、びっくりした。思いとどまってくれてありがとう。", Nothing, MainMenu)};
      return {};
    // A refusal has its own event too, so the code that handles events is told of both decisions.
    case QA_TaberuPredetor_OFF:
      if (No == 1) return {P("ありがとう。これで少し安心できる。", Face_Smile, TaberuPredetor_OFF)};
      if (No == 2) {
        return {P("……そう。あなたがそう決めたなら、何も言わない。", Face_Komaru,
                  TaberuPredetor_NOT_OFF)};
      }
      return {};
    // OpenADURL is on the first page and MainMenu on the second, so that her welcome is read after
    // the player has been sent to the link.
    case QA_OpenADURL:
      if (No == 1) {
        return {
            P("いってらっしゃい。ちゃんと戻ってきてね。", Face_Tehepero, OpenADURL),
            P("……おかえり。浮気してこなかったよね？", Face_Tehepero, MainMenu),
        };
      }
      if (No == 2) return {P("そっか……。作った人、ちょっと泣いてるかも。", Face_Cry, MainMenu)};
      return {};
    default:
      return {};
  }
}

PageList EndingQAResult(FukidashiEventType FType, int No) {
  switch (FType) {
    case QA_ED02:
      if (No != 1) return {};
      return {P("……ばか。ほんとに、ばかなんだから。", Nothing, ED_NextTrigger)};
    // The braces are required: r is initialised inside this case, and C++ does not allow a jump to
    // a later case label past that initialisation in the same scope.
    case QA_ED03: {
      // Each compliment gets its own answer, and the alarm cuts into it.
      struct Reply {
        // The three texts become three pages in this order. The table fills them by position, so
        // reordering the fields would mix up the pages.
        const char* thanks;
        const char* start;
        const char* alarm;
      };
      // The row order must follow the answer order of the panel, because the row is picked by
      // number.
      static constexpr Reply kReplies[] = {
          {"最高？　ふふ、大げさなんだから。……でも、うれしい。", "さて、最高の私は、まずは何から始め――",
           "……え、警報？　何の音？"},
          {"かわいい？　つぎはぎなのに？　……もう、照れるじゃない。", "さて、かわいい私は、まずは何から始め――",
           "……え、警報？　今の、何？"},
          {"かっこいい、かあ。機械の腕、ちょっと強そうだもんね。", "さて、かっこいい私の、最初のお仕事は――",
           "……え、警報？　どこから？"},
      };
      // This must come before the table is indexed: No 0 would read row -1 and No 4 would read row
      // 3, both outside the three rows. A new row needs the upper limit raised as well.
      if (No < 1 || No > 3) return {};
      // Answers count from 1 and rows from 0, so No 2 picks row 1, the reply to being called cute.
      const Reply& r = kReplies[No - 1];
      return {P(r.thanks), P(r.start), P(r.alarm, Alert_F_Start, ED_NextTrigger)};
    }
    // No is not looked at here or in QA_Disposal2, so whatever the player picks leads to the same
    // two steps.
    case QA_Disposal:
      return {P("……処分、した？", Nothing, QA_Disposal2)};
    // The last page carries both events, with ED_SaveData in the slot before EndingText.
    case QA_Disposal2:
      return {
          P("……そっか。体があったら、私がどこかに行っちゃうから。"),
          P("あなたって、そういう人だったんだね。"),
          P("……ずっと一緒だね、あなた。ここで。ずっと。", ED_SaveData, EndingText),
      };
    default:
      return {};
  }
}

}  // namespace

// The braced list is built in full before the loop starts, so all five helpers run on every call,
// even when the first one has the reply. They must therefore stay free of side effects and just
// build pages. No question has a case in two helpers, so their order does not affect the result.
PageList PanelQAResult(FukidashiEventType FType, int No, const ResultFacts& facts) {
  for (PageList result : {OpeningResult(FType, No, facts), MurderResult(FType, No, facts),
                          MenuResult(FType, No), EndingQAResult(FType, No), PresentResult(FType, No)}) {
    if (!result.empty()) return result;
  }
  // Reached when no helper knows the question or the answer. For example,
  // GenerateRegion_QA_MURDER_01 with No 3 comes back empty from all five and ends here, so the
  // caller gets one page with an event and not an empty list.
  return {P("・・・", Nothing, GRAF)};
}

// The three minutes are just words in the text. The length of the pause is not set here, so the
// two have to be kept in step.
PageList ChatRefusal() {
  return {
      P("ちょっと待って。さっきからしゃべりっぱなしで、脳が疲れちゃった。"),
      P("少し休ませて。三分くらいしたら、またお話ししよ？", Nothing, TPO),
  };
}

}  // namespace TalkContent
