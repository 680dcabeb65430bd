// Presents over the present table: giving each one plays the giving
// sequence and her talk; her answer sets its give or throw flag and changes
// Love; the present leaves the inventory, stays in the room only if she kept
// it, and its card says so afterwards. Paging wraps; closing saves both
// records; the presents she kept are back at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/Constants.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main_scene/PresentCR.h"
#include "main_scene/PresentItemCR.h"
#include "main_scene/Present_MenuItemCR.h"
#include "main_scene/tests/MainSceneFixture.h"

using namespace mainscene_test;
using P = PresentType;

namespace {

// Gives presents to her in the running scene and compares the stored flags, Love, Parts and
// inventory with what the room and the cards show. Each test fills the store first and only then
// calls OpenPanel, which starts the scene and enters the present mode, because presents and flags
// must be in place when the scene reads them. PageTo brings a card into view, Click hands the
// present over, and PlayTalk taps through her talk until the present mode is back. Every
// PresentCase row goes through that whole path; the later tests cover paging, saving, restoring
// and hand-overs that must do nothing.
struct PresentCase {
  P present;
  int answer;  // the answer chosen when she asks (0: she does not ask)
  bool kept;
  float love;   // Love gained or lost
  // Among the presents she does not keep, only Aroma brings no Parts; a kept present brings none
  // either.
  float parts;  // Parts gained (a present sold)
};

// One row for each of the 18 presents, with one answer tried for each. The Ring row reads: answer
// 2, not kept, Love -1000, Parts +1000, so a start of 3000 Love and 0 Parts ends at 2000 and 1000.
const PresentCase kCases[] = {
    {P::Flower, 1, false, 0, 1000},      {P::Kuma, 0, true, 500, 0},          {P::Ring, 2, false, -1000, 1000},
    {P::SnowDome, 0, true, 500, 0},      {P::MugCup, 1, true, 500, 0},        {P::RecordPlayer, 2, true, 250, 0},
    {P::NoutoreBook, 3, true, 500, 0},   {P::DHA_Supply, 0, true, 500, 0},    {P::Picture, 3, false, 0, 1000},
    {P::BrandBag, 1, true, 1000, 0},     {P::Dress, 2, false, 0, 1000},       {P::Aroma, 2, false, -100, 0},
    {P::BubbleBath, 0, true, 500, 0},    {P::Wine, 1, true, 500, 0},          {P::Clock, 2, true, 500, 0},
    {P::Perfume, 2, true, 500, 0},       {P::Shoes, 1, true, 800, 0},         {P::Pendant, 2, false, 0, 1000},
};

class Presents : public MainSceneFixture {
 protected:
  // Sets the opening flags but does not start the scene, so a test can still add presents and
  // flags that the scene must find at its start.
  void SetUp() override {
    MainSceneFixture::SetUp();
    for (GameFlag f : {GameFlag::OpeningEvent1_End, GameFlag::Tutrial_CollectScene_End, GameFlag::OpeningEvent2_End})
      Data().AddGameFlag(f);
  }
  void OpenPanel() {
    StartScene();
    Seconds(1.5f);
    Cr()->ButtonPushed_Mode(MainSceneMode::Present);
    Seconds(1.5f);
    ASSERT_TRUE(Panel()) << "the present panel is open";
  }
  PresentCR* Panel() { return Cr()->_PresentPanel ? Cr()->_PresentPanel->GetComponent<PresentCR>() : nullptr; }
  // Read afresh each time, because paging replaces the card and a kept pointer would refer to one
  // that has slid out.
  Present_MenuItemCR* Card() { return Panel() ? Panel()->NowMenuItem.get() : nullptr; }
  /// Pages right (clicking the arrow) until the card of P is shown.
  void PageTo(P p) {
    // The cards wrap around, so 18 clicks to the right pass every present whatever card is
    // showing. The bound ends the search if the card is never found, and the checks below then
    // report it. The 0.35 s wait lets the next card slide in before the arrow is clicked again.
    for (int i = 0; i < 18 && Card() && Card()->NowType() != p; ++i) {
      Click("Button_R");
      Seconds(0.35f);
    }
    ASSERT_TRUE(Card());
    ASSERT_EQ(Card()->NowType(), p);
  }
  std::string Caption() {
    // The search includes inactive objects, so a hidden caption is found as well. If the card,
    // button or text is missing the result is a marker that no expected caption matches.
    auto* t = Card() && Card()->_ButtonPresent ? Card()->_ButtonPresent->gameObject()->GetComponentInChildren<eng::Text>(true)
                                               : nullptr;
    return t ? t->text() : "<none>";
  }
  /// Plays her talk to its end, giving the answer when she asks; true once
  /// the present mode is back.
  bool PlayTalk(int answer) {
    const std::string button = "Button_Answer_" + std::to_string(answer);
    for (float t = 0; t < 120; t += 0.25f) {
      // All three must hold: no present is being given, with P::Count meaning none, the state is
      // back to 3, and the panel has been built again. Any one alone could be true before the
      // return is complete.
      if (Cr()->_NowPresentType == P::Count && Cr()->State() == 3 && Panel()) return true;
      if (answer > 0 && Clickable(button)) Click(button);
      else Tap();
      // Click and Tap each take 2 frames, and these 13 make 15, so every round lasts 0.25 s and t
      // keeps true scene time.
      Seconds(0.25f - 2 * kDt);
    }
    return false;
  }
  // Refs whose object has gone are skipped, so a present thrown away no longer counts even if its
  // entry is still in the list.
  int ItemsInRoom(P p) {
    int n = 0;
    for (auto& ref : Cr()->_ListPresentItems)
      if (ref)
        if (auto* item = ref->GetComponent<PresentItemCR>(); item && item->GetPresentType() == p) ++n;
    return n;
  }
};

class PresentTable : public Presents, public ::testing::WithParamInterface<PresentCase> {};

TEST_P(PresentTable, GivingSetsItsFlagAndLoveAndSettlesItsCard) {
  const PresentCase& c = GetParam();
  Data().AddPresent(c.present);
  // 3000 leaves room for the largest loss in the table, the Ring's 1000, and a start of 0 Parts
  // makes the total equal to the gain.
  Data().SetLove(3000);
  Data().SetParts(0);
  OpenPanel();
  PageTo(c.present);
  EXPECT_EQ(Caption(), "プレゼントする");
  EXPECT_EQ(Card()->_TextTitle->text(), Constants::GetPresentItemName(c.present));
  eng::LogCapture log;
  Click("Button_Present");
  // The steps are checked apart: at 0.2 s the state must already be 4, and 1.4 s later the panel
  // is closed, the present is in the room and she is talking.
  Seconds(0.2f);
  EXPECT_TRUE(log.Contains("プレゼントイベント開始 = " + ToString(c.present)));
  EXPECT_EQ(Cr()->State(), 4) << "the giving sequence";
  Seconds(1.4f);
  EXPECT_FALSE(Cr()->_PresentPanel) << "the panel closes for the giving";
  EXPECT_EQ(ItemsInRoom(c.present), 1) << "the present comes into the room";
  EXPECT_TRUE(Cr()->_Fukidashi) << "she talks";
  ASSERT_TRUE(PlayTalk(c.answer)) << "her talk ends and the present mode comes back";
  Seconds(3.5f);  // Love and Parts changes land 0.8 s after their page

  // Each present has one flag for kept and one for thrown away. Both are checked, so setting both
  // or neither fails as surely as setting the wrong one.
  const GameFlag give = Constants::GetGameflagByPresentType(c.present);
  const GameFlag thrown = Constants::GetGameFlag_ThrowPresent(c.present);
  EXPECT_EQ(Data().IsFlagIsOn(give), c.kept) << "give flag";
  EXPECT_EQ(Data().IsFlagIsOn(thrown), !c.kept) << "throw flag";
  EXPECT_TRUE(log.Contains("フラグ追加 = " + ToString(c.kept ? give : thrown)));
  EXPECT_FLOAT_EQ(Data().Love(), 3000 + c.love);
  EXPECT_FLOAT_EQ(Data().Parts(), c.parts);
  const auto& held = Data().ListPresent();
  EXPECT_EQ(std::count(held.begin(), held.end(), c.present), 0) << "it left the inventory";
  Seconds(0.6f);
  EXPECT_EQ(ItemsInRoom(c.present), c.kept ? 1 : 0) << "it stays in the room only if she kept it";

  // Its card now says what became of it, and it cannot be given again.
  PageTo(c.present);
  EXPECT_EQ(Caption(), c.kept ? "プレゼントずみ" : "処分しました");
  EXPECT_FALSE(Clickable("Button_Present"));
}

INSTANTIATE_TEST_SUITE_P(EveryPresent, PresentTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return ToString(info.param.present); });

