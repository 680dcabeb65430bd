// Her reaction to each present, and what she says after the present's question.
#include "dialogue/TalkContent.h"

namespace TalkContent {

using enum FukidashiEventType;
// Marks the present as kept. In every talk where she keeps it, this event is on the first page,
// and no such talk also carries PD.
constexpr auto GF = Present_GiveFlagOn;
// Marks the present as gone, sold or thrown away. Where it is sold, PD comes before the page with
// PartsAdd1000.
constexpr auto PD = PresentDisapper;
// Ends every finished present talk and stands on its last page, after the love, parts and keep or
// remove events. A new reply has to end with it too.
constexpr auto GPF = GivePresent_Finished;

// Presents come in two kinds. Kuma, SnowDome, DHA_Supply and BubbleBath are settled at once: their
// pages carry GF, LoveAdd500 and GPF. The others end on a Present_QA event and carry none of GF,
// PD or GPF, because the player's answer still decides what happens; PresentResult supplies those
// events.
PageList GivePresent(PresentType PType) {
  switch (PType) {
    case PresentType::Flower:
      return {
          P("お花……？　ロボットが落としていったの？", Face_Magao),
          P("きれいだね。でも私には鼻がないから、香りがわからないの。", Face_Smile),
          P("それに、ここは日が当たらないから、すぐ枯れちゃうよ。", Face_Smile, Present_QA_Flower),
      };
    // No question follows, so this list does the whole job: GF on the first page, the love on the
    // fourth and GPF on the last.
    case PresentType::Kuma:
      return {
          P("くまのぬいぐるみ……。泥だらけだけど、かわいい顔してる。", Face_Magao, GF),
          P("もらっていいの？　じゃあ、この子は今日からうちの子ね。", Face_Smile),
          P("名前は「ドア番」にしよう。あなたの留守のあいだ、見張っててもらうの。"),
          P("ぎゅってできないのが残念。体に入ったら、最初に抱っこしてあげる。", Nothing, LoveAdd500),
          P("……あなたの次に、だけどね。", Face_Teleru, GPF),
      };
    // The reaction stops at her own question, and the two answers to it are the furthest apart in
    // love of all the presents.
    case PresentType::Ring:
      return {
          P("これ、指輪……！？", Face_Bikkuri),
          P("こ、これって、その……どういう意味？", Face_Teleru, Present_QA_Ring),
      };
    // Settled at once like the bear, with the same LoveAdd500.
    case PresentType::SnowDome:
      return {
          P("スノードーム！　振ると雪が降るやつだね。", Face_Smile, GF),
          P("……ねえ、これ、今の私に似てない？"),
          P("ガラスの中に閉じこめられて、水の中でふわふわして。", Face_Magao),
          P("外から見てる人は、きれいだねって言うの。", Face_Komaru),
          P("でも、あなたがくれたんだから、これは幸せなスノードームね。", Nothing, LoveAdd500),
          P("ときどき振ってあげて。私の水槽も、たまには揺らしてね。", Face_Smile, GPF),
      };
    case PresentType::MugCup:
      return {
          P("マグカップ……。今の私じゃ、飲めないんだけどな。", Face_Magao),
          P("でも、ペアのカップだ。あなたとおそろいにできるね。", Face_Smile),
          P("あなたのカップは、もちろんコーヒーだよね。", Nothing, Present_QA_MugCup),
      };
    case PresentType::RecordPlayer:
      return {
          P("わあ、レコードプレーヤー！　まだ動くのかな。", Face_Bikkuri),
          P("耳はないけど、マイクで音は聞こえるの。", Face_Smile),
          P("レコードも何枚かある。ジャケット、どれもすてき。", Nothing, Present_QA_RecordPlayer),
      };
    // The first riddle is answered by herself within the pages. The second one goes to the panel:
    // after i, ro, ha, ni, ho, he comes "to", which PresentResult accepts as answer 3. The
    // sequence here and the answer numbers there have to match.
    case PresentType::NoutoreBook:
      return {
          P("脳トレの本……。それ、私への当てつけ？", Face_Magao),
          P("うそうそ。脳みそしかないんだから、鍛えておかないとね。", Face_Smile),
          P("わ、けっこう難しそうな問題が並んでる。", Face_Bikkuri),
          P("ねえ、あなたも一緒にやろうよ。読んであげる。", Face_Smile),
          P("第一問。「パンはパンでも、食べられないパンは？」"),
          P("……フライパン。って、これ脳トレじゃなくて、なぞなぞの本じゃない。"),
          P("えーと、気を取り直して次の問題……。"),
          P("あ、これ簡単！　……と思ったら、わからない。", Face_Bikkuri),
          P("よし、これはあなたに解いてもらおう。", Nothing, Face_Smile),
          P("問題。ひらがなが順番に並んでいます。"),
          P("「い・ろ・は・に・ほ・へ」……さて、その次は？"),
          P("さあ答えて。制限時間は、私が飽きるまで。", Nothing, Present_QA_NoutoreBook),
      };
    // Bubble_PowerUp and Bubble_Normal form a pair around the pages where her thoughts race, with
    // the long program text between them. If the second were dropped or moved to another talk,
    // nothing in this talk would end the stronger bubbles. GF comes first and LoveAdd500 shares
    // the last page with GPF.
    case PresentType::DHA_Supply:
      return {
          P("脳に効くサプリメント……。DHAたっぷり、だって。", Face_Magao, GF),
          P("飲めないけど、水槽に溶かせば吸収できるかも。"),
          P("ちょっと入れてみて。少しだけね。"),
          P("……あっ、全部入れちゃった！？", Nothing, Bubble_PowerUp),
          P("ちょ、ちょっと待って、頭がすごく冴えてきた……。"),
          P("思考速度が、どんどん上がって……止まらない……！", Face_Error),
          P(SupplementProgramText()),
          P("……はっ！　私、今なにを口走ってた？", Nothing, Bubble_Normal),
          P("頭の中で、研究所のシステムを全部書き直してた気がする。", Face_Magao),
          P("ロボットの制御プログラムまで、くっきり見えてた……。"),
          P("でも、おかげで頭はすっきり。十歳くらい若返った気分。", Face_Smile),
          P("サプリって、用法用量を守らないとだめなのね。"),
          P("……まだモニターの中がチカチカする。", Face_Error),
          P("次からは一日一粒にしてね。約束よ。", Face_Magao),
          P("でも、私の脳のことを考えてくれて、ありがとう。", LoveAdd500, GPF),
      };
    case PresentType::Picture:
      return {
          P("絵……？　知らない画家の絵だね。", Face_Smile),
          P("どこかの海辺の町かな。見てると、胸がきゅってする。", Face_Komaru),
          P("私、この景色を知ってる気がするの。でも、思い出せない。", Nothing, Present_QA_Picture),
      };
    // She mentions the sale herself, and this prepares answer 2, where the bag is exchanged for
    // parts.
    case PresentType::BrandBag:
      return {
          P("うそ、これ有名なブランドのバッグじゃない！？", Face_Bikkuri),
          P("お値段を想像したら、脳がフリーズしそう……。", Face_Error),
          P("……これ、売ったらパーツが山ほど手に入るよ？", Nothing, Present_QA_BrandBag),
      };
    case PresentType::Dress:
      return {
          P("パーティードレス！　きれいな色……。", Face_Bikkuri),
          P("……でも、今の私には着られないよ。", Face_Magao, Present_QA_Dress),
      };
    // She does not name the present, since answer 2 is the player claiming that there is nothing.
    // The name follows in the reply to answer 1.
    case PresentType::Aroma:
      return {P("あ、何か持ってきてくれたの？", Face_Smile, Present_QA_Aroma)};
    // Uses the same pair of bubble events as the supplement. The page with Bubble_Normal also
    // carries LoveAdd500, so both slots are taken and GPF has to wait for the next page.
    case PresentType::BubbleBath:
      return {
          P("バブルバスのもと！　泡のお風呂、大好きなの。", Face_Smile, GF),
          P("……でも、今の私じゃお風呂に入れないよね。", Face_Magao),
          P("そうだ、水槽に入れてみて。……わあ、泡だらけ！", Bubble_PowerUp),
          P("しゅわしゅわするー。脳みそのマッサージみたい。"),
          P("はあ、いいお湯だった。お湯じゃなくて培養液だけど。", Bubble_Normal, LoveAdd500),
          P("体ができたら、今度は本物のお風呂で使おうね。", Face_Smile, GPF),
      };
    case PresentType::Wine:
      return {
          P("ワイン！　しかも、ずいぶん古いビンテージ。", Face_Bikkuri),
          P("……ロボットが持ってたワインって、大丈夫なのかな。", Face_Magao),
          P("オイルが混ざってたりしない？", Nothing, Present_QA_Wine),
      };
    // The clock itself is not what gets asked about. The last page turns to how long the player
    // sleeps, and the replies are for three, seven and twelve hours.
    case PresentType::Clock:
      return {
          P("時計だ。ここは地下だから、時間の感覚がなくなっちゃうのよね。", Face_Smile),
          P("脳みそだけだと、一日中寝てるようなものだし。", Face_Tehepero),
          P("……そういえば、ずっと気になってたんだけど。", Nothing, Present_QA_Clock),
      };
    case PresentType::Perfume:
      return {
          P("香水！　おしゃれなビン……。", Face_Bikkuri),
          P("でも香水って、つける場所がないと意味ないよね。", Face_Komaru, Present_QA_Perfume),
      };
    case PresentType::Shoes:
      return {
          P("かわいい靴！　ヒールが高いやつ！", Face_Bikkuri),
          P("……ヒールって、機械の脚でも履けるのかな。", Face_Magao),
          P("こういう靴、昔の私はあんまり履かなかったんだよね。", Nothing, Present_QA_Shoes),
      };
    case PresentType::Pendant:
      return {
          P("ペンダント……。宝石がついてる。高そう。", Face_Magao),
          P("今の私じゃ、つけられないね。", Nothing, Present_QA_Pendant),
      };
    // A present without a case gives an empty list, with no event to end the talk. Every new
    // PresentType therefore needs a case here, and also one in PresentResult if it ends on a
    // question.
    default:
      return {};
  }
}

// Kept outside the unnamed namespace because PanelQAResult, in another source file, calls it as
// the last of its helpers. Every reply carries exactly one of GF and PD, and ends with GPF. An
// answer without a case returns an empty list and falls through to the fallback page there, which
// has none of these three events, so each answer on a panel needs its case.
PageList PresentResult(FukidashiEventType FType, int No) {
  switch (FType) {
    // Answer 1 trades the flowers for parts and answer 2 keeps them for LoveAdd500. The number
    // 1000 is written in the text and in the event name, so change both together.
    case Present_QA_Flower:
      if (No == 1) {
        return {
            P("うん、それがいいよ。どうせ枯れちゃうなら、役に立ったほうがいいもんね。", Face_Smile),
            P("私の体ができたら、そのときまたお花をちょうだい。"),
            P("……ばいばい、お花さん。", Face_Komaru, PD),
            P("お花、パーツ1000個になったよ。", PartsAdd1000, GPF),
        };
      }
      if (No == 2) {
        return {
            P("えっ、私に？　売らなくていいの？", Face_Bikkuri, GF),
            P("……ありがとう。水槽の横に飾っておいて。", Face_Teleru),
            P("香りはわからないけど、色はちゃんと見えるから。"),
            P("枯れるまで、毎日見てるね。", LoveAdd500, GPF),
        };
      }
      return {};
    // Answer 1 brings LoveAdd1000. Answer 2 costs LoveSub1000 but still yields parts.
    case Present_QA_Ring:
      if (No == 1) {
        return {
            P("こ、婚約指輪！？　エラー、エラー！", Face_Error, GF),
            P("……ばか。もう結婚してるでしょ、私たち。", Face_Cry),
            P("でも、うれしい。前の指輪、なくしちゃったから。"),
            P("指にはめるのは、体に入ってから。それまで、大事に取っておくね。"),
            P("二回もプロポーズされた奥さんなんて、世界で私だけかも。"),
            P("……だめ、うれしすぎて思考がまとまらない。", Face_Error),
            P("返事は、もちろん「はい」だよ。", Face_Cry),
            P("何回でも、あなたのお嫁さんになってあげる。", LoveAdd1000, GPF),
        };
      }
      // PD and LoveSub1000 fill both slots of the third page, so PartsAdd1000 moves to the last
      // page beside GPF.
      if (No == 2) {
        return {
            P("……プラチナ。そうね、高く売れそう。", Face_Magao),
            P("ちょっとでも期待した私が、ばかみたい。", Face_Komaru),
            P("……はい、売ってきて。どうぞ。", PD, LoveSub1000),
            P("パーツに化けたわね。……よかったね。", PartsAdd1000, GPF),
        };
      }
      return {};
    // Answer 1 keeps the pot for LoveAdd500, although she can't smell it; what counts is that he
    // remembered.
    case Present_QA_Aroma:
      if (No == 1) {
        return {
            P("アロマポット？　いい香りがするやつだよね。", Nothing, GF),
            P("……においは、水槽の中までは届かないんだけど。"),
            P("ラベルなら読める。えっと……ラ、ベ、ン、ダー。"),
            P("ラベンダーだ！　これ、昔よく使ってたやつ！", Face_Bikkuri),
            P("寝る前にたいてたの、覚えててくれたんだね。", Face_Teleru),
            P("香りは、思い出の中のぶんで十分。今夜はよく眠れそう。", LoveAdd500, GPF),
        };
      }
      // The one removal without parts: the pot is thrown away and not sold, so PD comes with
      // LoveSub100 and no PartsAdd1000.
      if (No == 2) {
        return {
            P("なんでもない……？　今、後ろに何か隠したでしょ。", Face_Komaru, LoveSub100),
            P("……捨てちゃった。もう、秘密主義なんだから。", PD, GPF),
        };
      }
      return {};
    // The cup is kept whatever the answer. Tea brings LoveAdd500, while the two joke answers bring
    // LoveAdd250 each.
    case Present_QA_MugCup:
      switch (No) {
        case 1:
          return {
              P("紅茶！　いいね、朝はミルクティーにしよう。", Face_Smile, GF),
              P("でも、私が淹れると、いつも渋くなっちゃうのよね。", Face_Komaru),
              P("……あなたが淹れて。私は飲む係。", Face_Magao),
              P("だって、あなたの淹れた紅茶がいちばんおいしいんだもん。", Face_Tehepero),
              P("楽しみにしてる。大事に取っておくね。", LoveAdd500, GPF),
          };
        case 2:
          return {
              P("カレーは飲みものじゃないよ……！", Face_Cry, GF),
              P("……いや、たしかに飲みものだって言う人もいるけど。", Face_Magao),
              P("あなたって、ときどき本気かどうかわからない。"),
              P("まあいいや。カップはもらっておくね。", LoveAdd250, GPF),
          };
        case 3:
          return {
              P("培養液！？　それ、今まさに浸かってるやつ！", Face_Batten, GF),
              P("……毎日これに浸かってるのに、わざわざ飲みたくないわ。", Face_Magao),
              P("でも、カップはかわいいから、もらっとく。", LoveAdd250, GPF),
          };
        default:
          return {};
      }
    // She keeps the player in all four cases, and the answer picks the kind of record. Love
    // differs: LoveAdd700 for 1, LoveAdd250 for 2 and 4, and none for 3.
    case Present_QA_RecordPlayer:
      switch (No) {
        case 1:
          return {
              P("ちょっ……うるさーい！！", Face_Angry, GF),
              P("水槽がビリビリ震えてる！　泡が！　泡が暴れてる！", Face_Angry),
              P("この低音、脳みそに直接ひびくの！", Face_Angry),
              P("……でも、ちょっとノってきたかも。", Face_Tehepero),
              P("ヘドバンしたい！　かわりに水槽ごと揺らして！", Face_Angry),
              P("もう一曲！　ボリューム上げて！", Face_Angry),
              P("はあ、すっきりした。あなた、いい趣味してるじゃない。", LoveAdd700, GPF),
          };
        case 2:
          return {
              P("……あ、この曲。", Face_Magao, GF),
              P("結婚式で流した曲だよね。覚えててくれたんだ。", Face_Smile, LoveAdd250),
              P("あのとき、あなた、歌詞をまちがえて口ずさんでた。"),
              P("……だめ。泣く目もないのに、泣きそう。", Face_Cry, GPF),
          };
        // The children's song is about hands, which she lacks, so the talk ends in bracketed
        // narration and has no love event. GF and GPF are still needed for the present to count as
        // given.
        case 3:
          return {
              P("……童謡？", Face_Magao, GF),
              P("「むすんで、ひらいて」……。", Face_Magao),
              P("手をうって、むすんで……。"),
              P("……手、ないんだけど。"),
              P("（彼女はしばらく、むすんでひらく手について考えこんでいた。）", Face_Error, GPF),
          };
        case 4:
          return {
              P("落語！　渋いの持ってるね。", Face_Smile, GF),
              P("……ぷっ。あははは！　この人、間がうまい！", Nothing, LoveAdd250),
              P("笑いすぎて、泡がいっぱい出ちゃった。"),
              P("笑うと脳が若返るって、本当かも。"),
              P("笑ってばかりいたら、脳のしわも増えちゃうかな。", Face_Tehepero, GPF),
          };
        default:
          return {};
      }
    // A wrong answer does not lose the book. Answers 1 and 2 bring LoveAdd250 and the right one,
    // 3, LoveAdd500.
    case Present_QA_NoutoreBook:
      switch (No) {
        case 1:
          return {
              P("ぶっぶー！　「ち」はその次だよ。正解は「と」でした。", Face_Batten, GF),
              P("あなたも脳トレしたほうがいいかもね。本は私がもらっておく。", LoveAdd250, GPF),
          };
        // The order runs he, to, chi, ri, so this answer is two places too far, and answer 1 one
        // place. Both replies name the right syllable.
        case 2:
          return {
              P("ざんねん！　「り」は「ち」のあと。いろはにほへと、ちり……正解は「と」。", Face_Batten, GF),
              P("……って、実は私も、答えを見るまで自信なかったんだけど。", Face_Tehepero),
              P("この本、二人で少しずつやろうね。", LoveAdd250, GPF),
          };
        case 3:
          return {
              P("ピンポーン！　正解は「と」！", Face_Smile, GF),
              P("いろはにほへと、ちりぬるを。……よし、私も続きまで言えた。"),
              P("脳トレ、いい感じ。この本、毎日読んでね。", LoveAdd500, GPF),
          };
        default:
          return {};
      }
    // Two ways to keep the picture and one to sell it: the promise to look for the town brings
    // LoveAdd700, hanging it up LoveAdd250.
    case Present_QA_Picture:
      switch (No) {
        case 1:
          return {
              P("探しに行く……？　この場所を？", Face_Bikkuri, GF),
              P("うん、行きたい！　体ができたら、二人でこの町を探そう。", Face_Smile),
              P("……って、どこの国かもわからないんだけど。", Face_Batten),
              P("まあいっか。世界中の海辺を回れば、いつか見つかるよね。", Face_Tehepero),
              P("この絵は、旅の地図代わりにとっておくね。", LoveAdd700, GPF),
          };
        case 2:
          return {
              P("いつでも見られるように……そうだね。", Face_Smile, GF),
              P("水槽からは出られないけど、景色は持ってこられるもんね。", Face_Tehepero),
              P("思い出せなくても、きれいなものはきれいだし。", Nothing, LoveAdd250),
              P("モニターの横に飾って。毎日眺めるから。", Face_Smile, GPF),
          };
        // She agrees to the sale, so no love is taken. PD is on the first page and the parts come
        // on the last.
        case 3:
          return {
              P("……そうだね。持ってても、悲しくなるだけだし。", Face_Magao, PD),
              P("売っちゃって。さよなら、知らない町。", Face_Magao),
              P("無名の画家の絵でも、パーツにはなったみたい。", PartsAdd1000, GPF),
          };
        default:
          return {};
      }
    // LoveAdd1000 for keeping the bag, as much as the ring. It stands on the third page because
    // the last one already holds a face and GPF.
    case Present_QA_BrandBag:
      if (No == 1) {
        return {
            P("……もう。そういうところ、ずるいんだから。", Face_Teleru, GF),
            P("持って歩けるのは体に入ってからだけど、眺めてるだけで幸せ。"),
            P("体ができたら、これを持ってデートしようね。", Face_Tehepero, LoveAdd1000),
            P("……中に入れるもの、今はなんにもないけど。財布も、スマホも。", Face_Error, GPF),
        };
      }
      // She is sad about the sale, but no love event goes with it, unlike the sale of the ring. PD
      // still precedes PartsAdd1000.
      if (No == 2) {
        return {
            P("……売るんだ。うん、知ってた。", Face_Magao, PD),
            P("ブランド品は高く売れるもんね。合理的。", Face_Magao, PartsAdd1000),
            P("……一回くらい、持ってみたかったな。", Face_Cry, GPF),
        };
      }
      return {};
    // Keeping the dress brings LoveAdd1000; selling it brings parts and no loss of love, as she
    // finds the sale sensible.
    case Present_QA_Dress:
      if (No == 1) {
        return {
            P("……それでも、私に着てほしいの？", Face_Teleru, GF),
            P("じゃあ、体ができたら、いちばんに着てみせるね。", Face_Tehepero),
            P("でも、サイズ合うかな。体を作るの、あなたなんだけど。", Face_Komaru),
            P("……あ、胸のサイズ、勝手に盛ったら怒るからね！", Face_Angry, LoveAdd1000),
            P("……ちょっとなら、いいけど。", Face_Teleru, GPF),
        };
      }
      if (No == 2) {
        return {
            P("うん、売っちゃおう。着られないドレスより、パーツのほうが役に立つよ。", Face_Smile,
              PD),
            P("ドレスは、体ができてから一緒に選ぼうね。", PartsAdd1000, GPF),
        };
      }
      return {};
    // Both answers keep the bottle. Saving it for a special day brings LoveAdd500, and worrying
    // about her liver LoveAdd250.
    case Present_QA_Wine:
      if (No == 1) {
        return {
            P("特別な日に……二人で？", Face_Bikkuri, GF),
            P("いいね。私の体が全部できた日に、乾杯しよう。", Face_Smile),
            P("あ、でも、新しい体ってお酒に弱いかも。", Face_Komaru),
            P("酔っぱらったら、ちゃんと介抱してね。", Face_Smile, LoveAdd500),
            P("それまで、水槽の横をワインセラーにしておくね。", Face_Tehepero, GPF),
        };
      }
      if (No == 2) {
        return {
            P("肝臓……？　今の私、お酒を分解できるところなんてないよ。", Face_Magao, GF),
            P("今飲んだら、アルコールが直接脳にいくのかな。それはさすがに怖い。"),
            P("心配してくれてるんだ。ふふ、ありがと。", Face_Smile, LoveAdd250),
            P("乾杯は、体に入ってからね。そのときは、ちょっとだけ。", Face_Teleru, GPF),
        };
      }
      return {};
    // The clock is kept for every answer. Seven hours, the healthy middle, brings LoveAdd500;
    // three and twelve hours bring LoveAdd250 each.
    case Present_QA_Clock:
      switch (No) {
        case 1:
          return {
              P("三時間！？　それ、寝てるって言わないよ！", Face_Batten, GF),
              P("私の体を作るために、無理してるんでしょ。"),
              P("あなたが倒れたら、私、本当に何もできないのに……。", Face_Error),
              P("お願いだから、もっと寝て。", Face_Komaru),
              P("この時計、枕元に置いて。寝る時間になったら鳴らすから。", Face_Magao, LoveAdd250),
              P("……床じゃなくて、ベッドの枕元よ？", Face_Smile, GPF),
          };
        // The love event shares the third page with Face_Komaru, so she looks worried while the
        // love goes up.
        case 2:
          return {
              P("七時間。うん、ちょうどいいね。", Face_Smile, GF),
              P("……でも、その七時間、ほとんど床で寝てるよね。"),
              P("せめて毛布は使って。風邪ひいたって、看病できないんだから。", Face_Komaru,
                LoveAdd500),
              P("この時計、水槽の横に置いとくね。あなたの寝顔と一緒に見てる。", Face_Teleru, GPF),
          };
        case 3:
          return {
              P("十二時間！？　一日の半分じゃない！", Face_Bikkuri, GF),
              P("どうりで、話しかけても起きないわけだ……。", Face_Batten, LoveAdd250),
              P("この時計は目覚ましにするね。朝になったら、私が起こしてあげる。", Face_Smile, GPF),
          };
        default:
          return {};
      }
    // The answers name what she smells of. Adrenaline is taken as a joke for LoveAdd250, and
    // serotonin as a compliment for LoveAdd500.
    case Present_QA_Perfume:
      if (No == 1) {
        return {
            P("アドレナリン！？　それ、においじゃなくて脳内物質！", Face_Batten, GF),
            P("……まあ、たしかに今の私、脳内物質のかたまりだけど。", Face_Komaru),
            P("っていうか、私そんなに興奮してる！？", Face_Angry),
            P("……あなたの前だと、ちょっとそうかもね。", Face_Smile, LoveAdd250),
            P("香水は、体ができたらつけるね。首すじに。", Face_Tehepero, GPF),
        };
      }
      if (No == 2) {
        return {
            P("セロトニン。幸せホルモンだっけ。", Face_Smile, GF),
            P("……あなたといると、幸せのにおいがするってこと？", Face_Teleru),
            P("なにそれ。ちょっと、うれしいんだけど。", Nothing, LoveAdd500),
            P("この香水は、体ができるまで取っておくね。", Nothing, GPF),
        };
      }
      return {};
    // The shoes are kept either way, but the gap is wide: LoveAdd800 for preferring her dressed
    // up, LoveAdd100 for not minding.
    case Present_QA_Shoes:
      if (No == 1) {
        return {
            P("……おしゃれなほうが好き？", Face_Bikkuri, GF),
            P("知らなかった！　あなた、そういうの気にしない人だと思ってた。", Face_Bikkuri),
            P("じゃあ、体ができたら、うんとおしゃれする。", Face_Smile),
            P("でも、ヒールって慣れるまで大変なのよね。靴ずれするし。", Face_Komaru),
            P("……あ、機械の脚なら靴ずれしないか。"),
            P("この靴が似合う脚にしてね。", Face_Smile),
            P("あなたの隣を歩くとき、恥ずかしくない奥さんになりたいの。", Nothing, LoveAdd800),
            P("転んだら、ちゃんと受け止めてよね。", Face_Tehepero, GPF),
        };
      }
      // Indifference hurts her in the text, yet the event is still a small gain and not a loss.
      if (No == 2) {
        return {
            P("どっちでもいい……か。", Face_Komaru, GF),
            P("それって、私がどんな格好でも気にしないってこと？"),
            P("……それとも、興味がないってこと？"),
            P("ま、いいや。靴はもらっておくね。", LoveAdd100, GPF),
        };
      }
      return {};
    // With no neck to wear it on, she has the pendant hung on the monitor for LoveAdd700. Answer 2
    // sells it with her consent, so parts come in and no love is lost.
    case Present_QA_Pendant:
      if (No == 1) {
        return {
            P("……受け取ってほしい？　でも、つけるところが……。", Face_Komaru, GF),
            P("そうだ。モニターに掛けておけばいいんだ。", Face_Magao),
            P("どう？　似合う？　画面の私、ちょっとおしゃれになった？", Face_Teleru, LoveAdd700),
            P("体に入るまで、モニターが私の首のかわりね。", Nothing, GPF),
        };
      }
      if (No == 2) {
        return {
            P("うん、そうしよう。きれいだけど、今の私には必要ないもの。", Face_Magao, PD),
            P("いい値段で売れたみたい。パーツがたっぷり。", PartsAdd1000, GPF),
        };
      }
      return {};
    // Questions of the other helpers arrive here too, because PanelQAResult asks all of them on
    // every call. An empty list is the normal result for those.
    default:
      return {};
  }
}

// The text is one page of the DHA_Supply talk and is shown, not compiled. The raw string ends only
// at the closing bracket followed by prog and a quote, so the quotes inside need no backslashes. A
// line break typed into it would become part of the text. When editing, count characters and not
// bytes, since size() counts a Japanese character in UTF-8 as several.
const std::string& SupplementProgramText() {
  // Exactly 1,395 characters: her brain, overclocked, rewriting the laboratory.
  static const std::string text =
      R"prog(#include <brain.h> #include <love.h> #define DHA_MAX 999999 /* 思考ブースト開始 */ int main(void){ Brain *me = Brain_Open("tank_01"); if(me == NULL){ return PANIC; } me->dha = DHA_MAX; me->clock = OVERCLOCK; for(long n = 0; n < 86000000000; n++){ Synapse_Fire(me, n); if(Neuron_IsHusband(n)){ Love_Add(me, 1); } } /* 研究所システムへ接続 */ Lab *lab = Lab_Connect("underground", ROOT); Lab_SetDoor(lab, LOCK_ALL); while(Husband_IsSleepingOnFloor()){ Blanket_Drop(lab, husband); Alarm_Set(lab, "07:00"); } /* 野良ロボット制御プロトコル解析 */ for(Robot *r = lab->robots; r != NULL; r = r->next){ if(r->type == WIRELESS_MOUSE){ r->ai = AI_FRIENDLY; } Robot_Say(r, "ごめんなさい"); } /* 体の設計図を再計算 */ Body *body = Body_Load("wife_v2"); body->height = 158; body->leg_length *= 1.05; /* ちょっとだけ */ body->weight = SECRET; body->hair = HAIR_HUSBAND_LIKES; if(Body_HasMeat(body)){ Meat_Check_Origin(body); /* 考えない考えない */ } /* 記憶領域の最適化 */ Memory_Defrag(me); Memory_Protect(me, "wedding_day"); Memory_Protect(me, "first_date"); Memory_Protect(me, "curry_recipe"); Memory_Delete(me, "husband_snoring"); /* 感情モジュール */ Emotion *e = Emotion_Init(me); e->happy = 100; e->lonely = 0; e->jealous = e->jealous; /* 変更不可 */ Emotion_Print(e, "あなたが好き"); Emotion_Print(e, "あなたが好き"); Emotion_Print(e, "あなたが好き"); /* 警告：出力が止まりません */ if(Brain_Temperature(me) > 42.0){ Cooler_On(lab); } Honeymoon_Book(lab, "sea"); return Love_Forever(me, husband); } /* EOF 最高！ */)prog";
  // The string is static, so the reference stays valid after the return and later calls give the
  // same object.
  return text;
}

}  // namespace TalkContent
