// Her comments on each rebuilt region, the talks after she knows of the
// killings, and the suspicion that leads to the murder questions.
#include "dialogue/TalkContent.h"

namespace TalkContent {

using enum FukidashiEventType;
// Every talk in RegionMachine and RegionFlesh ends either with this event or with a question.
// Get_GenerateRegion_Talk clears it from a flesh talk when suspicion pages are to follow, so it
// belongs on the last page and nowhere earlier.
constexpr auto GRAF = GenerateRegion_Animation_Finished;

// Picks the talk by region. The wording assumes a build order: the left leg comes before the right
// ("both legs are complete"), the right arm before the left, and the head last ("my whole body is
// complete"). If regions could be rebuilt in another order, these lines would contradict what the
// player sees. Each of the six regions also carries one Love event, 1000 for head and body and 500
// for each limb.
PageList RegionMachine(RegionType RType) {
  switch (RType) {
    case RegionType::Head:
      return {
          P("頭ができた！　……これで、私の体が全部そろったんだね。", Face_Bikkuri),
          P("機械の頭かあ。目がカメラになってて、ズームもできるみたい。", Face_Smile),
          P("あなたの顔、毛穴まではっきり見えるよ。"),
          P("……昨日、ひげ剃るの忘れたでしょ。", Face_Magao),
          P("あと、この頭、勝手に天気予報をしゃべるんだけど！　地下なのに！", Face_Angry),
          P("でも、いいの。ここに私の脳が入るんだもの。", Face_Smile),
          P("やっと、この水槽から出られる。あなたのところに行けるんだね。", Face_Teleru, LoveAdd1000),
          P("……準備はいい？　私は、もうできてるよ。", Face_Magao, GRAF),
      };
    case RegionType::Body:
      return {
          P("胴体ができた！　……わ、おなかに扉がついてる。", Face_Bikkuri),
          P("中は収納スペースみたい。お弁当くらいなら入るかな。", Face_Magao),
          P("……食べたものはどこに行くの？　まさか、ここに溜まるの？", Face_Batten),
          P("まあいっか。もう太る心配はないってことだもんね。", Face_Smile),
          P("胸のエンジン、あなたのことを考えると回転数が上がるみたい。", Face_Teleru, LoveAdd1000),
          P("……オーバーヒートしないように、気をつけなきゃ。", Face_Magao, GRAF),
      };
    case RegionType::R_Arm:
      return {
          P("右腕は機械か……。ちょっと動かしてみるね。", Face_Magao),
          P("指を一本ずつ……グー、パー、グー。"),
          P("握力計があったら、たぶん針が振り切れてる。"),
          P("これなら、ジャムのふたも一発で開けられるね。", Face_Smile),
          P("もう「これ開けて」って、あなたに頼まなくていいんだ。"),
          P("……それはそれで、ちょっと寂しいかも。", Face_Batten),
          P("ちょっと！　なんで勝手にピースしてるの、この腕！", Face_Angry),
          P("まだ制御がうまくいかないみたい。慣れるまで時間がかかりそう。", Face_Komaru),
          P("でも、うれしい。あなたと手をつなげる日が近づいてきたね。", Face_Smile, LoveAdd500),
          P("……握りつぶさないように、練習しておきます。", Face_Batten, GRAF),
      };
    case RegionType::L_Arm:
      return {
          P("左腕ができた！　これで両腕そろったね。", Face_Smile),
          P("見て見て、手首がくるーっと一回転するの。"),
          P("……これ、人間の腕としてはアウトじゃない？", Face_Magao),
          P("でも便利かも。ドライバーなしでネジが締められる。"),
          P("研究所の雑用、全部私がやってあげられるね。"),
          P("あなたの肩もみだって、強さを百段階で調節できるよ。", Face_Smile),
          P("……百段階目は使わないでおこうね。骨が折れるから。", Face_Magao),
          P("両腕がそろったら、最初にあなたをぎゅってしたいの。", Face_Teleru, LoveAdd500),
          P("機械だから、加減をまちがえたらごめんね。", Face_Tehepero, GRAF),
      };
    // The last page ends in the leg question, which takes the after-event slot, so the Love event
    // goes into the slot before it. Replacing the question with GRAF would cut the player off from
    // that choice.
    case RegionType::R_Leg:
      return {
          P("右脚も完成！　これで両脚そろったね。", Face_Smile),
          P("……あれ、左右で長さ違わない？　……気のせいか。", Face_Batten),
          P("立てる。もうすぐ、自分の脚で立てるんだ。", Face_Smile),
          P("脚がそろったら、行きたい場所がいっぱいあるの。"),
          P("ねえ、あなたは？", LoveAdd500, GenerateRegion_QA_Leg),
      };
    case RegionType::L_Leg:
      return {
          P("わあ、左脚ができた！　機械の脚だね。", Face_Smile),
          P("ピカピカしてる。ひざがウィーンって鳴るの、ちょっとかっこいいかも。"),
          P("これでもう、冬に足が冷えることもないね。"),
          P("靴下を片方なくしても平気だし。えへへ。", Face_Tehepero),
          P("最初の一歩、ありがとう。あなたのおかげだよ。", Face_Smile),
          P("この調子で、次もよろしくね。", LoveAdd500, GRAF),
      };
    // A region without a talk of its own still gets one page ending in GRAF, so the closing event
    // is raised and the list is not empty.
    default:
      return {P("……あれ？　今、どこができたの？", Nothing, GRAF)};
  }
}

// Runs parallel to RegionMachine and assumes the same build order. Get_GenerateRegion_Talk calls
// back() on the returned list and may clear its last after-event, so each case, the default
// included, has to return at least one page. An event that must survive that step belongs in the
// slot before it, as LoveAdd1000 does on the head's last page.
PageList RegionFlesh(RegionType RType) {
  switch (RType) {
    case RegionType::Head:
      return {
          P("頭……私の顔だ。", Face_Magao),
          P("鏡で毎朝見てた顔。……なんだか、他人みたい。"),
          P("……この顔で、私、どんなふうに笑ってたっけ。", Face_Error),
          P("思い出せないのは、脳みそのせい？　それとも、時間のせい？"),
          P("……やめやめ！　しんみりするのは、体に入ってからにする。", Face_Batten),
          P("髪もちゃんと伸びてる。あなた好みの長さにしてくれたんだね。", Face_Smile),
          P("これで全部そろった。……ありがとう、あなた。", LoveAdd1000, GRAF),
      };
    case RegionType::Body:
      return {
          P("胴体……生身だ！　心臓の音がする！", Face_Bikkuri),
          P("とくん、とくんって。何年ぶりだろう、この音。"),
          P("……あの、あんまりじっと見ないで。服、まだないんだから。", Face_Teleru),
          P("胸に手を当ててみて。……ほら、ちょっと速いでしょ。"),
          P("あなたがそばにいるからだよ。", Face_Smile, LoveAdd1000),
          P("体に入る前から、心臓だけドキドキしてるの。変なの。", Face_Tehepero, GRAF),
      };
    case RegionType::R_Arm:
      return {
          P("右腕……！　生身の腕だ。", Face_Smile),
          P("爪の形まで、前の私とそっくり。よく覚えてたね。"),
          P("この手で、またあなたの髪をくしゃくしゃにしてあげる。"),
          P("……ところで、ネイルはどうしよう。", Face_Magao),
          P("研究所にマニキュアなんてないよね。薬品で代用したら溶けちゃうかな。", Face_Komaru),
          P("冗談よ。爪のおしゃれは、全部そろってからの楽しみにとっておく。", Face_Tehepero,
            LoveAdd700),
          P("ありがとう。この手、大事にするね。", Face_Smile, GRAF),
      };
    case RegionType::L_Arm:
      return {
          P("左腕、生身で完成！　両腕そろったよ。", Face_Smile),
          P("薬指のところ、指輪のあとがうっすら残ってる……。"),
          P("……ねえ、私の指輪、どこにいったんだろう。", Face_Magao),
          P("体がなくなったとき、一緒になくしちゃったのかな。"),
          P("あれ、あなたが三か月も悩んで選んでくれたのに。"),
          P("ふふ、お店の人に相談しすぎて、顔を覚えられてたんだよね。", Face_Smile),
          P("……あの日のあなた、ガチガチに緊張してて、かわいかった。", Face_Teleru),
          P("……あれ？　あの日って、いつだっけ……。", Face_Error),
          P("ま、いっか。大事なことは、ちゃんと覚えてるもん。", Face_Smile),
          P("この手、もう離さないでね。", Face_Teleru, LoveAdd700),
          P("……まだ神経がつながってないから、握り返せないけど。", Face_Tehepero, GRAF),
      };
    // Ends in the same leg question as the machine version. When suspicion pages are appended,
    // this after-event is cleared and the murder question ends the talk instead.
    case RegionType::R_Leg:
      return {
          P("右脚ができた。これで両脚そろったよ。"),
          P("ひざの裏のほくろまである……。あなた、どこまで見てたの。"),
          P("歩けるようになったら、今度は私があなたを迎えに行くね。"),
          P("そういえば、ずっと聞いてみたかったことがあるの。", Nothing, GenerateRegion_QA_Leg),
      };
    case RegionType::L_Leg:
      return {
          P("えっ、これ……本物の脚？　生身の脚だ！", Face_Bikkuri),
          P("やわらかい……体温まである。すごい、どうやったの？"),
          P("ふくらはぎ、ちょっと太くない？　……なんて、ぜいたく言ったらバチが当たるね。",
            Face_Tehepero),
          P("脳みそだけになってから、自分の体がこんなに恋しくなるなんて思わなかった。"),
          P("あとで指でつついてみて。……くすぐったいかな。"),
          P("ありがとう、あなた。私、ちゃんと人間に戻れるかも。", Face_Smile),
          P("次の部位も、楽しみにしてるね。", LoveAdd700, GRAF),
      };
    default:
      return {P("……ん？　何か、できたような気がするんだけど。", Nothing, GRAF)};
  }
}

// The tone is chosen by the number of flesh regions, not by how often she has confessed. With 1
// she asks for machine parts from now on, with 2 she recalls having asked, with 3 she makes a last
// request. These three end in GRAF and carry no Love event. The cases stand out of numerical
// order, which has no effect because each one returns.
PageList ConfessSin(int FleshCount) {
  switch (FleshCount) {
    case 1:
      return {
          P("……この体も、誰かの命からできてるんだね。", Face_Error),
          P("あったかいのが、かえってつらいの。"),
          P("お願い。もう、生身の体はいらないから。"),
          P("次からは機械で作って。……約束よ。", Face_Komaru, GRAF),
      };
    case 3:
      return {
          P("……これで、三つめ。", Face_Error),
          P("私のお願い、聞こえないふりをしてるの？"),
          P("数えるたびに、水槽の水が冷たくなる気がする。"),
          P("次にまた生身の体ができたら、私……自分を許せない。"),
          P("……お願い。これが、最後のお願いだから。", Face_Komaru, GRAF),
      };
    case 2:
      return {
          P("……また、生身の体。", Face_Error),
          P("お願いしたよね。もう誰も犠牲にしないでって。"),
          P("この体に、何人ぶんの命が詰まってるの？"),
          P("これ以上増えたら、私、きっと耐えられない。"),
          P("お願い。次こそは、機械の体にして。", Face_Komaru, GRAF),
      };
    // Both counts share the talk that ends in Suiside instead of GRAF, so the usual closing event
    // of a rebuild is not raised here. The preceding pages announce this outcome, so the event
    // must stay on the last page.
    case 4:
    case 5:
      return {
          P("……そう。あなたは、やめてくれないんだね。", Face_Error),
          P("私がいる限り、あなたは殺し続ける。"),
          P("だったら、原因をなくすしかないよね。"),
          P("研究所のシステムに、ひとつだけ命令を出しておいたの。"),
          P("心配しないで。眠るみたいに、静かに終わるから。"),
          P("さよなら、あなた。……愛してる。", Nothing, Suiside),
      };
    // Counts outside 1 to 5, such as 0, get a neutral page that still closes with GRAF.
    default:
      return {P("……体、またひとつできたね。", Nothing, GRAF)};
  }
}

PageList Suspicion(int FleshCount) {
  // Get_GenerateRegion_Talk calls this with 1 or 4 only. A count of 4 takes this branch, where she
  // has seen the security records, and leads to GenerateRegion_QA_MURDER_02. A count of 1 falls
  // through to the milder talk below and GenerateRegion_QA_MURDER_01. Get_PanelQA_Result treats
  // the two questions differently: only the second one reads the murder count.
  if (FleshCount > 1) {
    return {
        P("……ねえ。研究所のネットワークに、変なニュースが流れてきたの。", Face_Error),
        P("この近くで、行方不明になる人が増えてるんだって。"),
        P("それでね、警備システムの記録も見ちゃった。", Face_Komaru),
        P("ドアの前に来た人たち、みんな……胃袋装置に運ばれてた。"),
        P("……あなた。", Nothing, GenerateRegion_QA_MURDER_02),
    };
  }
  return {
      P("……ねえ、ひとつ聞いてもいい？", Face_Magao),
      P("生身の体を作るには、お肉がたくさんいるはずなの。"),
      P("研究所の在庫だけじゃ、とても足りない量よ。"),
      P("それなのに、あなたはどこからか持ってきた。"),
      P("責めてるんじゃないの。ただ、知っておきたいだけ。", Face_Komaru),
      P("だから、正直に答えてね。", Nothing, GenerateRegion_QA_MURDER_01),
  };
}

}  // namespace TalkContent