TEST_F(Presents, CardsShowWhatHeHoldsWhatIsSettledAndWhatIsStillToFind) {
  Data().AddPresent(P::Ring);
  Data().AddGameFlag(GameFlag::Gived_Kuma);
  Data().AddGameFlag(GameFlag::Throw_Flower);
  OpenPanel();
  struct Shown {
    P present;
    const char* title;
    const char* caption;
    bool clickable;
    bool silhouette;
  };
  // One card for each situation: thrown away, given and kept, held, and not yet found. They stand
  // in paging order, so PageTo moves right by a single card between them.
  const Shown shown[] = {{P::Flower, "花", "処分しました", false, false},
                         {P::Kuma, "くまのぬいぐるみ", "プレゼントずみ", false, false},
                         {P::Ring, "ゆびわ", "プレゼントする", true, false},
                         {P::SnowDome, "???", "持っていません", false, true}};
  for (const Shown& s : shown) {
    PageTo(s.present);
    EXPECT_EQ(Card()->_TextTitle->text(), s.title);
    EXPECT_EQ(Caption(), s.caption);
    EXPECT_EQ(Clickable("Button_Present"), s.clickable) << s.title;
    EXPECT_EQ(Card()->_TextHatena->activeSelf(), s.silhouette) << s.title;
    EXPECT_EQ(Card()->_ImageItem->color.r, s.silhouette ? 0.0f : 1.0f) << s.title;
    // The sprite must be the present's own even for a card not yet found, which hides it only by
    // colouring it black. A missing sprite fails the comparison instead of being dereferenced.
    EXPECT_EQ(Card()->_ImageItem->sprite ? Card()->_ImageItem->sprite->name : std::string(),
              Constants::GetPresentItemFileName(s.present));
  }
}

