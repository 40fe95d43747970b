#include "escape_frame/objects/clue_book.h"

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

constexpr int kClosed = 1;
constexpr int kOpen = 2;
constexpr Plays kCardIntro{2, 8, 9};

class Book {
 public:
  Book(Clip& book, ClueBook rules)
      : book_(book), game_(GameBase::of(book)), record_(game_.record()), rules_(std::move(rules)) {
    book_.onFrame(kClosed, [this] { showClosed(); });
    book_.onFrame(kOpen, [this] { showOpen(); });
  }

 private:
  int pageCount() const { return static_cast<int>(record_.clueArr.size()); }

  /// `cc` is the shut book, which shows only while it holds a page.
  void showClosed() {
    game_.overlays().closed(book_);
    book_["cc"].setVisible(pageCount() > 0);
    book_["cc"].arm(Gesture::Click, [this] {
      if (!game_.overlays().blocks(&Overlay::Blocks::book)) book_.gotoAndStop(kOpen);
    });
  }

  /// On the record of what is open, with the button that puts away what shows.
  void recordOpen(const std::string& closer) {
    game_.overlays().open({.kind = Overlay::Kind::ClueBook,
                           .shownBy = &book_,
                           .closer = game_.pathOf(book_[closer]),
                           .blocks = rules_.blocks,
                           .savedAs = {game_.record().clue_opened},
                           .close = [this] { book_.gotoAndStop(kClosed); }});
  }

  /// `ftn` shuts it; `w1` turns to a newer page, and `w2` to an older.
  void showOpen() {
    recordOpen("ftn");
    shown_.reset();
    book_["ftn"].arm(Gesture::Click, [this] { book_.gotoAndStop(kClosed); });
    book_["w1"].arm(Gesture::Click, [this] { turnTo(shown_.value_or(0) - 1); });
    book_["w2"].arm(Gesture::Click, [this] { turnTo(shown_.value_or(0) + 1); });
    book_["pp"].stop();
    for (const ClueBook::Page& page : rules_.pages) {
      book_["pp"].onFrame(page.number, [this, &page] { showCard(page); });
    }
    butFun();
    foreseeTheNextPages();
  }

  /// Either pager button shows a page at once: the two newest are readied first.
  void foreseeTheNextPages() {
    const Symbol& holder = book_["pp"].symbol();
    std::vector<Stage::Foreseen> pages;
    for (int index = 0; index < std::min(pageCount(), 2); ++index) {
      pages.push_back({&holder, record_.clueArr[index], 1});
    }
    game_.stage().foreseeToo(std::move(pages));
  }

  /// The buttons of the empty spread.
  void butFun() {
    book_["ftn"].show();
    book_["w1"].setVisible(pageCount() >= 1);
    book_["w2"].setVisible(pageCount() >= 2);
    // Where the art has an emblem for each page, the button shows that of the newest.
    Clip* emblem = book_.find("w1.emblem");
    if (emblem && pageCount() >= 1) emblem->gotoAndStop(record_.clueArr.front());
  }

  void turnTo(int index) {
    if (pageCount() == 0) return;  // the last page left while the book lay open
    shown_ = std::clamp(index, 0, pageCount() - 1);
    book_["ftn"].hide();
    book_["w1"].setVisible(pageCount() >= 2);
    book_["pp"].gotoAndStop(record_.clueArr.at(*shown_));
  }

  /// The card plays by itself, and then its `ctn` shuts the book, as the book's own button does.
  void showCard(const ClueBook::Page& page) {
    page.seen = true;
    Clip& card = book_["pp.card"];
    script(card, kCardIntro);
    card.onFrame(kCardIntro.restAt, [this, &card] {
      recordOpen("pp.card.ctn");
      card["ctn"].arm(Gesture::Click, [this] { book_.gotoAndStop(kClosed); });
    });
    perform(card, kCardIntro);
  }

  Clip& book_;
  GameBase& game_;
  GameRecord& record_;
  ClueBook rules_;
  /// The index in `clueArr` of the page shown last since the book was opened.
  std::optional<int> shown_;
};

}  // namespace

void showCluePages(GameBase& game) {
  Clip* book = game.find("book");
  if (book == nullptr) return;
  const bool empty = game.record().clueArr.empty();
  if (Clip* opener = book->find("cc")) {
    opener->setVisible(!empty);
  } else if (empty && book->find("pp.card") == nullptr) {
    book->gotoAndStop(kClosed);  // no spread of nothing
  }
}

void addCluePage(GameBase& game, int page) {
  std::vector<int>& found = game.record().clueArr;
  std::erase(found, page);  // listed twice, it would spoil the next save
  found.insert(found.begin(), page);
  showCluePages(game);
}

void ClueBook::install(ViewObject& object) const {
  object.clip().attach<Book>(object.clip(), *this);
}

void CluePaper::install(ViewObject& object) const {
  object.whenResting([*this, &clip = object.clip(), &game = object.game()] {
    Clip& paper = partOf(clip, piece);
    paper.setVisible(!taken);
    if (taken) return;
    paper.arm(Gesture::Click, [*this, &paper, &game] {
      taken = true;
      paper.disarm();
      paper.hide();
      addCluePage(game, page);
      for (const char* notice : {"tft", "sms"}) playHint(game[notice]);
      if (then) then();
    });
  });
}

Action removingCluePage(GameBase& game, int page) {
  return [&game, page] {
    std::erase(game.record().clueArr, page);
    showCluePages(game);
  };
}

}  // namespace nightlatch
