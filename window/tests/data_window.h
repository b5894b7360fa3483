// A window of plain data for Form1's handlers: lists that hold entries and a position, labels that
// hold a text and a colour, and the words screen readers were told. No toolkit.
#pragma once

#include "form1_handlers.h"
#include "form_layouts.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace window {

using colorcode::ColorValue;
using colorcode::ListPosition;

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
    void Announce(std::string_view words) override { announced.emplace_back(words); }
    void Unload() override { unloaded = true; }
    std::string DecimalSeparator() const override { return ","; }

    std::map<std::string, List> lists;
    std::map<std::string, Label> labels;
    std::vector<std::string> announced;
    bool unloaded = false;
    int shownBandCount = 4;
    Form1Handlers handlers{*this};
};

} // namespace window
