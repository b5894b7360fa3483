// Form1's handlers on a window of plain data: lists that hold entries and a position, labels that
// hold a text and a colour. What a toolkit adds (drawing, keys) is tested with each front end.
#include "form1_handlers.h"

#include <gtest/gtest.h>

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

    void AddItem(std::string_view list, std::string_view text) override {
        lists[std::string(list)].entries.emplace_back(text);
    }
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

} // namespace
} // namespace window