TEST_F(Presents, PagingWrapsAtBothEnds) {
  OpenPanel();
  EXPECT_EQ(Card()->NowType(), P::Flower) << "the first card";
  Click("Button_L");
  Seconds(0.4f);
  EXPECT_EQ(Card()->NowType(), P::Pendant) << "left from the first card is the last";
  Click("Button_R");
  Seconds(0.4f);
  EXPECT_EQ(Card()->NowType(), P::Flower) << "right from the last card is the first";
  Seconds(0.4f);
  std::vector<Present_MenuItemCR*> cards;
  // Inactive cards are counted too, so one that was merely hidden after sliding out would show up.
  // The extra 0.4 s before this gives the old cards time to be destroyed.
  Cr()->_PresentPanel->GetComponentsInChildren(cards, true);
  EXPECT_EQ(cards.size(), 1u) << "cards that slid out are gone";
}

TEST_F(Presents, ClosingThePanelSavesBothRecords) {
  OpenPanel();
  eng::LogCapture log;
  Click("Button_Back");
  Seconds(0.6f);
  EXPECT_TRUE(log.Contains("Saved GameInfo"));
  EXPECT_TRUE(log.Contains("Saved FixedInfo"));
  ASSERT_TRUE(Data().FlushSaves());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.json"));
}

