// Form1's handlers on a window of plain data: lists that hold entries and a position, labels that
// hold a text and a colour. What a toolkit adds (drawing, keys) is tested with each front end.
#include "form1_handlers.h"

#include "form_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <string>
#include <vector>

namespace window {
namespace {

using colorcode::ColorValue;
using colorcode::ListPosition;

constexpr ColorValue Black = 0x00000000, Silver = 0x00E0E0E0, Gold = 0x0080C0FF,
                     Yellow = 0x0000FFFF, Violet = 0x00C000C0, Red = 0x000000FF;

struct List {
    std::vector<std::string> entries;
    ListPosition position = -1;
};

struct Label {
    std::string text;
    ColorValue color = 0x00123456; // none of the tables' colours: a band nobody painted
};

class DataWindow : public FormControls {
public:
    DataWindow() { handlers.Form_Initialize(); }

    // A user's choice from the open list: the entry is selected and Click runs.
    void Choose(const std::string &list, ListPosition position) {
        lists[list].position = position;
        handlers.Click(list);
    }

    // Typing into the closed list's field: no entry stays selected and Change runs.
    void Type(const std::string &list) {
        lists[list].position = -1;
        handlers.Change(list);
    }

    // Controls the layout lacks go with their state; those it adds come empty and unpainted.
    void ShowLayout(int bandCount) override {
        const FormLayout &layout = *Form1Layout(bandCount);
        std::erase_if(lists, [&](const auto &list) { return !FindControl(layout, list.first); });
        std::erase_if(labels, [&](const auto &label) { return !FindControl(layout, label.first); });
        shownBandCount = bandCount;
    }
    void AddItem(std::string_view list, std::string_view text) override {
        lists[std::string(list)].entries.emplace_back(text);
    }
    void ClearList(std::string_view list) override { lists[std::string(list)] = {}; }
    ListPosition ListIndex(std::string_view list) const override {
        return lists.at(std::string(list)).position;
    }
    void SetListIndex(std::string_view list, ListPosition position) override {
        Choose(std::string(list), position);
    }
    void SetCaption(std::string_view label, std::string_view text) override {
        labels[std::string(label)].text = text;
    }
    void SetBackColor(std::string_view label, ColorValue color) override {
        labels[std::string(label)].color = color;
    }
    void Unload() override { unloaded = true; }
    std::string DecimalSeparator() const override { return ","; }

    std::map<std::string, List> lists;
    std::map<std::string, Label> labels;
    bool unloaded = false;
    int shownBandCount = 4;
    Form1Handlers handlers{*this};
};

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

} // namespace
} // namespace window
