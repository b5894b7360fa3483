#include "form1.h"

#include "color_bands.h"
#include "drop_down_list.h"
#include "form_builder.h"
#include "qt_color.h"
#include "qt_text.h"
#include "reading_aids.h"
#include "resistance.h"
#include "resistor_icon.h"
#include "value_text.h"

#include <QLabel>
#include <QPushButton>

namespace window {

using namespace colorcode;

namespace {

void FillList(DropDownList &list, BandTable table) {
    for (std::string_view text : EntryTexts(table))
        list.AddItem(ToQString(text));
}

void PaintBand(QLabel &band, BandTable table, ListPosition position) {
    if (const auto color = BandColorFor(table, position))
        SetBackground(band, ToQColor(*color));
}

} // namespace

Form1::Form1(ReadingAids aids) {
    BuildWindow(*this, Form1Window, Form1Controls, Form1TabOrder);
    setWindowIcon(ResistorIcon());
    CB1 = &ControlNamed<DropDownList>(*this, "CB1");
    CB2 = &ControlNamed<DropDownList>(*this, "CB2");
    CB3 = &ControlNamed<DropDownList>(*this, "CB3");
    CB4 = &ControlNamed<DropDownList>(*this, "CB4");
    Label1 = &ControlNamed<QLabel>(*this, "Label1");
    Label3 = &ControlNamed<QLabel>(*this, "Label3");
    Label4 = &ControlNamed<QLabel>(*this, "Label4");
    Label5 = &ControlNamed<QLabel>(*this, "Label5");
    Label6 = &ControlNamed<QLabel>(*this, "Label6");
    Label8 = &ControlNamed<QLabel>(*this, "Label8");
    OK = &ControlNamed<QPushButton>(*this, "OK");
    Esc = &ControlNamed<QPushButton>(*this, "Esc");

    connect(CB1, &DropDownList::Click, this, &Form1::CB1_Click);
    connect(CB2, &DropDownList::Click, this, &Form1::CB2_Click);
    connect(CB3, &DropDownList::Click, this, &Form1::CB3_Click);
    connect(CB4, &DropDownList::Click, this, &Form1::CB4_Click);
    connect(CB1, &DropDownList::Change, this, &Form1::CB1_Change);
    connect(CB2, &DropDownList::Change, this, &Form1::CB2_Change);
    connect(CB3, &DropDownList::Change, this, &Form1::CB3_Change);
    connect(OK, &QPushButton::clicked, this, &Form1::OK_Click);
    connect(Esc, &QPushButton::clicked, this, &Form1::Esc_Click);
    Form_Initialize();
    if (aids == ReadingAids::On)
        AddReadingAids(*this);
}

void Form1::Form_Initialize() {
    FillList(*CB1, DigitBands);
    CB1->SetListIndex(0);
    FillList(*CB2, DigitBands);
    CB2->SetListIndex(0);
    FillList(*CB3, DigitBands);
    CB3->SetListIndex(0);
    FillList(*CB4, ToleranceBands);
    CB4->SetListIndex(3);
}

void Form1::CB1_Click() {
    PaintBand(*Label3, DigitBands, CB1->ListIndex());
}
void Form1::CB2_Click() {
    PaintBand(*Label4, DigitBands, CB2->ListIndex());
}
void Form1::CB3_Click() {
    PaintBand(*Label5, DigitBands, CB3->ListIndex());
}
void Form1::CB4_Click() {
    PaintBand(*Label6, ToleranceBands, CB4->ListIndex());
}

// The preview: the bare number while a value list is being edited, nothing while one of them has
// no entry selected.
void Form1::CB1_Change() {
    const auto value = ResistanceValue(CB1->ListIndex(), CB2->ListIndex(), CB3->ListIndex());
    Label1->setText(value ? ToQString(ValueText(*value, DecimalSeparator())) : QString());
}

void Form1::CB2_Change() {
    CB1_Change();
}
void Form1::CB3_Change() {
    CB1_Change();
}

void Form1::OK_Click() {
    const auto tolerance = ToleranceTextFor(CB4->ListIndex());
    const auto result =
        ResultText(CB1->ListIndex(), CB2->ListIndex(), CB3->ListIndex(), DecimalSeparator());
    if (!tolerance || !result)
        return;
    Label1->setText(ToQString(*result));
    Label8->setText(ToQString(*tolerance));
}

void Form1::Esc_Click() {
    close();
}

} // namespace window
