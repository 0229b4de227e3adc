#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/ArticleModel.h"
#include "context/Descriptions.h"

namespace {

SideList TestSides() {
  SideList sides;
  sides.AddLines("Hullbury\nOxley Town\nArdens\nWessex\nNorland\nGermany\nNew Zealand\n");
  return sides;
}

// The description that the words of `sentence` from its `from`-th token on make, as "trait key".
std::string DescriptionIn(const std::string& sentence, std::size_t from) {
  const SideList sides = TestSides();
  const SentenceModel model(sentence, sides);
  const auto placed = DescriptionFrom(model, from, model.Size());
  if (!placed) return "-";
  const char* traits[] = {"nation", "seed", "age", "rank", "champion"};
  return std::string(traits[static_cast<int>(placed->description.trait)]) + " " +
         std::string(placed->description.key);
}

TEST(DescriptionFrom, ReadsTheWordsThatStandForAPlayer) {
  struct Case {
    std::string sentence;
    std::size_t from;
    std::string description;
  };
  const Case cases[] = {
      {"later the Spaniard won", 1, "nation Spanish"},
      {"later the American won", 1, "nation American"},
      {"later the sixth seed won", 1, "seed sixth"},
      {"later the top seed won", 1, "seed first"},
      {"later the number two seed won", 1, "seed second"},
      {"later the 17-year-old won", 1, "age 17"},
      {"later the world number one won", 1, "rank first"},
      {"later the world No 1 won", 1, "rank first"},
      {"later the defending champion won", 1, "champion champion"},
      // A name, a verb or a mark ends the search; a plain noun is no description.
      {"later the Spaniard Rui Costa won", 1, "nation Spanish"},
      {"later Rui Costa won", 1, "-"},
      {"later the player won", 1, "-"},
      {"later , the Spaniard won", 1, "-"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DescriptionIn(c.sentence, c.from), c.description) << c.sentence;
}

// Has `article` learn `sentences` in text order; `models` keeps what it learnt from.
void LearnAll(ArticleModel& article, const std::vector<std::string>& sentences,
              const SideList& sides, std::vector<SentenceModel>& models) {
  models.reserve(sentences.size());
  for (const std::string& sentence : sentences) {
    article.Learn(models.emplace_back(sentence, sides), models.size());
  }
}

// The side that the article, after reading `sentences`, knows by the description at the first
// token of `description`.
std::string DescribedAfter(const std::vector<std::string>& sentences,
                           const std::string& description, std::string_view other = {}) {
  const SideList sides = TestSides();
  ArticleModel article(sides);
  std::vector<SentenceModel> models;
  LearnAll(article, sentences, sides, models);
  const SentenceModel asked(description, sides);
  const auto placed = DescriptionFrom(asked, 0, asked.Size());
  if (!placed) return "no description";
  const auto side = article.Described(placed->description, other);
  return side ? std::string(side->name) : "-";
}

TEST(ArticleModel, LearnsWhatTheTextSaysOfEachNamedSide) {
  struct Case {
    std::vector<std::string> sentences;
    std::string description;
    std::string side;
  };
  const Case cases[] = {
      {{"Spanish fifth seed Ana Ruiz reached the final."}, "the Spaniard", "Ana Ruiz"},
      {{"Spanish fifth seed Ana Ruiz reached the final."}, "the fifth seed", "Ana Ruiz"},
      {{"Petra Vogel (Germany) reached the final."}, "the German", "Petra Vogel"},
      {{"Petra Vogel of Germany reached the final."}, "the German", "Petra Vogel"},
      {{"Ian Dale of New Zealand reached the final."}, "the Kiwi", "Ian Dale"},
      {{"Germany's Petra Vogel reached the final."}, "the German", "Petra Vogel"},
      {{"Lena Holm, 17, reached the final."}, "the 17-year-old", "Lena Holm"},
      {{"Lena Holm, the third seed, reached the final."}, "the third seed", "Lena Holm"},
      {{"World number one Lena Holm reached the final."}, "the world number one", "Lena Holm"},
      {{"Defending champion Lena Holm reached the final."}, "the champion", "Lena Holm"},
      {{"Top seed Lena Holm reached the final."}, "the top seed", "Lena Holm"},
      // A side named after its nation is what its nation's word stands for.
      {{"France arrive on Friday."}, "the French", "France"},
      // The latest so described.
      {{"Swiss Ugo Moser won.", "Swiss Ivo Kunz lost."}, "the Swiss", "Ivo Kunz"},
      // A verb between the nation's word and the name ends the phrase.
      {{"the Irish beat Norland in 1994."}, "the Irish", "-"},
      // Nothing said, nothing known: the article invents no one.
      {{"Ana Ruiz reached the final."}, "the Spaniard", "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DescribedAfter(c.sentences, c.description), c.side) << c.sentences.front();
  }
}

TEST(ArticleModel, ANameOfHerCountryTellsHerNation) {
  // Whether "of Germany" is part of her name is for the sentence's spans to say.
  EXPECT_TRUE(DescribedAfter({"Petra Vogel of Germany reached the final."}, "the German")
                  .starts_with("Petra Vogel"));
}

TEST(ArticleModel, TheLatestInTheTextCountsWhateverTheOrderOfLearning) {
  const SideList sides = TestSides();
  const SentenceModel earlier("Swiss Ugo Moser won.", sides);
  const SentenceModel later("Swiss Ivo Kunz lost.", sides);
  const SentenceModel asked("the Swiss", sides);
  const Description swiss = DescriptionFrom(asked, 0, asked.Size())->description;
  ArticleModel article(sides);
  article.Learn(later, 200);
  article.Learn(earlier, 100);
  EXPECT_EQ(article.Described(swiss, {})->name, "Ivo Kunz");
  EXPECT_EQ(article.Described(swiss, "Ivo Kunz")->name, "Ugo Moser");
  article.Learn(earlier, 300);
  EXPECT_EQ(article.Described(swiss, {})->name, "Ugo Moser");
}

TEST(ArticleModel, NeverGivesTheSideADescriptionMustNotBe) {
  const std::vector<std::string> sentences = {"Swiss Ugo Moser won.", "Swiss Ivo Kunz lost."};
  EXPECT_EQ(DescribedAfter(sentences, "the Swiss", "Ivo Kunz"), "Ugo Moser");
  EXPECT_EQ(DescribedAfter({"Swiss Ugo Moser won."}, "the Swiss", "Ugo Moser"), "-");
}

TEST(ArticleModel, TheMainSidesAreTheHeadlinesAndTheOpeningSentences) {
  struct Case {
    std::string text;
    std::vector<std::string> main;
  };
  const Case cases[] = {
      {"Hullbury edge Ardens\n\nHullbury beat Ardens on Sunday.\n", {"Hullbury", "Ardens"}},
      // Listed sides come before the people a headline names.
      {"Moser hails Hullbury\n\nUgo Moser saw Hullbury beat Wessex.\nLater Oxley Town lost.\n",
       {"Hullbury", "Wessex"}},
      // One listed side is paired with no unknown name.
      {"Hale hails Hullbury\n\nBoss Ian Hale saw Hullbury beat Kelso Rovers.\n", {"Hullbury"}},
      // Without a listed side, whoever is named first.
      {"Moser beats Kunz\n\nUgo Moser beat Ivo Kunz in the final.\n", {"Moser", "Kunz"}},
      // Names of both the headline and the opening first, then the opening's.
      {"Moser wins in Dubai\n\nUgo Moser beat Ivo Kunz in the final.\n", {"Moser", "Ivo Kunz"}},
      // Where it was played and the event's name are no sides.
      {"Ruiz wins in Memphis\n\nAna Ruiz beat Petra Vogel 6-3 6-4 in Memphis.\n",
       {"Ruiz", "Petra Vogel"}},
      {"Memphis Open: Ruiz through\n\nAna Ruiz beat Petra Vogel at Memphis on Sunday.\n",
       {"Ruiz", "Petra Vogel"}},
      // A listed side stays one after "at", where it is the one played; after "in" it is a city.
      {"Hullbury win at Ardens\n\nHullbury beat Ardens 2-1.\n", {"Hullbury", "Ardens"}},
      {"Wessex v Ardens preview\n\nWessex won 24-18 in Hullbury last year.\n",
       {"Wessex", "Ardens"}},
      // A city before an event's word, and the event named for it, are no sides.
      {"Holm into Sydney final\n\nLars Holm reached the final of the Sydney International.\n",
       {"Holm"}},
      {"\n\n\n", {}},
      // Only the start of a text may open it.
      {std::string(70000, '-') + "\nHullbury edge Ardens\n", {}},
      {"", {}},
  };
  const SideList sides = TestSides();
  for (const Case& c : cases) {
    ArticleModel article(sides);
    article.ReadOpening(c.text);
    std::vector<std::string> main;
    for (const Side& side : article.MainSides()) main.emplace_back(side.name);
    EXPECT_EQ(main, c.main) << c.text;
  }
}

TEST(ArticleModel, TheOpponentIsTheOtherMainSide) {
  const SideList sides = TestSides();
  ArticleModel article(sides);
  article.ReadOpening("Hullbury edge Ardens\n\nHullbury beat Ardens.\n");
  EXPECT_EQ(article.OpponentOf("Hullbury")->name, "Ardens");
  EXPECT_EQ(article.OpponentOf("Ardens")->name, "Hullbury");
  EXPECT_FALSE(article.OpponentOf("Wessex"));
  ArticleModel single(sides);
  single.ReadOpening("Hullbury win\n");
  EXPECT_FALSE(single.OpponentOf("Hullbury"));
}

TEST(ArticleModel, APersonIsOfTheKnownSideNamedBeforeTheirRole) {
  struct Case {
    std::vector<std::string> sentences;
    std::string person;
    std::string side;
  };
  const Case cases[] = {
      {{"Ardens boss Ian Hale was happy."}, "Ian Hale", "Ardens"},
      // A shorter form of the name later, and the latest role in the text.
      {{"Ardens boss Ian Hale was happy."}, "Hale", "Ardens"},
      {{"Ardens boss Ian Hale left.", "Now Wessex coach Ian Hale is back."}, "Hale", "Wessex"},
      // An unknown name before the role, or no role, says nothing of the person.
      {{"Kelso Rovers boss Ian Hale was happy."}, "Hale", "-"},
      {{"Ardens and Ian Hale were happy."}, "Hale", "-"},
  };
  const SideList sides = TestSides();
  for (const Case& c : cases) {
    ArticleModel article(sides);
    std::vector<SentenceModel> models;
    LearnAll(article, c.sentences, sides, models);
    const auto side = article.SideOfPerson(c.person);
    EXPECT_EQ(side ? std::string(side->name) : "-", c.side) << c.sentences.back();
  }
}

TEST(SameSide, OneNameEndsTheOtherAtAWord) {
  EXPECT_TRUE(SameSide("Oxley Town", "Oxley Town"));
  EXPECT_TRUE(SameSide("Manchester United", "United"));
  EXPECT_TRUE(SameSide("United", "Manchester United"));
  EXPECT_FALSE(SameSide("Manchester United", "ted"));
  EXPECT_FALSE(SameSide("Oxley Town", ""));
}

}  // namespace
