// Form1's handlers on a window of plain data. What a toolkit adds (drawing, keys) is tested with
// each front end.
#include "data_window.h"

#include "band_name.h"
#include "pasted_value.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace window {
namespace {

constexpr ColorValue Black = 0x00000000, Silver = 0x00E0E0E0, Gold = 0x0080C0FF,
                     Yellow = 0x0000FFFF, Violet = 0x00C000C0, Red = 0x000000FF;

std::vector<ColorValue> Bands(DataWindow &w) {
    return {w.labels["Label3"].color, w.labels["Label4"].color, w.labels["Label5"].color,
            w.labels["Label6"].color};
}

TEST(Form1Handlers, StartUpFillsTheListsSelectsTheirFirstEntriesAndSilverAndPaintsTheBands) {
    DataWindow w;
    const std::vector<std::string> digits{"negr", "marron", "rojo ",  "naranj", "amari",
                                          "verd", "azul",   "violet", "gris",   "blanc"};
    for (const char *list : {"CB1", "CB2", "CB3"}) {
        EXPECT_EQ(w.lists[list].entries, digits) << list;
        EXPECT_EQ(w.lists[list].position, 0) << list;
    }
    EXPECT_EQ(w.lists["CB4"].entries,
              (std::vector<std::string>{"negr", "marron", "rojo ", "plata ", "or"}));
    EXPECT_EQ(w.lists["CB4"].position, 3);
    EXPECT_EQ(Bands(w), (std::vector<ColorValue>{Black, Black, Black, Silver}));
    EXPECT_EQ(w.labels["Label1"].text, "");
    EXPECT_EQ(w.labels["Label8"].text, "");
}

TEST(Form1Handlers, ChoicesPaintTheirBandsOnlyAndOkWritesTheResultAndTolerance) {
    DataWindow w;
    w.Choose("CB1", 4);
    w.Choose("CB2", 7);
    w.Choose("CB3", 2);
    w.Choose("CB4", 4);
    EXPECT_EQ(Bands(w), (std::vector<ColorValue>{Yellow, Violet, Red, Gold}));
    EXPECT_EQ(w.labels["Label1"].text, "");
    w.handlers.OK_Click();
    EXPECT_EQ(w.labels["Label1"].text, "R =  4700");
    EXPECT_EQ(w.labels["Label8"].text, "\u00B1 5 %");

    // A later choice repaints but leaves the result until OK is pressed again.
    w.Choose("CB1", 1);
    EXPECT_EQ(w.labels["Label3"].color, 0x00000080u);
    EXPECT_EQ(w.labels["Label1"].text, "R =  4700");
    w.handlers.Click("OK");
    w.handlers.Click("OK");
    EXPECT_EQ(w.labels["Label1"].text, "R =  1700");
}

TEST(Form1Handlers, OkStraightAfterStartReadsZeroAtTenPercent) {
    DataWindow w;
    w.handlers.Click("OK");
    EXPECT_EQ(w.labels["Label1"].text, "R =  0");
    EXPECT_EQ(w.labels["Label8"].text, "\u00B1 10 %");
}

TEST(Form1Handlers, EditingAValueListPreviewsTheBareNumber) {
    struct Row {
        const char *name;
        ListPosition first, second, zeros;
        const char *edited;
        const char *preview;
    };
    // Every value list previews alike; the edited list keeps the position it was given here.
    const Row rows[] = {
        {"first digit", 4, 7, 2, "CB1", "4700"},
        {"second digit", 1, 0, 9, "CB2", "10000000000"},
        {"multiplier", 3, 3, 0, "CB3", "33"},
    };
    for (const Row &row : rows) {
        DataWindow w;
        w.handlers.Click("OK");
        w.lists["CB1"].position = row.first;
        w.lists["CB2"].position = row.second;
        w.lists["CB3"].position = row.zeros;
        w.handlers.Change(row.edited);
        EXPECT_EQ(w.labels["Label1"].text, row.preview) << row.name;
        EXPECT_EQ(w.labels["Label8"].text, "\u00B1 10 %") << row.name << ": tolerance kept";
    }
}

TEST(Form1Handlers, TypingLeavesNoEntrySoThePreviewIsEmptyAndTheBandKeepsItsColour) {
    DataWindow w;
    w.handlers.Click("OK");
    w.Type("CB1");
    EXPECT_EQ(w.labels["Label1"].text, "");
    EXPECT_EQ(w.labels["Label8"].text, "\u00B1 10 %");
    EXPECT_EQ(w.labels["Label3"].color, Black);
}

TEST(Form1Handlers, ToleranceListWithNoEntryMakesOkChangeNothingAndItsEditsTriggerNothing) {
    DataWindow w;
    w.Choose("CB1", 4);
    w.Type("CB4");
    EXPECT_EQ(w.labels["Label1"].text, "");
    w.handlers.Click("OK");
    EXPECT_EQ(w.labels["Label1"].text, "");
    EXPECT_EQ(w.labels["Label8"].text, "");
    EXPECT_EQ(w.labels["Label6"].color, Silver);
}

TEST(Form1Handlers, SalirUnloadsTheWindow) {
    DataWindow w;
    EXPECT_FALSE(w.unloaded);
    w.handlers.Click("Esc");
    EXPECT_TRUE(w.unloaded);
}

// Five and six bands: the lists the menu's band counts add, and what they read.

constexpr ColorValue Brown = 0x00000080, Green = 0x0000FF00, Blue = 0x00FF0000, White = 0x00FFFFFF;

const std::vector<std::string> DigitWords{"negr", "marron", "rojo ",  "naranj", "amari",
                                          "verd", "azul",   "violet", "gris",   "blanc"};

std::vector<std::string> WithWords(std::vector<std::string> words,
                                   std::initializer_list<const char *> more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// Sets every list as a user's choices do, in the order given.
void ChooseAll(DataWindow &w,
               std::initializer_list<std::pair<const char *, ListPosition>> choices) {
    for (const auto &[list, position] : choices)
        w.Choose(list, position);
}

TEST(Form1BandCounts, EachCountFillsItsListsFromItsTablesAndStartsANewListAtItsFirstEntry) {
    struct Row {
        int bandCount;
        std::vector<std::string> lists;
        std::vector<std::string> multiplier, tolerance;
    };
    const std::vector<std::string> tolerance4{"negr", "marron", "rojo ", "plata ", "or"};
    const std::vector<std::string> multiplier5 = WithWords(DigitWords, {"or", "plata "});
    const std::vector<std::string> tolerance5 =
        WithWords(tolerance4, {"verd", "azul", "violet", "gris"});
    const Row rows[] = {
        {5, {"CB1", "CB2", "CB3", "CB4", "CB5"}, multiplier5, tolerance5},
        {6, {"CB1", "CB2", "CB3", "CB4", "CB5", "CB6"}, multiplier5, tolerance5},
        {4, {"CB1", "CB2", "CB3", "CB4"}, DigitWords, tolerance4},
    };
    for (const Row &row : rows) {
        DataWindow w;
        w.handlers.BandCount_Click(row.bandCount);
        EXPECT_EQ(w.shownBandCount, row.bandCount);
        EXPECT_EQ(w.handlers.BandCount(), row.bandCount);
        std::vector<std::string> shown;
        for (const auto &[name, list] : w.lists)
            shown.push_back(name);
        EXPECT_EQ(shown, row.lists) << row.bandCount;
        EXPECT_EQ(w.lists["CB3"].entries, row.multiplier) << row.bandCount;
        EXPECT_EQ(w.lists["CB4"].entries, row.tolerance) << row.bandCount;
        EXPECT_EQ(w.lists["CB4"].position, 3) << row.bandCount << ": silver stays chosen";
        if (row.bandCount >= 5) {
            EXPECT_EQ(w.lists["CB5"].entries, DigitWords);
            EXPECT_EQ(w.lists["CB5"].position, 0);
            EXPECT_EQ(w.labels["Label15"].color, Black) << "the third digit's band is painted";
        }
        if (row.bandCount == 6) {
            EXPECT_EQ(w.lists["CB6"].entries,
                      (std::vector<std::string>(DigitWords.begin(), DigitWords.end() - 1)));
            EXPECT_EQ(w.lists["CB6"].position, 0);
            EXPECT_EQ(w.labels["Label17"].color, Black) << "the coefficient's band is painted";
        }
    }
}

TEST(Form1BandCounts, OkWritesThreeDigitsFractionalMultipliersToleranceAndCoefficient) {
    struct Row {
        const char *name;
        int bandCount;
        std::initializer_list<std::pair<const char *, ListPosition>> choices;
        const char *result, *tolerance, *coefficient;
    };
    const Row rows[] = {
        {"4750 at 1 %",
         5,
         {{"CB1", 4}, {"CB2", 7}, {"CB5", 5}, {"CB3", 1}, {"CB4", 1}},
         "R =  4750",
         "\u00B1 1 %",
         ""},
        {"gold: 47,5",
         5,
         {{"CB1", 4}, {"CB2", 7}, {"CB5", 5}, {"CB3", 10}, {"CB4", 5}},
         "R =  47,5",
         "\u00B1 0,5 %",
         ""},
        {"silver: 0,47",
         5,
         {{"CB1", 0}, {"CB2", 4}, {"CB5", 7}, {"CB3", 11}, {"CB4", 8}},
         "R =  0,47",
         "\u00B1 0,05 %",
         ""},
        {"999 G",
         5,
         {{"CB1", 9}, {"CB2", 9}, {"CB5", 9}, {"CB3", 9}, {"CB4", 6}},
         "R =  999000000000",
         "\u00B1 0,25 %",
         ""},
        {"six: 50 ppm/K",
         6,
         {{"CB1", 1}, {"CB2", 0}, {"CB5", 0}, {"CB3", 3}, {"CB4", 7}, {"CB6", 2}},
         "R =  100000",
         "\u00B1 0,1 %",
         "50 ppm/K"},
        {"six: 15 ppm/K",
         6,
         {{"CB1", 2}, {"CB2", 2}, {"CB5", 1}, {"CB3", 10}, {"CB4", 2}, {"CB6", 3}},
         "R =  22,1",
         "\u00B1 2 %",
         "15 ppm/K"},
        {"six: 1 ppm/K",
         6,
         {{"CB1", 1}, {"CB2", 2}, {"CB5", 0}, {"CB3", 11}, {"CB4", 0}, {"CB6", 8}},
         "R =  1,2",
         "\u00B1 20 %",
         "1 ppm/K"},
    };
    for (const Row &row : rows) {
        DataWindow w;
        w.handlers.BandCount_Click(row.bandCount);
        ChooseAll(w, row.choices);
        w.handlers.Click("OK");
        EXPECT_EQ(w.labels["Label1"].text, row.result) << row.name;
        EXPECT_EQ(w.labels["Label8"].text, row.tolerance) << row.name;
        EXPECT_EQ(w.labels["Label18"].text, row.coefficient) << row.name;
    }
}

TEST(Form1BandCounts, ChoicesPaintTheBandsOfTheirOwnTables) {
    DataWindow w;
    w.handlers.BandCount_Click(6);
    ChooseAll(w, {{"CB1", 1}, {"CB2", 0}, {"CB5", 6}, {"CB3", 10}, {"CB4", 5}, {"CB6", 9 - 1}});
    EXPECT_EQ(w.labels["Label3"].color, Brown);
    EXPECT_EQ(w.labels["Label4"].color, Black);
    EXPECT_EQ(w.labels["Label15"].color, Blue);
    EXPECT_EQ(w.labels["Label5"].color, Gold) << "a gold multiplier";
    EXPECT_EQ(w.labels["Label6"].color, Green) << "a 0,5 % tolerance";
    EXPECT_EQ(w.labels["Label17"].color, 0x00C0C0C0u) << "1 ppm/K is grey";
    w.Choose("CB3", 11);
    EXPECT_EQ(w.labels["Label5"].color, Silver) << "a silver multiplier";
    w.Choose("CB6", 12);
    EXPECT_EQ(w.labels["Label17"].color, 0x00C0C0C0u) << "no such row: the band keeps its colour";
}

TEST(Form1BandCounts, EditingTheThirdDigitOrAFractionalMultiplierPreviews) {
    struct Row {
        const char *name;
        ListPosition first, second, third, multiplier;
        const char *edited;
        const char *preview;
    };
    const Row rows[] = {
        {"third digit", 4, 7, 5, 2, "CB5", "47500"},
        {"first digit, gold", 1, 0, 0, 10, "CB1", "10"},
        {"multiplier, silver", 3, 3, 2, 11, "CB3", "3,32"},
        {"third digit typed", 3, 3, -1, 0, "CB5", ""},
    };
    for (const Row &row : rows) {
        DataWindow w;
        w.handlers.BandCount_Click(5);
        w.lists["CB1"].position = row.first;
        w.lists["CB2"].position = row.second;
        w.lists["CB5"].position = row.third;
        w.lists["CB3"].position = row.multiplier;
        w.handlers.Change(row.edited);
        EXPECT_EQ(w.labels["Label1"].text, row.preview) << row.name;
    }
}

TEST(Form1BandCounts, AListWithNoEntryMakesOkChangeNothing) {
    for (const char *typed : {"CB5", "CB6", "CB4"}) {
        DataWindow w;
        w.handlers.BandCount_Click(6);
        w.handlers.Click("OK");
        ASSERT_EQ(w.labels["Label1"].text, "R =  0");
        w.Choose("CB1", 4);
        w.Type(typed);
        const std::string preview = w.labels["Label1"].text;
        w.handlers.Click("OK");
        EXPECT_EQ(w.labels["Label1"].text, preview) << typed;
        EXPECT_EQ(w.labels["Label8"].text, "\u00B1 10 %") << typed;
        EXPECT_EQ(w.labels["Label18"].text, "250 ppm/K") << typed;
    }
}

TEST(Form1BandCounts, SwitchingKeepsEveryChoiceThatStaysAndTheStartUpEntryForALostOne) {
    struct Row {
        const char *name;
        int from, to;
        std::initializer_list<std::pair<const char *, ListPosition>> choices;
        std::map<std::string, ListPosition> positions;
        std::map<std::string, ColorValue> bands;
    };
    const Row rows[] = {
        {"four to five",
         4,
         5,
         {{"CB1", 4}, {"CB2", 7}, {"CB3", 2}, {"CB4", 4}},
         {{"CB1", 4}, {"CB2", 7}, {"CB5", 0}, {"CB3", 2}, {"CB4", 4}},
         {{"Label3", Yellow},
          {"Label4", Violet},
          {"Label15", Black},
          {"Label5", Red},
          {"Label6", Gold}}},
        {"five to six",
         5,
         6,
         {{"CB5", 5}, {"CB3", 10}, {"CB4", 8}},
         {{"CB1", 0}, {"CB2", 0}, {"CB5", 5}, {"CB3", 10}, {"CB4", 8}, {"CB6", 0}},
         {{"Label15", Green}, {"Label5", Gold}, {"Label6", 0x00C0C0C0}, {"Label17", Black}}},
        {"six to five",
         6,
         5,
         {{"CB5", 9}, {"CB6", 4}, {"CB3", 11}},
         {{"CB1", 0}, {"CB2", 0}, {"CB5", 9}, {"CB3", 11}, {"CB4", 3}},
         {{"Label15", White}, {"Label5", Silver}}},
        {"five to four: gold and a precision tolerance give way",
         5,
         4,
         {{"CB1", 2}, {"CB2", 2}, {"CB3", 10}, {"CB4", 7}},
         {{"CB1", 2}, {"CB2", 2}, {"CB3", 0}, {"CB4", 3}},
         {{"Label3", Red}, {"Label4", Red}, {"Label5", Black}, {"Label6", Silver}}},
        {"six to four: a multiplier and tolerance four bands have",
         6,
         4,
         {{"CB3", 9}, {"CB4", 1}, {"CB6", 2}},
         {{"CB1", 0}, {"CB2", 0}, {"CB3", 9}, {"CB4", 1}},
         {{"Label5", White}, {"Label6", Brown}}},
        {"four to six",
         4,
         6,
         {{"CB3", 5}},
         {{"CB1", 0}, {"CB2", 0}, {"CB5", 0}, {"CB3", 5}, {"CB4", 3}, {"CB6", 0}},
         {{"Label5", Green}, {"Label15", Black}, {"Label17", Black}}},
    };
    for (const Row &row : rows) {
        DataWindow w;
        w.handlers.BandCount_Click(row.from);
        ChooseAll(w, row.choices);
        w.handlers.BandCount_Click(row.to);
        std::map<std::string, ListPosition> positions;
        for (const auto &[name, list] : w.lists)
            positions[name] = list.position;
        EXPECT_EQ(positions, row.positions) << row.name;
        for (const auto &[band, color] : row.bands)
            EXPECT_EQ(w.labels[band].color, color) << row.name << ": " << band;
    }
}

TEST(Form1BandCounts, SwitchingLeavesTheResultUntilOkAndDropsTheCoefficientWithTheSixthBand) {
    DataWindow w;
    w.handlers.BandCount_Click(6);
    ChooseAll(w, {{"CB1", 4}, {"CB2", 7}, {"CB5", 5}, {"CB3", 10}, {"CB4", 1}, {"CB6", 1}});
    w.handlers.Click("OK");
    ASSERT_EQ(w.labels["Label18"].text, "100 ppm/K");
    w.handlers.BandCount_Click(5);
    EXPECT_EQ(w.labels["Label1"].text, "R =  47,5");
    EXPECT_EQ(w.labels["Label8"].text, "\u00B1 1 %");
    EXPECT_FALSE(w.labels.contains("Label18")) << "five bands have no coefficient line";
    w.handlers.Click("OK");
    EXPECT_EQ(w.labels["Label1"].text, "R =  47,5");
    w.handlers.BandCount_Click(4);
    w.handlers.Click("OK");
    EXPECT_EQ(w.labels["Label1"].text, "R =  47") << "the gold multiplier gave way to black";
}

TEST(Form1BandCounts, TheShownCountOrOneThatIsNotOfferedChangesNothing) {
    for (int count : {4, 3, 7, 0}) {
        DataWindow w;
        w.Choose("CB1", 6);
        w.Choose("CB4", 2);
        w.handlers.BandCount_Click(count);
        EXPECT_EQ(w.handlers.BandCount(), 4) << count;
        EXPECT_EQ(w.lists.size(), 4u) << count;
        EXPECT_EQ(w.lists["CB1"].position, 6) << count;
        EXPECT_EQ(w.lists["CB4"].position, 2) << count;
        EXPECT_EQ(w.lists["CB4"].entries.size(), 5u) << count;
    }
}

TEST(Form1BandCounts, TheNewListsRunTheirHandlersByName) {
    DataWindow w;
    w.handlers.BandCount_Click(6);
    w.lists["CB5"].position = 2;
    w.handlers.Click("CB5");
    EXPECT_EQ(w.labels["Label15"].color, Red);
    w.lists["CB6"].position = 6;
    w.handlers.Click("CB6");
    EXPECT_EQ(w.labels["Label17"].color, Blue);
    w.lists["CB5"].position = 1;
    w.handlers.Change("CB5");
    EXPECT_EQ(w.labels["Label1"].text, "1");
    w.handlers.Click("OK");
    w.handlers.Change("CB6");
    EXPECT_EQ(w.labels["Label1"].text, "R =  1") << "the coefficient does not preview";
}

// Pegar valor: the handler lays out the bands the pasted text needs and reads it as OK does.

using Positions = std::map<std::string, ListPosition>;

Positions ListPositions(const DataWindow &w) {
    Positions positions;
    for (const auto &[name, list] : w.lists)
        positions[name] = list.position;
    return positions;
}

struct PasteRow {
    const char *name;
    int shown;
    const char *text;
    int bandCount;
    Positions positions;
    const char *result, *tolerance, *coefficient;
};

void ExpectPasted(const PasteRow &row) {
    DataWindow w;
    w.handlers.BandCount_Click(row.shown);
    EXPECT_EQ(w.handlers.PasteValue_Click(row.text), std::nullopt) << row.name;
    EXPECT_EQ(w.handlers.BandCount(), row.bandCount) << row.name;
    EXPECT_EQ(ListPositions(w), row.positions) << row.name;
    EXPECT_EQ(w.labels["Label1"].text, row.result) << row.name;
    EXPECT_EQ(w.labels["Label8"].text, row.tolerance) << row.name;
    EXPECT_EQ(w.labels["Label18"].text, row.coefficient) << row.name;
}

TEST(Form1Paste, SetsTheListsAsTheirBandsAndPressesOkWithTheBandsTheValueNeeds) {
    const PasteRow rows[] = {
        {"two digits stay with four bands",
         4,
         "4K7",
         4,
         {{"CB1", 4}, {"CB2", 7}, {"CB3", 2}, {"CB4", 3}},
         "R =  4700",
         "\u00B1 10 %",
         ""},
        {"three digits show five bands",
         4,
         "4k75 \u00B1 1 %",
         5,
         {{"CB1", 4}, {"CB2", 7}, {"CB5", 5}, {"CB3", 1}, {"CB4", 1}},
         "R =  4750",
         "\u00B1 1 %",
         ""},
        {"six bands stay six, the coefficient as it was",
         6,
         "R47",
         6,
         {{"CB1", 0}, {"CB2", 4}, {"CB5", 7}, {"CB3", 11}, {"CB4", 3}, {"CB6", 0}},
         "R =  0,47",
         "\u00B1 10 %",
         "250 ppm/K"},
    };
    for (const PasteRow &row : rows)
        ExpectPasted(row);
}

// IEC 60062: brown is 100 ppm/K.
TEST(Form1Paste, ATemperatureCoefficientShowsSixBands) {
    const PasteRow rows[] = {
        {"typed as the panel writes it, into four bands",
         4,
         "4,7 k\u03A9 \u00B1 1 % 100 ppm/K",
         6,
         {{"CB1", 4}, {"CB2", 7}, {"CB5", 0}, {"CB3", 1}, {"CB4", 1}, {"CB6", 1}},
         "R =  4700",
         "\u00B1 1 %",
         "100 ppm/K"},
        {"a bill of materials' line, into five",
         5,
         "10k 0603 1% 100ppm",
         6,
         {{"CB1", 1}, {"CB2", 0}, {"CB5", 0}, {"CB3", 2}, {"CB4", 1}, {"CB6", 1}},
         "R =  10000",
         "\u00B1 1 %",
         "100 ppm/K"},
    };
    for (const PasteRow &row : rows)
        ExpectPasted(row);
}

TEST(Form1Paste, ATextTheBandsCannotShowChangesNothingAndSaysWhy) {
    for (const char *text : {"4k751", "hola", ""}) {
        DataWindow w;
        w.Choose("CB1", 6);
        w.handlers.Click("OK");
        const Positions before = ListPositions(w);
        const auto refusal = w.handlers.PasteValue_Click(text);
        ASSERT_TRUE(refusal) << text;
        EXPECT_EQ(*refusal, colorcode::ReadPastedValue(text, ",", 4).refusal) << text;
        EXPECT_EQ(w.handlers.BandCount(), 4) << text;
        EXPECT_EQ(ListPositions(w), before) << text;
        EXPECT_EQ(w.labels["Label1"].text, "R =  60") << text;
    }
}

TEST(Form1Menu, CopiarIsOfferedWhileThePanelShowsAValueAndPegarValorWhileThereIsText) {
    const auto offered = [](const DataWindow &w, bool clipboardHoldsText) {
        std::vector<bool> entries;
        for (const MenuEntry &entry : Form1Menu)
            entries.push_back(w.handlers.Offers(entry, clipboardHoldsText));
        return entries;
    };
    DataWindow w;
    EXPECT_EQ(offered(w, false), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(offered(w, true), (std::vector<bool>{false, true, true, true, true}));
    w.Choose("CB1", 3);
    w.handlers.Change("CB1");
    EXPECT_EQ(offered(w, false)[0], true) << "a preview is copied";
    w.Type("CB2");
    EXPECT_EQ(offered(w, false)[0], false) << "a list with no entry: no value";
    w.handlers.Click("OK");
    EXPECT_EQ(offered(w, false)[0], false) << "nor does OK write one";
    w.Choose("CB2", 0);
    w.handlers.Click("OK");
    EXPECT_EQ(offered(w, false)[0], true);
}

// Screen readers hear the panel's words after an OK that changed it, a paste's included.
TEST(Form1Announcements, AnOkThatChangedThePanelIsHeardOnceInItsWords) {
    DataWindow w;
    w.handlers.Click("OK");
    w.handlers.Click("OK");
    EXPECT_EQ(w.announced, (std::vector<std::string>{"R =  0 \u03A9 \u00B1 10 %"}));
    w.handlers.PasteValue_Click("4K7 \u00B1 1 %");
    EXPECT_EQ(w.announced.back(), "R =  4700 \u03A9 \u00B1 1 %");
    w.Type("CB4");
    w.Choose("CB1", 5);
    w.handlers.Click("OK");
    EXPECT_EQ(w.announced.size(), 2u) << "a tolerance list with no entry: OK says nothing";
    w.handlers.BandCount_Click(6);
    w.handlers.PasteValue_Click("1k \u00B1 1 %");
    EXPECT_EQ(w.announced.back(), "R =  1000 \u03A9 \u00B1 1 % 250 ppm/K");
}

// What a band tells screen readers follows the row its colour came from.
TEST(Form1BandShows, EachBandKnowsTheRowItWasPaintedFrom) {
    DataWindow w;
    EXPECT_EQ(w.handlers.BandShows("Label6"), 3) << "silver at start";
    w.Choose("CB2", 7);
    w.Type("CB2");
    EXPECT_EQ(w.handlers.BandShows("Label4"), 7) << "typing leaves the band as it was";

    w.handlers.BandCount_Click(5);
    w.Choose("CB3", 10);
    EXPECT_EQ(w.handlers.BandShows("Label5"), 10) << "gold";
    w.Type("CB3");
    w.handlers.BandCount_Click(4);
    EXPECT_EQ(w.labels["Label5"].color, Gold) << "no entry chosen: the band keeps its gold";
    EXPECT_EQ(w.handlers.BandShows("Label5"), -1) << "which four bands' multiplier lacks";
    EXPECT_EQ(w.handlers.BandShows("Label15"), -1) << "the third digit's band went";
    const FormLayout &four = *Form1Layout(4);
    EXPECT_EQ(BandName(four, four.bands[2], w.handlers.BandShows("Label5"), ","), "No. de ceros");
    EXPECT_EQ(BandName(four, four.bands[1], w.handlers.BandShows("Label4"), ","),
              "2a cifra: violet, 7");
}

} // namespace
} // namespace window
