#pragma once

#include "platform/value/Value.h"

#include <QString>
#include <QStringList>

#include <QtGlobal>

class QLineEdit;
class QWidget;

namespace platform {
class SingleInstance;
}

// The procedures that screens of every subsystem share. Call the ones that
// touch widgets, the pointer or the single-instance mark from the
// user-interface thread only.
namespace core::Utilities {

// --- controls and keys --------------------------------------------------------

// Greys a control out (disabled, light grey background) / makes it usable again
// (enabled, the system's window background).
void DisableControl(QWidget* control);
void EnableControl(QWidget* control);

// The key routine of every field box: Enter (13) moves the focus on as Tab
// does, from `from` (the focused widget when null); any other code does nothing.
void MySendKey(int KeyAscii, QWidget* from = nullptr);
// Moves the focus on as Tab does.
void MySendKeyForm(QWidget* from = nullptr);

// True: the normal mouse pointer for the whole program; false: the hourglass.
void ScreenMouseEnabled(bool enabled);

// Pauses for a little more than one second, handling window events meanwhile.
void Time_Process();
// The length of that pause in milliseconds (1001 unless set), for tests and
// benchmarks that print many reports. Returns the length before.
int setTimeProcessPause(int milliseconds);

// The id of the program's own process.
qint32 GetProcessID();

// --- one running copy -------------------------------------------------------------

// "TQ Gatherix-<major>.<minor>.<revision>", the name of this version's mark.
QString appMutexName();
// True when another copy of this version already runs (holds the mark
// appMutexName() + "_APPLICATION_MUTEX"); otherwise this copy now holds it.
bool IsAppInstance();
// True when this copy is the first to take the named mark; it then keeps it
// until EndApp. A mark the system cannot make counts as true.
bool WeAreAlone(const QString& mutexName);
// Gives up the mark this copy holds, if any.
void EndApp();
// Asks the copy holding the mark to bring its window to the front; true when
// it answered. The caller then ends this copy.
bool SetFocusToApplication();
// The mark this copy holds (null when none): its activationRequested signal
// tells the main window that another start wants it in front.
platform::SingleInstance* appInstance();

// --- questions and the status window ---------------------------------------------

// Asks a question with the buttons Yes, No, Yes to All and No to All and
// returns (and keeps in gMessageBoxResult) 6, 7, 1 or 2. The answer is reset
// before the question; only its buttons answer it (Escape and closing the box
// leave it open), and a box ended without one answers No (7). An empty
// message asks nothing and returns 0.
qint16 MessageBox(const QString& message, const QString& title);

// Shows a text (an operation log) in the status window, modally; returns when
// the user has closed it.
void TransferStatus(const QString& text);

// --- printer ------------------------------------------------------------------------

// Sets the orientation (1 portrait, 2 landscape) of the program's own printer
// for the following print jobs; the system's printer defaults are never
// changed. False, changing nothing, for any other value.
bool SetPrinterOrientation(qint16 orientation);

// --- values and texts -------------------------------------------------------------

// True when the text is not empty and holds only the Windows-1252 codes of
// digits, letters A-Z and a-z, blanks, underscores and backspaces.
bool CharacterAsciiKeyCheck(const QString& text);

// The key padded on the left with zeros to eight characters (length counted
// after trimming blanks); the caller's variable receives the result too. A key
// that is blank after trimming comes back unchanged.
QString GetCertKeyFormatted(QString& key);

// Rewrites the box's text in a case (1 all capitals, 2 all small, 3 the first
// letter of every blank-separated word capital, the others small) by the
// default locale, keeping the caret where it was. Other modes change nothing.
void ConvertTextCase(QLineEdit* box, int mode);

// True when an element from `start` (0-based) to the end equals the text
// exactly (case counts).
bool IsInArray(const QStringList& array, const QString& text, qint16 start);

// The number plus 1E-11, rounded to `decimals` places with a tie going to the
// even digit (so 2.675 gives 2.68 and -2.5 gives -2). Negative decimals throw
// AppError 5.
double RoundValue(double value, qint16 decimals);

// True when the text reads as a date (M/D/YYYY, optionally with a time) from
// July 1 of gGlobalParam.ReportYear to June 30 of the next year, midnight;
// a time after midnight on June 30 is outside.
bool IsDateInFiscalYear(const QString& text);

// A field's value as a double: Null gives 0; a value that is no number throws
// AppError 13 (type mismatch).
double FieldToDouble(const platform::Value& value);

} // namespace core::Utilities
