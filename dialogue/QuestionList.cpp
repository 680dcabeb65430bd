/*
 * Turns a talk event into the question text and numbered answers that PanelQACR shows. GetQuestion
 * gathers the changing inputs, namely the murder count and whether an ad may be offered, and
 * passes them to BuildQuestion, whose switch holds the texts and depends only on its arguments.
 * The answer numbers are what the panel reports back to the main scene, so reordering or inserting
 * captions changes the meaning of an answer.
 */
#include "dialogue/QuestionList.h"

#include "data/DataController.h"
#include "engine/Random.h"
#include "platform/Clock.h"

namespace {

using enum FukidashiEventType;

// Both tags become part of the visible caption, so they use up width in the single line an answer
// button has.
constexpr const char* TAG_CONFESSION = "【犯罪告白】";
constexpr const char* TAG_LIE = "【嘘】";

// Numbers the captions from 1 in the order given, so {"ち", "り", "と"} become 1, 2 and 3. Zero must
// stay free because PanelQACR uses it for "not answered yet".
Question Ask(std::string text, std::vector<std::string> captions) {
  Question q{std::move(text), {}};
  int no = 1;
  for (std::string& caption : captions) q.answers.push_back({no++, std::move(caption)});
  return q;
}

// With tag true, "ひみつの方法だよ" becomes "ひみつの方法だよ【嘘】"; with false it is returned unchanged.
std::string Tagged(std::string caption, bool tag, const char* what = TAG_LIE) {
  return tag ? caption + what : caption;
}

}  // namespace

bool QuestionList::IsQuestion(FukidashiEventType EType) {
  // The zeros are harmless: count and ad number change captions and answers, but not whether a
  // question exists.
  return BuildQuestion(EType, 0, 0).has_value();
}

std::optional<Question> QuestionList::GetQuestion(FukidashiEventType EType, bool LoveAdReady) {
  // Leaves before the saved data, the clock or the random generator is used.
  if (!IsQuestion(EType)) return std::nullopt;
  DataController& dc = DataController::instance();
  int adAnswer = 0;
  if (EType == Talk_PanelQA_Open && LoveAdReady) {
    const double since = platform::Clock::Instance().Now().SecondsSince(dc.LastADTime());
    // A clock set back before the last ad counts as enough time passed.
    if (since >= AD_INTERVAL_MINUTES * 60.0 || since < 0) {
      // The draw picks the Love answer (2) or the parts answer (5). It is made anew on each call,
      // so a second call may offer the other one.
      adAnswer = eng::Random::Range(0, 2) == 0 ? 2 : 5;
    }
  }
  return BuildQuestion(EType, dc.MurderCount(), adAnswer);
}

