// The seven endings' talks, stage by stage, and the ending hints.
#include "dialogue/TalkContent.h"

namespace TalkContent {

using enum FukidashiEventType;

namespace {

// Ending 1: all flesh, much Love, few killed. The honeymoon follows in the
// ending scene.
PageList HoneyMoon(int No) {
  // No other stage numbers exist for this ending: 2 and 3 fall to the default and give an empty
  // list, which TalkCatalogue::Talks takes as "no such stage".
  switch (No) {
    // Stage 0 of each ending is spoken before the brain is moved, and its last page has that
    // ending's own start event, here ED01_Start, in the after position. The second argument of P
    // is the pre event and the third the after event, so a page can carry both, as the last one
    // does.
    case 0:
      return {
          P("全部そろったね。生身の、私の体。", Face_Smile),
          P("手も、脚も、心臓も、顔も。全部、あなたが作ってくれた。"),
          P("最初はね、正直、無理だと思ってたの。"),
          P("脳みそだけの妻なんて、いつ捨てられてもおかしくないって。"),
          P("でも、あなたは毎日ここに来てくれた。", Face_Magao),
          P("床で寝て、ロボットと戦って、ボロボロになって。"),
          P("……ばかだよね。ほんとに、ばか。", Face_Komaru),
          P("そんなあなたが、大好き。", Face_Smile),
          P("さあ、脳を体に移す準備をしよう。"),
          P("次に目を開けたら、本物の私で会えるね。", Face_Teleru),
          P("……いってきます。", Face_Smile, ED01_Start),
      };
    // The pages carry no Face_ events, since she now speaks from her body. After stage 0 those
    // events return in only two places: the recorded message of ending 5 and the tank scene of
    // ending 6.
    case 1:
      // This stage closes with ED_TrueEndStart, where endings 2, 3, 4, 5 and 7 close with
      // ED_SaveData and EndingText. Neither of those two events occurs in this function.
      return {
          P("……あ。"),
          P("……まぶしい。これが、光。"),
          P("指が……動く。自分の指が、ちゃんと動く。"),
          P("あなたの手、思ってたよりあったかいんだね。"),
          P("ねえ、聞こえる？　スピーカーじゃない、私の声。"),
          P("ずっと、こうやってあなたに触りたかった。"),
          P("……ただいま、あなた。"),
          P("ねえ、最初のお願い、聞いてくれる？　……海が見たい。", Nothing, ED_TrueEndStart),
      };
    default:
      return {};
  }
}

// Ending 2: all flesh, much Love, many killed.
PageList LoveAndDead(int No) {
  switch (No) {
    // The lines about where the meat came from fit only a high murder count, so this talk cannot
    // be shared with ending 1, although the body and the Love needed are the same.
    case 0:
      return {
          P("全部そろった……。生身の、私の体。", Face_Smile),
          P("あなたが作ってくれた手。あなたが作ってくれた心臓。"),
          P("どこから来たお肉なのかは、もう聞かないことにしたの。"),
          P("聞いたら、きっと戻れなくなるから。"),
          P("今はただ、あなたに触れたい。それだけ。"),
          P("……脳を移す準備を始めて。", Face_Magao),
          P("目を開けたら、いちばんにあなたの顔が見たいな。", Nothing, ED02_Start),
      };
    // The alarm is the pre event of the last page and ED_NextTrigger its after event, so the alarm
    // belongs to the page that speaks of it and the trigger comes once the page is done.
    case 1:
      return {
          P("……あなた。見える。ちゃんと見えるよ。"),
          P("声も出る。手も動く。……本当に、私の体だ。"),
          P("ねえ、抱きしめてもいい？　……いいよね。"),
          P("あったかい。あなたって、こんなにあったかかったんだ。"),
          P("ずっとこうしていたいな。"),
          P("研究所を出て、普通の家に住んで、普通にごはんを食べて。"),
          P("そういう、普通の毎日がほしいの。"),
          P("……ねえ、今の音、なに？"),
          P("警報……！？　ドアのほうからだ！", Red_Alert, ED_NextTrigger),
      };
    // Ends on the question QA_ED02 and not on ED_NextTrigger. The next stage opens with "then"
    // (じゃあ), so its first line has to make sense after whichever answer the player gave.
    case 2:
      return {
          P("たくさんの足音……。警備システムが、もう持たない。"),
          P("あの人たち、あなたを探してる。……きっと、あなたがしてきたことのせいで。", Nothing,
            QA_ED02),
      };
    // The last page holds ED_SaveData as pre event and EndingText as after event, so the save
    // comes ahead of the ending text. Endings 3, 4, 5 and 7 finish with the same pair; a page
    // added at the end must take the pair over.
    case 3:
      return {
          P("……じゃあ、最後まで一緒にいて。"),
          P("この体、あなたがたくさんの命と引きかえに作ってくれたんだよね。"),
          P("ほんとは全部、気づいてたの。"),
          P("それでもね、あなたを嫌いになれなかった。"),
          P("手、握ってて。……死が二人を分かつまで。"),
          P("ううん。分かたれたって、ずっと一緒だよ。", ED_SaveData, EndingText),
      };
    default:
      return {};
  }
}

// Ending 3: a mixed body, much Love. This time she is the one who rebuilds.
PageList ImBrain(int No) {
  switch (No) {
    case 0:
      return {
          P("全部そろったね。生身のところと、機械のところと。", Face_Magao),
          P("つぎはぎみたいで、ちょっと怪物っぽいかも。"),
          P("でも不思議と、いやじゃないの。"),
          P("生身の部分は、昔の私。機械の部分は、あなたがくれた新しい私。"),
          P("どっちも、ちゃんと私なんだと思う。"),
          P("……ねえ、あなた。最近ちょっと痩せたよね。"),
          P("私のためにずっと無理してたでしょ。顔色も悪いし。"),
          P("体に入ったら、今度は私があなたの世話をする番だからね。"),
          P("さあ、始めて。", Nothing, ED03_Start),
      };
    // Looking into the mirror leads to the question QA_ED03, which stands where other stages have
    // ED_NextTrigger. The next stage does not speak of the mirror again but starts with the toxic
    // leak.
    case 1:
      return {
          P("……あ、動いた。右手も、左手も。"),
          P("立てる……！　ちょっとふらつくけど、立てるよ！"),
          P("ねえ、鏡ある？　……あった。"),
          P("……うわあ。これが、今の私なんだ。", Nothing, QA_ED03),
      };
    case 2:
      return {
          P("有害物質……！？　あなた、早く外に――"),
          P("……あなた？　ねえ、どうしたの。"),
          P("顔が真っ青……。まさか、吸いこんだの？"),
          P("しっかりして！　私はなんともないのに、どうしてあなただけ……！"),
          P("……待ってて。絶対に助けるから。", Nothing, ED_NextTrigger),
      };
    // The roles are now reversed: the player is the brain in the tank and she does the rebuilding.
    // The first page, in full-width brackets, is narration and not her speech; endings 5 and 7
    // mark narration the same way.
    case 3:
      return {
          P("（それから、しばらくして――）"),
          P("……おはよう、あなた。聞こえる？"),
          P("びっくりした？　今、水槽の中にいるのは、あなたのほう。"),
          P("体はもう、毒でボロボロだったの。脳だけは、なんとか間に合った。"),
          P("……ふふ。立場、逆になっちゃったね。"),
          P("心配しないで。やり方は、全部あなたが教えてくれたから。"),
          P("素材を集めて、部位をひとつずつ作って。"),
          P("ロボットが来たら、私がドアを守る。"),
          P("この機械の腕、案外力持ちなんだから。"),
          P("時間がかかっても、必ずあなたの体を作り直してあげる。"),
          P("だから、床で寝ないで待っててね。……床、ないか。"),
          P("今度は、私があなたを助ける番。", ED_SaveData, EndingText),
      };
    default:
      return {};
  }
}

// Ending 4: all machine, much Love. She turns out to be a weapon.
PageList MyWifeIsStrong(int No) {
  switch (No) {
    case 0:
      return {
          P("全部、機械の体で完成！", Face_Smile),
          P("ピカピカのボディ。ぜんぶ、あなたの手作りだね。"),
          P("……ちょっと重そうだけど。体重計、乗れるかな。", Face_Komaru),
          P("でもいいの。機械なら、もう二度と壊れたりしない。", Face_Smile),
          P("今度こそ、ずっとあなたのそばにいられる。", Face_Magao),
          P("……よし。脳を移す準備、お願い。"),
          P("わっ、もう始まってる！？　心の準備がまだ――", Face_Bikkuri, ED04_Start),
      };
    // Camera_Shake is used twice in a row, as after event of the page that feels the tremor and as
    // pre event of the page where the door breaks. Red_Alert comes with the first of these pages.
    case 1:
      return {
          P("……システム、起動。なんちゃって。"),
          P("すごい、全身に力がみなぎってる。今なら何でもできそう。"),
          P("ねえ、あなたのこと、ちょっと持ち上げてみてもいい？"),
          P("……何、この揺れ！？", Red_Alert, Camera_Shake),
          P("ドアが破られた！？　すごい数の兵隊が入ってくる！", Camera_Shake),
          P("あなたは下がってて。……ここは、私がやる。", Nothing, ED_NextTrigger),
      };
    // Two ED_NextTrigger events in one stage, one after the arm cannon and one after the rocket in
    // the legs. Each follows the page with her battle cry, so splitting or reordering these pages
    // moves the trigger away from its line.
    case 2:
      return {
          P("腕の中に、何か入ってる……。これ、大砲？"),
          P("……あなた、私の体に何を仕込んだの。"),
          P("まあいいや。いっけえええ！", Nothing, ED_NextTrigger),
          P("まだ来る……！　じゃあ、脚のほうのも使っちゃう！"),
          P("ロケット、発射ぁ！", Nothing, ED_NextTrigger),
      };
    // Her list of weapons takes up the cannon and the rocket fired in stage 2 and adds the missile
    // in the chest, so a change to that stage's lines may need one here.
    case 3:
      return {
          P("……ふう。静かになったね。"),
          P("研究所、ちょっと……いや、だいぶ壊れちゃったけど。"),
          P("あなた、けがはない？　……よかった。"),
          P("ねえ、正直に言って。この体、最初から戦うために作ったでしょ。"),
          P("腕に大砲、胸にミサイル、かかとにロケット。"),
          P("普通の奥さんには、そんなのついてないのよ。"),
          P("……でも、ありがとう。おかげで、あなたを守れた。"),
          P("ずっと守られてばっかりだったから、ちょっとうれしいの。"),
          P("これからは、私があなたのボディーガードね。"),
          P("夫婦げんかのときは、気をつけてね。"),
          P("手加減、まだうまくできないから。"),
          P("うちの奥さんは最強だって、みんなに自慢していいよ。", ED_SaveData, EndingText),
      };
    default:
      return {};
  }
}

// Ending 5: all flesh, too little Love. She leaves.
PageList LonlyGoodby(int No) {
  switch (No) {
    case 0:
      return {
          P("……全部、生身の体。本当に作ってくれたんだ。", Face_Bikkuri),
          P("ありがとう。……ほんとに、ありがとう。", Face_Cry),
          P("でもね、ひとつだけ、言わなきゃいけないことがあるの。", Face_Magao),
          P("体に入ってから話すね。ちゃんと、自分の口で。"),
          P("だから、先に準備を始めて。"),
          P("……大丈夫。怖くないよ。", Face_Smile, ED05_Start),
      };
    // She promised in stage 0 to explain herself in her own voice once in the body, and this stage
    // keeps that promise. Its apology has ED_NextTrigger after it, ahead of her wish to leave in
    // stage 2.
    case 1:
      return {
          P("……ん。動く。ちゃんと、私の体だ。"),
          P("あなたの顔、はじめて自分の目で見た気がする。"),
          P("……ねえ、聞いて。"),
          P("水槽の中で、ずっと考えてたの。"),
          P("あなたは私のために、本当にがんばってくれた。"),
          P("でも、私の気持ちは、いつの間にか追いつかなくなってた。"),
          P("脳みそだけになって、大事なものまで少し溶けちゃったのかな。"),
          P("あなたを見ても、前みたいに胸が苦しくならないの。"),
          P("……ごめんね。", Nothing, ED_NextTrigger),
      };
    case 2:
      return {
          P("この体で、外の世界を見てみたい。ひとりで。"),
          P("あなたの奥さんとしてじゃなくて、ただの私として。"),
          P("……ドア、開けてくれる？", Nothing, ED_NextTrigger),
      };
    // She has already left, so these pages are a recording. The bracketed first and last pages
    // frame it as narration, and Face_Error is set on the first one only.
    case 3:
      return {
          P("（モニターに、録画されたメッセージが映し出された。）", Face_Error),
          P("これを見てるころには、私はもう研究所の外ね。"),
          P("顔を見ては言えなかったことを、ここに残しておくね。"),
          P("あなたがくれた体、大事に使うよ。"),
          P("この脚で、遠くまで歩いてみる。"),
          P("この手で、自分の力で働いてみる。"),
          P("いつか、胸を張ってあなたに会えるようになったら……。"),
          P("そのときは、ただの友達として、ごはんでも行こう。"),
          P("もう床で寝ちゃだめだよ。……じゃあね。"),
          P("（それきり、モニターには何も映らなくなった。）", ED_SaveData, EndingText),
      };
    default:
      return {};
  }
}

// Ending 6: a mixed body, too little Love. He will not let her go.
PageList YouAreMine(int No) {
  switch (No) {
    case 0:
      return {
          P("全部そろったね。生身と機械の、つぎはぎの体。", Face_Magao),
          P("……ねえ、あなた。最近のあなた、ちょっと怖いよ。"),
          P("夜中もずっと、私の水槽の前に座ってるでしょ。"),
          P("……ううん、なんでもない。心配してくれてるんだよね。", Face_Smile),
          P("体に入ったら、まずは外の空気が吸いたいな。"),
          P("じゃあ、始めて。", Nothing, ED06_Start),
      };
    // The longest stage of the seven endings, with 18 pages and a single event, on the last one.
    // The cut-off sentence there leads straight into stage 2, where she wakes as a brain again.
    case 1:
      return {
          P("……あ、あー。声、出てる？"),
          P("すごい、ちゃんと体が動く。右と左で重さが違うけど。"),
          P("ねえ、窓ってどこかにないの？　外が見たいな。"),
          P("……そっか。ここ、地下だったね。"),
          P("体が慣れたら、まず実家に顔を出したいの。"),
          P("お母さん、きっと心配してるよね。"),
          P("それから、友達にも連絡しなきゃ。"),
          P("仕事も探さないと。この体でもできる仕事、あるかな。"),
          P("……ねえ、聞いてる？"),
          P("あなた、さっきから黙ったままだね。"),
          P("……あのね。ちょっと、言いにくいんだけど。"),
          P("しばらく、別々に暮らしてみない？"),
          P("あなたのことが嫌いになったわけじゃないの。"),
          P("ただ、ずっとこの研究所で二人きりだったから。"),
          P("少しだけ、外の世界で息がしたいの。"),
          P("……なんで、そんな顔するの。"),
          P("ちょっと、どこ行くの？　そのスイッチ、何？"),
          P("待って、あなた――", Nothing, ED_NextTrigger),
      };
    // The last stage of this ending; 3 gives an empty list. It closes with the question
    // QA_Disposal, and the function has no ED_SaveData or EndingText page.
    case 2:
      return {
          P("……ここ、どこ？　……水槽の、中？", Face_Error),
          P("手がない。脚も、ない。また、脳みそだけになってる。"),
          P("……ねえ。", Nothing, QA_Disposal),
      };
    default:
      return {};
  }
}

// Ending 7: all machine, too little Love. She gives up being human.
PageList Goodbye(int No) {
  switch (No) {
    case 0:
      return {
          P("……全部、機械の体か。", Face_Magao),
          P("まあ、いいんだけどね。丈夫そうだし。"),
          P("正直に言うと、最近ちょっと考えてたの。"),
          P("人間でいることって、そんなに大事なのかなって。"),
          P("ま、体に入ってから考えよっと。", Face_Smile),
          P("じゃ、よろしく。", Nothing, ED07_Start),
      };
    case 1:
      return {
          P("……起動完了。うん、快適。"),
          P("肩はこらないし、おなかもすかない。これ、最高じゃない？"),
          P("人間の体って、不便なところばっかりだったんだなあ。"),
          P("……ん？　警報？　また野良ロボットかな。", Red_Alert),
          P("ちょうどいいや。私が話をつけてくる。", Nothing, ED_NextTrigger),
      };
    // Raises ED_NextTrigger twice, first as pre event of the third page and then as after event of
    // the last. The position in the P call decides which it is, so take care when copying these
    // lines.
    case 2:
      return {
          P("……ピピッ。ガガガ……ピー。"),
          P("ふむふむ。みんな、人間に捨てられたロボットなんだって。"),
          P("え、私をリーダーにしたい？　……悪くないかも。", ED_NextTrigger),
          P("ねえあなた、聞いて。私、この子たちと一緒に行くことにした。"),
          P("止めてもむだだよ。もう決めたから。", Nothing, ED_NextTrigger),
      };
    // The final three pages are narration in brackets. The closing pair of events sits on the last
    // of them, not on her farewell, so the narration is read before EndingText.
    case 3:
      return {
          P("あなたには感謝してる。本当よ。"),
          P("この体をくれたおかげで、やっとわかったの。"),
          P("私、人間よりロボットのほうが向いてたみたい。"),
          P("悩まないし、泣かないし、寝坊もしない。"),
          P("ロボットの国を作って、みんなで仲よく暮らすの。"),
          P("あ、大丈夫。人類を滅ぼしたりはしないから。……たぶん。"),
          P("ときどきはメールするね。二進数で。"),
          P("あなたも元気でね。ちゃんとベッドで寝るのよ。"),
          P("じゃあね、元だんなさん。"),
          P("（こうして彼女は、人間をやめた。）"),
          P("（風のうわさでは、山奥でロボットの女王として君臨しているらしい。）"),
          P("（研究所には今日も、かすかに機械油のにおいが残っている。）", ED_SaveData, EndingText),
      };
    default:
      return {};
  }
}

}  // namespace

// Only picks the function for the ending; each of them answers a stage number it does not have
// with an empty list, negative numbers included. Callers can therefore try stages in turn and test
// for empty.
PageList EndingStage(EndingType EType, int No) {
  // Without a default label, a compiler that warns about unhandled enum values can point out an
  // ending missing here.
  switch (EType) {
    case EndingType::ED01_HoneyMoon: return HoneyMoon(No);
    case EndingType::ED02_LoveAndDead: return LoveAndDead(No);
    case EndingType::ED03_ImBrain: return ImBrain(No);
    case EndingType::ED04_MyWifeIsStrong: return MyWifeIsStrong(No);
    case EndingType::ED05_LonlyGoodby: return LonlyGoodby(No);
    case EndingType::ED06_YouAreMine: return YouAreMine(No);
    case EndingType::ED07_Goodbye: return Goodbye(No);
  }
  // Reached only by a value that is none of the seven, for example one cast from an integer.
  return {};
}

// Each hint names the ending by its number (its title stays a surprise) and
// states the conditions of the ending rules, one per page.
PageList EndingHint(EndingType EType) {
  // Stands as after event on the last page of each hint and on no other, so it is raised once,
  // when the whole hint has been read.
  constexpr auto END = EndingList_EndingHintEnd;
  switch (EType) {
    // The limits in these hints are plain text that nothing here ties to the ending rules, so both
    // must be changed together. By the hints, an all-flesh body with Love 9000 gives ending 1 at
    // 10 killed and ending 2 at 11, while Love 8999 gives ending 5.
    case EndingType::ED01_HoneyMoon:
      return {
          P("エンディングNo.01の条件、教えてあげる。"),
          P("ひとつ。私の体を、全部生身で作ること。"),
          P("ふたつ。私のラブを、9000以上にすること。"),
          P("みっつ。殺した人の数を、10人以下にとどめること。"),
          P("……いちばん難しいけど、いちばん見てほしい結末よ。", Nothing, END),
      };
    case EndingType::ED02_LoveAndDead:
      return {
          P("エンディングNo.02の条件はね……。"),
          P("体は、全部生身で作ること。"),
          P("ラブは、9000以上。"),
          P("それから……殺した人が、11人以上。"),
          P("……あんまり、おすすめはしないけど。", Nothing, END),
      };
    // Mixed and all-machine bodies share a lower Love limit. At 7000 a mixed body leads to ending
    // 3 and a machine one to ending 4; at 6999 they lead to endings 6 and 7. These four hints name
    // no murder count.
    case EndingType::ED03_ImBrain:
      return {
          P("エンディングNo.03の条件ね。"),
          P("体を、生身と機械をまぜて作ること。"),
          P("そして、ラブが7000以上あること。"),
          P("つぎはぎの私も、悪くないでしょ？", Nothing, END),
      };
    case EndingType::ED04_MyWifeIsStrong:
      return {
          P("エンディングNo.04のヒント、いくよ。"),
          P("体は、全部機械で作ること。"),
          P("ラブは、7000以上にしておくこと。"),
          P("ピカピカの私、きっと強いよ。", Nothing, END),
      };
    case EndingType::ED05_LonlyGoodby:
      return {
          P("エンディングNo.05は……。"),
          P("体を全部、生身で作ること。"),
          P("でも、ラブが9000に届かないこと。"),
          P("……ちょっと、さびしい結末かもね。", Nothing, END),
      };
    case EndingType::ED06_YouAreMine:
      return {
          P("エンディングNo.06の条件。"),
          P("生身と機械、まぜこぜの体にすること。"),
          P("ラブは、7000未満のまま。"),
          P("……あんまり、思い出したくない結末。", Nothing, END),
      };
    case EndingType::ED07_Goodbye:
      return {
          P("エンディングNo.07の条件はこれ。"),
          P("全身を、機械で作ること。"),
          P("ラブは、7000より下。"),
          P("……私が私じゃなくなっちゃう、かも？", Nothing, END),
      };
  }
  return {};
}

}  // namespace TalkContent
