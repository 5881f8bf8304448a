#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <QtGlobal>

namespace core {
class clsGlobalParam;
}

// Small services the whole program calls: the wait window, the printer
// set-up, the fiscal-year placeholders of captions, the screen-note dialog
// and the test for tax rows before the tax screen is printed.
namespace app::modMain {

// A non-empty message shows the one wait window with that text (created
// when needed; a later call only changes the text) and paints it at once;
// the empty text unloads it and puts back the normal pointer. Never fails.
void ShowWaitMsg(const QString& message);
// The wait window's text while it is shown; empty when it is not.
QString waitMessage();

// Opens the printer set-up dialog on the program's own printer
// (platform::report::printerService) and returns when the user closes it.
void ShowPrinterSetup();

// The caption with every "$year$" replaced by "Y - YY" (2017 gives
// "2017 - 18"), "$pyear$" by "Y-1 - Y" and "$ppyear$" by "Y-2 - Y-1"; exact,
// case-sensitive matches. The year is taken as a 16-bit integer; a year
// outside that range (or whose neighbour is) goes to the central error
// handler and the caption comes back unchanged.
QString ReplaceFYTextCurrent(const QString& caption, const platform::Value& year);
QString ReplaceFYTextPrevious(const QString& caption, const platform::Value& year);
QString ReplaceFYTextPriorPrior(const QString& caption, const platform::Value& year);

// Shows the screen-note dialog modally for the screen's own working context
// (the same object, whose period the dialog brings into 1..3).
void ShowFormNote(core::clsGlobalParam& GParam);

// Whether the tax screen has a row to print for the LEA, year, period and tax
// type (school 0); always true for skip code 999. Without a row it shows the
// hourglass (the normal pointer while the tax screen prints itself), says
// "No records to print" when the print started from the tax screen
// (gPrintOrigin "Form"), and returns false. A failing query throws.
bool HasTaxRecords(qint32 county, qint32 district, qint32 year, qint32 period, qint16 taxType, qint16 skipCode);

} // namespace app::modMain