std::optional<Question> QuestionList::BuildQuestion(FukidashiEventType EType, int MurderCount,
                                                    int AdAnswerNo) {
  // Strictly more than 10: a count of 10 leaves the captions untagged, 11 tags them.
  const bool doubted = MurderCount > 10;
  switch (EType) {
    case OpeningEvent_FirstQA:
      return Ask("……何か、気になることでもある？", {"ちょっと聞きたいことが……", "大丈夫だよ"});
    case OpeningEvent_Quastion_01:
      return Ask("どれから話そうか？",
                 {"ここはどこ？", "君は誰？", "どうして脳みそなの？", "やっぱりいいや"});
    case OpeningEvent2_Start:
      return Ask("私ね、このままでもけっこう幸せなのよ？",
                 {"生身の体を作り直すよ", "機械の体を作るよ", "そうだね、あきらめよう"});
    case OpeningEvent_PanelQA1:
      return Ask("……もしかして、私のこと？", {"君の体を作り直すよ"});
    case GenerateRegion_QA_Leg:
      return Ask("私の体が治ったら、何がしたい？",
                 {"一緒に旅行に行きたい", "君の手料理が食べたい", "……口では言えない"});
    case GenerateRegion_QA_MURDER_01:
      return Ask("あなた、あのお肉をどうやって集めたの？",
                 {Tagged("殺して集めた", true, TAG_CONFESSION),
                  Tagged("ひみつの方法だよ", doubted)});
    case GenerateRegion_QA_MURDER_02:
      return Ask("あなた……人を殺してるのね。",
                 {Tagged("装置でお肉を作ってる", doubted), "……そうだ。殺した"});
    case GenerateRegion_QA_MURDER_02_01:
      return Ask("本当に、誰も殺してないの？",
                 {Tagged("誰も殺してない", true), "……本当は、殺した"});
    case GenerateRegion_QA_MURDER_02_02:
      return Ask("お願い、正直に話して。人を殺したの？",
                 {Tagged("本当に殺してない", true), "ごめん、殺した"});
    case GenerateRegion_QA_MURDER_02_03:
      // Three captions are identical but carry the numbers 1 to 3, and the denial is 4, so only
      // the number tells the answers apart.
      return Ask("本当のことを言って。お願いだから。",
                 {"殺した", "殺した", "殺した", Tagged("絶対に殺してない", true)});
    case Present_QA_Flower:
      return Ask("このお花、売ってパーツと交換する？", {"売ってパーツにする", "君にあげたいんだ"});
    case Present_QA_Ring:
      return Ask("この指輪……私に？", {"婚約指輪のつもりだよ", "プラチナって高く売れるよね"});
    case Present_QA_Aroma:
      return Ask("それ、なあに？", {"アロマポットだよ", "……なんでもないよ"});
    case Present_QA_MugCup:
      return Ask("じゃあ、私のカップには何を入れる？", {"紅茶", "カレー", "培養液"});
    case Present_QA_RecordPlayer:
      return Ask("どのレコードをかけてくれる？", {"デスメタル", "ラブソング", "童謡", "落語"});
    case Present_QA_NoutoreBook:
      return Ask("答えをどうぞ！", {"ち", "り", "と"});
    case Present_QA_Picture:
      return Ask("この絵を見てると、なんだか悲しくなるの……。",
                 {"この場所を探しに行こう", "飾ればいつでも見られるよ", "売ってパーツにしよう"});
    case Present_QA_BrandBag:
      return Ask("こんなに高いもの、本当にいいの？",
                 {"喜んでくれたらうれしい", "やっぱり売ってもいい？"});
    case Present_QA_Dress:
      return Ask("着られないなら、売ったほうがいいのかな……。",
                 {"それでも君に着てほしい", "そうだね、売ろうか"});
    case Present_QA_Wine:
      return Ask("そのワイン、飲んでも平気なやつ？", {"特別な日に二人で飲もう", "君の肝臓は大丈夫？"});
    case Present_QA_Clock:
      return Ask("あなた、毎日何時間くらい寝てる？", {"三時間くらい", "七時間くらい", "十二時間くらい"});
    case Present_QA_Perfume:
      return Ask("ねえ、今の私って、どんなにおいがすると思う？", {"アドレナリン", "セロトニン"});
    case Present_QA_Shoes:
      return Ask("あなたは、おしゃれな奥さんのほうが好き？", {"おしゃれなほうが好き", "どっちでもいいよ"});
    case Present_QA_Pendant:
      return Ask("これ、売ってパーツにしたほうがいいよね？", {"君に受け取ってほしい", "そうだね、売ろう"});
    case EndingList_QA_LockedHint:
      return Ask("このエンディングは、まだ見ていないみたい。ヒントを聞く？", {"聞く", "聞かない"});
    case EndingList_QA_HintOrStartEnding:
      return Ask("このエンディング、もう一度見る？　それとも条件を確認する？",
                 {"もう一度見る", "条件を確認する"});
    case QA_ED02:
      return Ask("お願い、あなただけでも逃げて！", {"君を置いてはいけない"});
    case QA_ED03:
      return Ask("ねえ、あなたにはどう見える？", {"最高だよ", "かわいいよ", "かっこいいよ"});
    case QA_Disposal:
      return Ask("私の体……どうしたの？", {"処分した", "処分した", "処分した"});
    case QA_Disposal2:
      return Ask("どうして……そんなことを……？",
                 {"ずっと一緒にいるためだよ", "ずっと一緒にいるためだよ", "ずっと一緒にいるためだよ"});
    case GameOver:
      return Ask("GameOver.", {"最初からやり直す", "少し前からやり直す"});
    case Talk_PanelQA_Open: {
      // Chat first, the ad answer (if any) second, then asking and nothing.
      Question q{"なにを話す？", {{1, "おしゃべりしよう"}}};
      // Numbers are set by hand here because they are not positions. With AdAnswerNo 5 the buttons
      // run 1, 5, 3, TALK_MENU_NOTHING; with 0 no ad answer is added and 3 comes second.
      if (AdAnswerNo == 2) q.answers.push_back({2, "広告を見てラブ+400"});
      if (AdAnswerNo == 5) q.answers.push_back({5, "広告を見てパーツ+1000"});
      q.answers.push_back({3, "聞きたいことがある"});
      q.answers.push_back({TALK_MENU_NOTHING, "なんでもない"});
      return q;
    }
    case QA_Dokogasuki:
      return Ask("ねえ、私のどこが好き？", {"シナプス", "かわいいおしゃべり", "全部"});
    case QA_HowAboutToday:
      return Ask("今日は、どんな一日だった？", {"いい一日だった", "ひどい一日だった"});
    case QA_Reset_1:
      return Ask("最初からやり直す？　進み具合はリセットされるけど、見たエンディングは残るよ。",
                 {"やり直す", "やめておく"});
    case QA_Reset_2:
      return Ask("進み具合は、もう戻せないよ。本当にやり直す？", {"本当にやり直す", "やっぱりやめる"});
    case QA_TaberuPredetor_OFF:
      return Ask("タベルが人間を食べないようにする？", {"食べないようにする", "このままにする"});
    case QA_OpenADURL:
      return Ask("ほかのゲームも見てみる？（外部のページが開きます）", {"見てみる", "見ない"});
    // Catches action events such as Camera_Shake and values that are no member. A new question
    // needs its own case above, or IsQuestion rejects it.
    default:
      return std::nullopt;
  }
}