TEST_F(Presents, KeptPresentsAreBackAtTheNextStartWithoutAnimationAndThePendantHangsOnTheMonitor) {
  // Only the give flags are set and the inventory stays empty, so the presents in the room can
  // come from the flags alone.
  Data().AddGameFlag(GameFlag::Gived_Kuma);
  Data().AddGameFlag(GameFlag::Gived_Pendant);
  Data().AddGameFlag(GameFlag::Gived_Picture);
  StartScene();
  Seconds(1.0f);
  ASSERT_EQ(Cr()->_ListPresentItems.size(), 3u);
  auto item = [&](P p) -> eng::GameObject* {
    for (auto& ref : Cr()->_ListPresentItems)
      if (ref && ref->GetComponent<PresentItemCR>()->GetPresentType() == p) return ref.get();
    return nullptr;
  };
  eng::GameObject* kuma = item(P::Kuma);
  ASSERT_TRUE(kuma);
  EXPECT_TRUE(kuma->IsChildOf(Cr()->_FrontItems.get()));
  EXPECT_TRUE(kuma->GetComponent<eng::Animator>()->IsInState("Shown")) << "there at once, without the drop";
  const eng::Vec3 at = kuma->transform().position();
  EXPECT_NEAR(at.x, -0.56f, 1e-4f);
  EXPECT_NEAR(at.y, -1.032f, 1e-4f);
  auto* sr = kuma->GetComponentInChildren<eng::SpriteRenderer>(true);
  EXPECT_EQ(sr->sortingLayerName(), "Present");
  EXPECT_EQ(item(P::Picture)->GetComponentInChildren<eng::SpriteRenderer>(true)->sortingLayerName(),
            "MainSceneBackground");

  eng::GameObject* pendant = item(P::Pendant);
  ASSERT_TRUE(pendant);
  EXPECT_TRUE(pendant->IsChildOf(Cr()->_Monitor.get())) << "the pendant hangs on the monitor";
  auto* psr = pendant->GetComponentInChildren<eng::SpriteRenderer>(true);
  EXPECT_EQ(psr->sortingLayerName(), "Monitor");
  EXPECT_EQ(psr->sortingOrder, -1);
  // Asks about the whole hierarchy, since the pendant hangs under the monitor and is hidden along
  // with it. The Shown state is therefore checked only after Monitor_Appear has made it active.
  EXPECT_FALSE(pendant->activeInHierarchy()) << "hidden while the monitor is";
  Cr()->Monitor_Appear();
  Seconds(0.3f);
  EXPECT_TRUE(pendant->activeInHierarchy());
  EXPECT_TRUE(pendant->GetComponent<eng::Animator>()->IsInState("Shown")) << "shown with the monitor";
}

TEST_F(Presents, ASecondTapOnTheGiveButtonGivesNothingMore) {
  Data().AddPresent(P::Kuma);
  OpenPanel();
  PageTo(P::Kuma);
  eng::LogCapture log;
  Click("Button_Present");
  // Click has run just 2 frames, so the button must close at once and not only when the panel goes
  // away. After 2 s there must be a single start line in the log and a single bear in the room.
  EXPECT_FALSE(Clickable("Button_Present")) << "the card takes one hand-over";
  Tap(0.5f, 0.9f);
  Seconds(2.0f);
  EXPECT_EQ(log.Count("プレゼントイベント開始"), 1);
  EXPECT_EQ(ItemsInRoom(P::Kuma), 1);
}

TEST_F(Presents, ACardWithoutAReceiverGivesNothing) {
  Data().AddPresent(P::Flower);
  OpenPanel();
  // The card hands the present over through this reference. Without it the press must only log a
  // message: no present becomes the current one and the giving state 4 is not entered.
  Card()->EventReceiver.reset();
  eng::LogCapture log;
  Click("Button_Present");
  Seconds(0.3f);
  EXPECT_TRUE(log.Contains("IReceiveMainMenuEvent Cant't Handle Event!"));
  EXPECT_EQ(Cr()->_NowPresentType, P::Count);
  EXPECT_NE(Cr()->State(), 4);
}

TEST_F(Presents, TheEndOfAGivingWithThePresentNoLongerHeldOnlyResetsTheMode) {
  StartScene();
  Seconds(1.0f);
  Cr()->_NowPresentType = P::Wine;
  // The talk's events are sent by hand with Wine neither in the inventory nor in the room. The
  // first must still set the throw flag, and the second must reset the present to P::Count and the
  // state to 3 with an empty item list.
  Cr()->FukidashiPageStartAndEnded(FukidashiEventType::PresentDisapper);
  EXPECT_TRUE(Data().IsFlagIsOn(GameFlag::Throw_Wine));
  Cr()->FukidashiPageStartAndEnded(FukidashiEventType::GivePresent_Finished);
  EXPECT_EQ(Cr()->_NowPresentType, P::Count);
  EXPECT_EQ(Cr()->State(), 3);
  EXPECT_TRUE(Cr()->_ListPresentItems.empty()) << "nothing to take out of the room";
}

}  // namespace
